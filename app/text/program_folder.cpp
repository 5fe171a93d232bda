#include "text/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvel {

QString resolveProgramFolder(const QString& executableDir) {
    const QString home = qEnvironmentVariable("KORVEL_HOME");
    if (!home.isEmpty())
        return home;
    const QFileInfo exe(executableDir);
    if (!executableDir.isEmpty() && exe.isDir() && exe.isWritable())
        return executableDir;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

QString programPath(const QString& folder, const QString& fileName) {
    if (folder.isEmpty())
        return fileName;
    const QChar last = folder.back();
    if (last == QLatin1Char('/') || last == QDir::separator())
        return folder + fileName;
    return folder + QDir::separator() + fileName;
}

} // namespace korvel

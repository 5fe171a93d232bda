/*
 * Picks the folder for the program's data files and builds paths inside it. The candidates are
 * tried in a fixed order and the first that fits is returned, so the per-user folder is created
 * only when the others are passed over.
 */
#include "text/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvel {

namespace {

bool holdsPortableCopy(const QDir& folder) {
    return folder.exists(QStringLiteral("options.calc")) ||
           folder.exists(QStringLiteral("constants.calc"));
}

} // namespace

bool folderIsWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString resolveProgramFolder(const QString& executableDir, FolderWritable writable) {
    const QString home = qEnvironmentVariable("KORVEL_HOME");
    if (!home.isEmpty())
        return home;
    // The writability test comes last, so it is called only for a folder that already holds a
    // portable copy.
    if (!executableDir.isEmpty() && holdsPortableCopy(QDir(executableDir)) &&
        writable(executableDir))
        return executableDir;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

QString programPath(const QString& folder, const QString& fileName) {
    if (folder.isEmpty())
        return fileName;
    const QChar last = folder.back();
    // Either separator counts, so "data/" gets no second one even where the native separator is a
    // backslash.
    if (last == QLatin1Char('/') || last == QDir::separator())
        return folder + fileName;
    return folder + QDir::separator() + fileName;
}

} // namespace korvel

#include "services/stale_save_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace korvel {

int removeStaleSaveFiles(const QString& folder, const QDateTime& startedAt) {
    static const QRegularExpression saveName(
        QStringLiteral("^(constants|options)\\.calc\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    int removed = 0;
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.calc.??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !saveName.match(entry.fileName()).hasMatch())
            continue;
        if (entry.lastModified() >= startedAt)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QDateTime processStartTime() {
    // /proc/self/stat field 22: start time in clock ticks after boot; /proc/stat
    // btime: boot time in seconds since the epoch.
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile system(QStringLiteral("/proc/stat"));
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (ticks > 0 && stat.open(QIODevice::ReadOnly) && system.open(QIODevice::ReadOnly)) {
        const QByteArray self = stat.readAll();
        // The command name in brackets may hold blanks: fields count after its ")".
        const QList<QByteArray> fields = self.mid(self.lastIndexOf(')') + 2).split(' ');
        qint64 boot = -1;
        for (const QByteArray& line : system.readAll().split('\n'))
            if (line.startsWith("btime "))
                boot = line.mid(6).trimmed().toLongLong();
        bool ok = false;
        const qint64 start = fields.size() > 19 ? fields[19].toLongLong(&ok) : 0;
        if (ok && boot > 0)
            return QDateTime::fromMSecsSinceEpoch(boot * 1000 + start * 1000 / ticks);
    }
    return QDateTime::currentDateTime();
}

} // namespace korvel

#include "services/stale_save_files.h"

#include "services/replacing_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <unistd.h>

namespace korvel {

int removeStaleSaveFiles(const QString& folder, const QDateTime& startedAt,
                         const QString& fileName) {
    // readdir, not QDir: a document's folder may hold thousands of the user's files,
    // and every save looks through it; only hidden names can be the program's.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    const QDir base(folder);
    const uint user = ::geteuid();
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] != '.')
            continue;
        const QString name = QFile::decodeName(e->d_name);
        if (!isReplacementName(name, fileName))
            continue;
        const QFileInfo entry(base.filePath(name));
        if (entry.isSymLink() || !entry.isFile() || entry.ownerId() != user ||
            entry.lastModified() >= startedAt)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

int removeStaleSaveFilesOf(const QString& path) {
    const QFileInfo info(path);
    return removeStaleSaveFiles(info.absolutePath(), processStartTime(), info.fileName());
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

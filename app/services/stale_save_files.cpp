#include "services/stale_save_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace korvel {

namespace {

// "constants.calc." or "options.calc." and six letters or digits: the name the
// atomic save gives its temporary file. Checked by hand: a regular expression
// would load its engine into every start.
bool isSaveName(const QString& name) {
    QStringView rest;
    for (const QLatin1String file :
         {QLatin1String("constants.calc."), QLatin1String("options.calc.")})
        if (name.startsWith(file))
            rest = QStringView(name).mid(file.size());
    if (rest.size() != 6)
        return false;
    for (const QChar c : rest)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

} // namespace

int removeStaleSaveFiles(const QString& folder, const QDateTime& startedAt) {
    const QDir dir(folder);
    int removed = 0;
    // No name filter: QDir turns one into a regular expression as well.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !isSaveName(entry.fileName()))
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

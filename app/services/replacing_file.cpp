/*
 * Writes new contents beside the target and moves them over it with one rename. open() resolves
 * links and prepares a descriptor held by file_, the caller writes through device(), and commit()
 * syncs, names if necessary, and renames. cancel() cleans up from whatever stage was reached,
 * after a failure or from the destructor. An empty temporary_ means there is no temporary name on
 * disk to remove.
 */
#include "services/replacing_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {

namespace {

const QString Marker = QStringLiteral(".korvel-save-");
constexpr int SuffixLength = 6;
constexpr int NameMax = 255;
constexpr int Tries = 100;

bool isSuffixChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString randomSuffix() {
    // These 62 characters must stay in step with isSuffixChar, or leftovers would not be
    // recognised.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    for (int k = 0; k < SuffixLength; ++k)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return s;
}

// A rename onto a symbolic link would replace the link itself, so the file behind it is found
// first. If 40 hops do not reach an end, as in a loop, the original path is returned and open()
// meets the error in stat.
QString followLinks(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

} // namespace

QString replacementName(const QString& fileName, const QString& suffix) {
    QString name = fileName;
    auto whole = [&] { return QLatin1Char('.') + name + Marker + suffix; };
    // The limit counts encoded bytes, not characters. The dot, Marker and suffix take 20 bytes, so
    // a 240-byte ASCII name loses its last 5 characters.
    while (!name.isEmpty() && QFile::encodeName(whole()).size() > NameMax)
        name.chop(1);
    return whole();
}

bool isReplacementName(const QString& entry, const QString& fileName) {
    if (entry.size() < 1 + Marker.size() + SuffixLength || !entry.startsWith(QLatin1Char('.')))
        return false;
    const QString suffix = entry.right(SuffixLength);
    for (const QChar c : suffix)
        if (!isSuffixChar(c))
            return false;
    // Building the name again, instead of parsing entry, also matches names that were cut to fit.
    if (!fileName.isEmpty())
        return entry == replacementName(fileName, suffix);
    return QStringView(entry).chopped(SuffixLength).endsWith(Marker) &&
           entry.size() > 1 + Marker.size() + SuffixLength;
}

ReplacingFile::ReplacingFile(QString path) : path_(std::move(path)) {}

ReplacingFile::~ReplacingFile() {
    cancel();
}

bool ReplacingFile::open() {
    target_ = followLinks(path_);
    struct stat existing {};
    const QByteArray target = QFile::encodeName(target_);
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        error_ = errno;
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        notRegular_ = true;
        error_ = S_ISDIR(existing.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // Until it has the old file's permissions, a new file is the owner's alone.
    const mode_t mode = exists ? 0600 : 0666;
    const QFileInfo info(target_);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // An unnamed file vanishes by itself when closed. If it cannot be had, the loop creates a
    // named one: O_EXCL refuses a name in use, which leads to a new suffix, and other errors end
    // the tries.
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    for (int k = 0; fd < 0 && k < Tries; ++k) {
        const QString name =
            QDir(info.absolutePath()).filePath(replacementName(info.fileName(), randomSuffix()));
        fd = ::open(QFile::encodeName(name).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            temporary_ = name;
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    // Unbuffered writes go straight to the descriptor, so commit() can fsync it without flushing
    // first.
    if (!file_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        error_ = EIO;
        ::close(fd);
        cancel();
        return false;
    }
    return true;
}

bool ReplacingFile::nameTemporary(int fd) {
    char self[64];
    snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    const QFileInfo info(target_);
    for (int k = 0; k < Tries; ++k) {
        const QString name =
            QDir(info.absolutePath()).filePath(replacementName(info.fileName(), randomSuffix()));
        // linkat does not overwrite an existing name, so the file cannot be linked straight onto
        // the target; it gets a free name here and commit() renames it.
        if (::linkat(AT_FDCWD, self, AT_FDCWD, QFile::encodeName(name).constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ReplacingFile::commit() {
    if (!file_.isOpen())
        return false;
    const int fd = file_.handle();
    int error = 0;
    // The steps stop at the first failure, and their order matters: syncing before the rename
    // keeps a crash from leaving the target's name on contents that never reached the disk.
    if (file_.error() != QFileDevice::NoError)
        error = EIO;
    else if (::fsync(fd) != 0)
        error = errno;
    else if (temporary_.isEmpty() && !nameTemporary(fd))
        error = errno;
    else if (::rename(QFile::encodeName(temporary_).constData(),
                      QFile::encodeName(target_).constData()) != 0)
        error = errno;
    if (error != 0) {
        cancel();
        // Closing and unlinking in cancel() may change errno, so the cause is put back for the
        // caller.
        errno = error;
        return false;
    }
    // With this empty and file_ closed, the destructor's cancel() has nothing left to do.
    temporary_.clear();
    file_.close();
    return true;
}

void ReplacingFile::cancel() {
    if (file_.isOpen())
        file_.close();
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
}

} // namespace korvel

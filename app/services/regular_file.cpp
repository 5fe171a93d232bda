/*
 * Opens without waiting, checks the type of what was opened, and only then hands over the
 * descriptor; the other ways out leave fd at -1 with error set.
 */
#include "services/regular_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {

OpenedFile openRegularFile(const QString& path, int flags, mode_t mode) {
    OpenedFile out;
    const int fd =
        ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        out.error = errno;
        // A FIFO without a reader refuses a non-blocking writer.
        out.notRegular = out.error == ENXIO;
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The open itself succeeded, so errno holds no reason for a wrong type and a fitting code
        // is chosen here.
        out.error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        out.notRegular = true;
        ::close(fd);
        return out;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    out.fd = fd;
    return out;
}

} // namespace korvel

// The program's own files (options.calc, constants.calc, error.txt, documents)
// opened so that whatever stands in their place cannot hang or flood the window:
// a FIFO would block open() or read() for good, /dev/zero never ends.
#pragma once

#include <QString>
#include <sys/types.h>

namespace korvel {

struct OpenedFile {
    int fd = -1;             // the open descriptor, or -1
    int error = 0;           // errno of the failed open
    bool notRegular = false; // the path names something other than a regular file
};

// open(2) with O_NONBLOCK and O_CLOEXEC added; the descriptor is kept only when
// fstat on it shows a regular file (tested on the open descriptor, so nothing can
// be swapped in between), and it is blocking again when returned.
OpenedFile openRegularFile(const QString& path, int flags, mode_t mode = 0666);

} // namespace korvel

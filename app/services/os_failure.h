// What the operating system said, as the program's failure (services/failures.h).
// Every file path maps its errors here: errno from open(2) and the replacing
// writes, QFileDevice::FileError from the devices the file code works on.
#pragma once

#include "services/failure.h"

#include <QFileDevice>
#include <QString>

namespace korvel {

// The failure for a file error: 61 for a full disk, 70 for permissions, 75 otherwise.
Failure fileFailure(QFileDevice::FileError error);
Failure fileFailure(const QFileDevice& file);
// The failure behind an operation on `device` that did not succeed: a file's own error,
// or `otherwise` when the device has none to tell (a device that is no file, or a
// write cut short without an error).
Failure deviceFailure(const QIODevice& device, QFileDevice::FileError otherwise);

// The program's own files (options.calc, constants.calc), which opening creates when
// missing: what is known about a path that could not be opened decides.
struct PathState {
    bool folderExists = true;
    bool isFolder = false; // the path itself names a folder
    bool exists = false;
    bool writable = true;       // the file, when it exists
    bool folderWritable = true; // its folder
    bool replacing = false;     // the new contents go to a file beside it
};
// The failure for a file that could not be opened: 76, 75, 70 or 61.
Failure openFailure(QFileDevice::FileError error, const PathState& state);
// The same, looking at the path itself.
Failure openFailure(const QFileDevice& file, const QString& path, bool replacing = false);
// The failure for an open(2) of `path` that failed with `error`; a path naming no
// regular file (a FIFO, a device) is 75.
Failure openFailure(int error, bool notRegular, const QString& path, bool replacing = false);

// A document the user named, which is never created by reading: the errno of the
// failed operation decides (53 when the file is missing from a folder that exists);
// a path naming no regular file is 75.
Failure documentFileFailure(const QString& path, int errorNumber, bool notRegular = false);

} // namespace korvel

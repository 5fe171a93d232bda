/*
 * Maps errors from Qt file devices and errno values to the program's Failure. Device errors go
 * straight through fileFailure by their FileError. For a file that could not be opened, the path
 * is looked at again and its PathState is weighed together with the error; the errno overload
 * first translates its code into a FileError, so both ways in share one decision. Named documents
 * skip that and are judged by errno, with a look at the parent folder for ENOENT.
 */
#include "services/os_failure.h"

#include <QFileInfo>

#include <cerrno>

namespace korvel {

Failure fileFailure(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ResourceError:
        return Failure(FailureKind::DiskFull);
    case QFileDevice::PermissionsError:
        return Failure(FailureKind::PermissionDenied);
    case QFileDevice::WriteError:
        // A failed write is almost always a full disk here.
        return Failure(FailureKind::DiskFull);
    default:
        return Failure(FailureKind::PathFileAccess);
    }
}

Failure fileFailure(const QFileDevice& file) {
    return fileFailure(file.error());
}

// The cast gives null for a device that is no file, such as a QBuffer, which then counts as having
// no error, so `otherwise` decides.
Failure deviceFailure(const QIODevice& device, QFileDevice::FileError otherwise) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const QFileDevice::FileError error = file ? file->error() : QFileDevice::NoError;
    return fileFailure(error == QFileDevice::NoError ? otherwise : error);
}

Failure openFailure(QFileDevice::FileError error, const PathState& state) {
    // The new contents go to a file beside the old one, so the folder must be writable
    // even when the file itself is.
    if (state.replacing && state.folderExists && !state.folderWritable)
        return Failure(FailureKind::PermissionDenied);
    // This has to come before the permission test: a missing folder is also not writable, so a new
    // file in it would otherwise be reported as PermissionDenied.
    if (!state.folderExists)
        return Failure(FailureKind::PathNotFound);
    if (state.isFolder)
        return Failure(FailureKind::PathFileAccess);
    if (error == QFileDevice::PermissionsError || (state.exists && !state.writable) ||
        (!state.exists && !state.folderWritable))
        return Failure(FailureKind::PermissionDenied);
    if (error == QFileDevice::ResourceError)
        return Failure(FailureKind::DiskFull);
    return Failure(FailureKind::PathFileAccess);
}

namespace {
// Describes the path as it is now, after the failure. A missing file also reads as not writable,
// which is why openFailure looks at `writable` together with `exists`.
PathState pathState(const QString& path, bool replacing) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    PathState state;
    state.folderExists = folder.isDir();
    state.isFolder = info.isDir();
    state.exists = info.exists();
    state.writable = info.isWritable();
    state.folderWritable = folder.isWritable();
    state.replacing = replacing;
    return state;
}

bool parentFolderExists(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}
} // namespace

Failure openFailure(const QFileDevice& file, const QString& path, bool replacing) {
    return openFailure(file.error(), pathState(path, replacing));
}

Failure openFailure(int error, bool notRegular, const QString& path, bool replacing) {
    // EISDIR is let through so that a folder is judged by its PathState like any other path.
    if (notRegular && error != EISDIR)
        return Failure(FailureKind::PathFileAccess);
    QFileDevice::FileError kind = QFileDevice::OpenError;
    if (error == EACCES || error == EPERM || error == EROFS)
        kind = QFileDevice::PermissionsError;
    else if (error == ENOSPC || error == EDQUOT)
        kind = QFileDevice::ResourceError;
    return openFailure(kind, pathState(path, replacing));
}

Failure documentFileFailure(const QString& path, int errorNumber, bool notRegular) {
    if (notRegular)
        return Failure(FailureKind::PathFileAccess);
    switch (errorNumber) {
    case ENOENT:
        // For "notes/a.txt", FileNotFound when the folder notes exists and PathNotFound when it
        // does not.
        return Failure(parentFolderExists(path) ? FailureKind::FileNotFound
                                                : FailureKind::PathNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
        return Failure(FailureKind::PathNotFound);
    case EACCES:
    case EPERM:
        return Failure(FailureKind::PermissionDenied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Failure(FailureKind::DiskFull);
    default:
        return Failure(FailureKind::PathFileAccess);
    }
}

} // namespace korvel

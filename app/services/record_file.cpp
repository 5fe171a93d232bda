/*
 * Reads and writes fixed-length records by seeking to their byte offset, and reads or replaces
 * whole files. Every operation works on a QIODevice; the versions taking a path open the file
 * first. Errors are turned into Failure values by the functions at the top, which build the
 * failure and leave the throwing to the caller. Replacing a file goes through open, write and
 * commit in that order, and the old contents stay until the commit succeeds.
 */
#include "services/record_file.h"

#include <QDir>
#include <QFileInfo>

namespace korvel {

namespace {
Failure pathNotFound() {
    return Failure(failures::PathNotFound, QStringLiteral("Path not found"));
}
Failure permissionDenied() {
    return Failure(failures::PermissionDenied, QStringLiteral("Permission denied"));
}
Failure accessError() {
    return Failure(failures::PathFileAccess, QStringLiteral("Path/File access error"));
}
Failure diskFull() {
    return Failure(failures::DiskFull, QStringLiteral("Disk full"));
}
} // namespace

Failure fileFailure(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ResourceError:
        return diskFull();
    case QFileDevice::PermissionsError:
        return permissionDenied();
    case QFileDevice::WriteError:
        // A failed write is almost always a full disk here.
        return diskFull();
    default:
        return accessError();
    }
}

Failure fileFailure(const QFileDevice& file) {
    return fileFailure(file.error());
}

// QSaveFile is a QFileDevice as well, so its own error is found here too.
Failure deviceFailure(const QIODevice& device, QFileDevice::FileError otherwise) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    const QFileDevice::FileError error = file ? file->error() : QFileDevice::NoError;
    return fileFailure(error == QFileDevice::NoError ? otherwise : error);
}

// The order of the checks decides which failure wins. A missing folder gives 76 even when the
// error says permissions, and a path that names a folder gives 75 even when it is not writable.
// Only a replacement in an existing, unwritable folder comes before both.
Failure openFailure(QFileDevice::FileError error, const PathState& state) {
    // The new contents go to a file beside the old one, so the folder must be writable
    // even when the file itself is.
    if (state.replacing && state.folderExists && !state.folderWritable)
        return permissionDenied();
    if (!state.folderExists)
        return pathNotFound();
    if (state.isFolder)
        return accessError();
    // The state of the path is asked as well as the error, so a read-only file, or a missing file
    // in a read-only folder, gives 70 even when the open reported something more general.
    if (error == QFileDevice::PermissionsError || (state.exists && !state.writable) ||
        (!state.exists && !state.folderWritable))
        return permissionDenied();
    if (error == QFileDevice::ResourceError)
        return diskFull();
    return accessError();
}

// The path is examined after the open has failed; for "/data/a.dat" the folder looked at is
// "/data".
Failure openFailure(const QFileDevice& file, const QString& path, bool replacing) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    PathState state;
    state.folderExists = folder.isDir();
    state.isFolder = info.isDir();
    state.exists = info.exists();
    state.writable = info.isWritable();
    state.folderWritable = folder.isWritable();
    state.replacing = replacing;
    return openFailure(file.error(), state);
}

// The read-only attempt is made only for a file that exists. For a missing one the error of the
// first open is kept and decides the failure.
RecordFile::RecordFile(const QString& path, int recordLength)
    : file_(path), device_(&file_), length_(recordLength) {
    // Read and write, else read only: a file that cannot be written still reads.
    if (!file_.open(QIODevice::ReadWrite) &&
        !(QFileInfo::exists(path) && file_.open(QIODevice::ReadOnly)))
        throw openFailure(file_, path);
}

// The device stays the caller's and must outlive this object. The unused file_ is never opened, so
// the destructor leaves the device open, while close() does close it.
RecordFile::RecordFile(QIODevice& device, int recordLength)
    : device_(&device), length_(recordLength) {}

QByteArray RecordFile::read(qint64 number) {
    QByteArray record(length_, '\0');
    const qint64 offset = (number - 1) * length_;
    if (number < 1)
        throw Failure(63, QStringLiteral("Bad record number"));
    // A record wholly past the end is returned as zero bytes without touching the device.
    if (offset >= size())
        return record;
    if (!device_->seek(offset))
        throw deviceFailure(*device_, QFileDevice::PositionError);
    // A short read leaves the zero bytes in place: with 128-byte records in a 300-byte file,
    // record 3 starts at 256, gets 44 bytes and keeps 84 zeros.
    const qint64 got = device_->read(record.data(), length_);
    if (got < 0)
        throw deviceFailure(*device_, QFileDevice::ReadError);
    return record;
}

void RecordFile::write(qint64 number, const QByteArray& record) {
    if (number < 1)
        throw Failure(63, QStringLiteral("Bad record number"));
    // A file that could only be opened for reading is turned away here, before anything is
    // changed.
    if (!device_->isWritable())
        throw permissionDenied();
    QByteArray bytes = record.left(length_);
    if (bytes.size() < length_)
        bytes.append(QByteArray(length_ - bytes.size(), '\0'));
    const qint64 offset = (number - 1) * length_;
    // Taken before writing, to find the gap. With 128-byte records and a 300-byte file, record 5
    // starts at 512, so 212 zero bytes are written from 300 on, which also completes the partial
    // third record. Appending right at the end leaves no gap.
    const qint64 end = size();
    if (offset > end) {
        // Records skipped over read as zero bytes.
        const QByteArray gap(offset - end, '\0');
        if (!device_->seek(end) || device_->write(gap) != gap.size())
            throw deviceFailure(*device_, QFileDevice::WriteError);
    }
    if (!device_->seek(offset))
        throw deviceFailure(*device_, QFileDevice::PositionError);
    // A file is flushed after each record, so that a full disk is reported to the caller of this
    // write and not lost in a later close. Other devices have no flush to call.
    auto* file = qobject_cast<QFileDevice*>(device_);
    if (device_->write(bytes) != bytes.size() || (file && !file->flush()))
        throw deviceFailure(*device_, QFileDevice::WriteError);
}

void RecordFile::openForReplacing(QSaveFile& out, const QString& path) {
    // Unbuffered, so a failing write is seen at once: a buffered one only fails at
    // commit's flush, which still renames the unfinished file over the old one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw openFailure(out, path, true);
}

void RecordFile::replaceWhole(const QString& path, const QByteArray& contents) {
    QSaveFile out(path);
    openForReplacing(out, path);
    // Holds only a reference to the save file, which therefore has to be declared first. If the
    // call below throws, the save file's destructor discards the temporary file.
    SaveFileReplacement target(out);
    replaceWhole(target, contents);
}

void RecordFile::replaceWhole(FileReplacement& target, const QByteArray& contents) {
    QIODevice& out = target.device();
    if (out.write(contents) != contents.size()) {
        // A write cut short without an error of its own has run out of room.
        const Failure f = deviceFailure(out, QFileDevice::WriteError);
        // The failure is built before this call because QSaveFile sets an error of its own when
        // writing is cancelled.
        target.cancel();
        throw f;
    }
    // When the device names no error for the failed commit, the failure is 75.
    if (!target.commit())
        throw deviceFailure(out, QFileDevice::UnspecifiedError);
}

QByteArray RecordFile::readWhole(const QString& path) {
    QFile file(path);
    // To the caller a missing file looks the same as an empty one; only a file that exists but
    // cannot be opened throws.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw openFailure(file, path);
    return readWhole(file);
}

QByteArray RecordFile::readWhole(QIODevice& device) {
    QByteArray all;
    char chunk[16384];
    for (;;) {
        // A read may bring less than a full chunk, so only 0 counts as the end. An error partway
        // throws, and what was gathered so far is dropped.
        const qint64 got = device.read(chunk, sizeof chunk);
        if (got < 0)
            throw deviceFailure(device, QFileDevice::ReadError);
        if (got == 0)
            return all;
        all.append(chunk, got);
    }
}

} // namespace korvel

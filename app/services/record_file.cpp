/*
 * Maps record numbers to byte offsets on a QIODevice and throws a Failure when a seek, read or
 * write goes wrong. The object either opens a path into its own QFile or borrows a device, which
 * must outlive it; reading and writing then follow the same path for both. Single records are
 * changed in place, while replaceWhole sends complete contents through a FileReplacement that is
 * committed or cancelled.
 */
#include "services/record_file.h"

#include "services/regular_file.h"
#include "services/replacing_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace korvel {

RecordFile::RecordFile(const QString& path, int recordLength)
    : device_(&file_), length_(recordLength) {
    // Read and write, else read only: a file that cannot be written still reads.
    OpenedFile opened = openRegularFile(path, O_RDWR | O_CREAT);
    QIODevice::OpenMode mode = QIODevice::ReadWrite;
    // Only a refused write to an existing file leads to the second try. For a missing file in a
    // folder that cannot be written, the first error is kept for the report.
    if (opened.fd < 0 && !opened.notRegular &&
        (opened.error == EACCES || opened.error == EPERM || opened.error == EROFS) &&
        QFileInfo::exists(path)) {
        opened = openRegularFile(path, O_RDONLY);
        mode = QIODevice::ReadOnly;
    }
    if (opened.fd < 0)
        throw openFailure(opened.error, opened.notRegular, path);
    // file_ takes over the descriptor only when this open succeeds, so the failure path closes it
    // by hand.
    if (!file_.open(opened.fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        throw Failure(FailureKind::PathFileAccess);
    }
}

RecordFile::RecordFile(QIODevice& device, int recordLength)
    : device_(&device), length_(recordLength) {}

QByteArray RecordFile::read(qint64 number) {
    QByteArray record(length_, '\0');
    const qint64 offset = (number - 1) * length_;
    if (number < 1)
        throw Failure(FailureKind::BadRecordNumber);
    if (offset >= size())
        return record;
    if (!device_->seek(offset))
        throw deviceFailure(*device_, QFileDevice::PositionError);
    // A short read is no failure: with 100-byte records in a 250-byte file, record 3 starts at
    // 200, gets 50 bytes and keeps 50 zero bytes.
    const qint64 got = device_->read(record.data(), length_);
    if (got < 0)
        throw deviceFailure(*device_, QFileDevice::ReadError);
    return record;
}

void RecordFile::write(qint64 number, const QByteArray& record) {
    if (number < 1)
        throw Failure(FailureKind::BadRecordNumber);
    if (!device_->isWritable())
        throw Failure(FailureKind::PermissionDenied);
    QByteArray bytes = record.left(length_);
    if (bytes.size() < length_)
        bytes.append(QByteArray(length_ - bytes.size(), '\0'));
    const qint64 offset = (number - 1) * length_;
    const qint64 end = size();
    // With 100-byte records in a 250-byte file, record 5 starts at 400, so 150 zero bytes are
    // written first.
    if (offset > end) {
        // Records skipped over read as zero bytes.
        const QByteArray gap(offset - end, '\0');
        if (!device_->seek(end) || device_->write(gap) != gap.size())
            throw deviceFailure(*device_, QFileDevice::WriteError);
    }
    if (!device_->seek(offset))
        throw deviceFailure(*device_, QFileDevice::PositionError);
    // A QFileDevice may buffer the write, so a full disk can show up only at the flush.
    auto* file = qobject_cast<QFileDevice*>(device_);
    if (device_->write(bytes) != bytes.size() || (file && !file->flush()))
        throw deviceFailure(*device_, QFileDevice::WriteError);
}

void RecordFile::replaceWhole(const QString& path, const QByteArray& contents) {
    ReplacingFile out(path);
    if (!out.open())
        throw openFailure(out.error(), out.notRegular(), path, true);
    replaceWhole(out, contents);
}

void RecordFile::replaceWhole(FileReplacement& target, const QByteArray& contents) {
    QIODevice& out = target.device();
    if (out.write(contents) != contents.size()) {
        // A write cut short without an error of its own has run out of room.
        const Failure f = deviceFailure(out, QFileDevice::WriteError);
        // Comes after f is built, because cancelling closes a ReplacingFile's file, which can
        // clear the error f is made from.
        target.cancel();
        throw f;
    }
    if (!target.commit())
        throw deviceFailure(out, QFileDevice::UnspecifiedError);
}

QByteArray RecordFile::readWhole(QIODevice& device) {
    return readUpTo(device, std::numeric_limits<qint64>::max());
}

QByteArray RecordFile::readUpTo(QIODevice& device, qint64 limit) {
    QByteArray all;
    char chunk[16384];
    while (all.size() < limit) {
        // With a limit of 20000 the first pass asks for at most 16384 bytes; if it gets them all,
        // the second asks for 3616.
        const qint64 want = std::min<qint64>(sizeof chunk, limit - all.size());
        const qint64 got = device.read(chunk, want);
        if (got < 0)
            throw deviceFailure(device, QFileDevice::ReadError);
        if (got == 0)
            break;
        all.append(chunk, got);
    }
    return all;
}

} // namespace korvel

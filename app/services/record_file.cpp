#include "services/record_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

Failure fileFailure(const QFileDevice& file) {
    switch (file.error()) {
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

Failure openFailure(const QFileDevice& file, const QString& path) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return pathNotFound();
    if (info.isDir())
        return accessError();
    if (file.error() == QFileDevice::PermissionsError || (info.exists() && !info.isWritable()) ||
        (!info.exists() && !QFileInfo(info.absolutePath()).isWritable()))
        return permissionDenied();
    if (file.error() == QFileDevice::ResourceError)
        return diskFull();
    return accessError();
}

RecordFile::RecordFile(const QString& path, int recordLength)
    : path_(path), file_(path), length_(recordLength) {
    // Like the classic random-access open: read and write, else read only.
    if (!file_.open(QIODevice::ReadWrite) &&
        !(QFileInfo::exists(path) && file_.open(QIODevice::ReadOnly)))
        throw openFailure(file_, path);
}

QByteArray RecordFile::read(qint64 number) {
    QByteArray record(length_, '\0');
    const qint64 offset = (number - 1) * length_;
    if (number < 1)
        throw Failure(63, QStringLiteral("Bad record number"));
    if (offset >= file_.size())
        return record;
    if (!file_.seek(offset))
        throw fileFailure(file_);
    const qint64 got = file_.read(record.data(), length_);
    if (got < 0)
        throw fileFailure(file_);
    return record;
}

void RecordFile::write(qint64 number, const QByteArray& record) {
    if (number < 1)
        throw Failure(63, QStringLiteral("Bad record number"));
    if (!file_.isWritable())
        throw permissionDenied();
    QByteArray bytes = record.left(length_);
    if (bytes.size() < length_)
        bytes.append(QByteArray(length_ - bytes.size(), '\0'));
    const qint64 offset = (number - 1) * length_;
    if (offset > file_.size()) {
        // Records skipped over read as zero bytes.
        if (!file_.resize(offset))
            throw fileFailure(file_);
    }
    if (!file_.seek(offset))
        throw fileFailure(file_);
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        throw fileFailure(file_);
}

void RecordFile::replaceWhole(const QString& path, const QByteArray& contents) {
    QSaveFile out(path);
    // Unbuffered, so a failing write is seen here: a buffered one only fails at
    // commit's flush, which still renames the unfinished file over the old one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The new contents go to a file beside the old one, so the folder must be writable
        // even when the file itself is.
        const QFileInfo folder(QFileInfo(path).absolutePath());
        if (folder.isDir() && !folder.isWritable())
            throw permissionDenied();
        throw openFailure(out, path);
    }
    if (out.write(contents) != contents.size()) {
        // A write cut short without an error of its own has run out of room.
        const Failure f = out.error() == QFileDevice::NoError ? diskFull() : fileFailure(out);
        out.cancelWriting();
        throw f;
    }
    if (!out.commit())
        throw fileFailure(out);
}

QByteArray RecordFile::readWhole(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw openFailure(file, path);
    QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileFailure(file);
    return all;
}

} // namespace korvel

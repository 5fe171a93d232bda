// Random access to a file of fixed-length records, numbered from 1.
// Opening creates a missing file; bytes past the end read as zero bytes.
//
// The work is done on a QIODevice, so a test can hand in a device that fails; the
// functions taking a path only open the file and map what went wrong there.
#pragma once

#include "services/os_failure.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel {

// The new contents of a file, written in full before they replace the old ones.
// ReplacingFile on disk (services/replacing_file.h); tests use a device that fails.
class FileReplacement {
public:
    virtual ~FileReplacement() = default;
    virtual QIODevice& device() = 0;
    // Makes what was written the file's contents; false leaves the old contents.
    virtual bool commit() = 0;
    // Drops what was written; the old contents stay.
    virtual void cancel() = 0;
};

class RecordFile {
public:
    // Opens (creating when missing) for reading and writing, or for reading only when
    // the file cannot be written; anything but a regular file fails with 75, without
    // blocking on a FIFO. Throws Failure.
    RecordFile(const QString& path, int recordLength);
    // Records on an open random-access device; writes need it open for writing.
    RecordFile(QIODevice& device, int recordLength);

    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    int recordLength() const { return length_; }
    qint64 size() const { return device_->size(); }
    // Number of whole or partial records the file holds.
    qint64 recordCount() const { return (size() + length_ - 1) / length_; }
    QIODevice& device() { return *device_; }

    // Record `number` (from 1), zero-filled past the end. Throws Failure.
    QByteArray read(qint64 number);
    // Writes `record` (cut or zero-filled to the record length) as record `number`.
    void write(qint64 number, const QByteArray& record);

    // Closes the file now (also done by the destructor).
    void close() { device_->close(); }

    // Replaces the whole file at `path` at once (ReplacingFile): a crash or a full disk
    // leaves either the old or the new contents. Throws Failure.
    static void replaceWhole(const QString& path, const QByteArray& contents);
    // Writes all of `contents` and commits them; any failure cancels, so the old
    // contents stay. Throws Failure (61 for a write cut short).
    static void replaceWhole(FileReplacement& target, const QByteArray& contents);
    // Everything from the device's position to its end. Throws Failure.
    static QByteArray readWhole(QIODevice& device);
    // The same, stopping after `limit` bytes: a file may be far longer than any
    // record layout reaches (a sparse file of gigabytes). Throws Failure.
    static QByteArray readUpTo(QIODevice& device, qint64 limit);

private:
    QFile file_; // used when the record file opened the path itself
    QIODevice* device_;
    int length_;
};

} // namespace korvel

// Random access to a file of fixed-length records, numbered from 1.
// Opening creates a missing file; bytes past the end read as zero bytes.
#pragma once

#include "services/failure.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel {

// The classic failure for a file error: 53, 75, 76, 70 or 61.
Failure fileFailure(const QFileDevice& file);
// The same for a file that could not be opened, looking at the path itself.
Failure openFailure(const QFileDevice& file, const QString& path);

class RecordFile {
public:
    // Opens (creating when missing) for reading and writing, or for reading only when
    // the file cannot be written. Throws Failure.
    RecordFile(const QString& path, int recordLength);

    int recordLength() const { return length_; }
    qint64 size() const { return file_.size(); }
    // Number of whole or partial records the file holds.
    qint64 recordCount() const { return (file_.size() + length_ - 1) / length_; }

    // Record `number` (from 1), zero-filled past the end. Throws Failure.
    QByteArray read(qint64 number);
    // Writes `record` (cut or zero-filled to the record length) as record `number`.
    void write(qint64 number, const QByteArray& record);

    // Closes the file now (also done by the destructor).
    void close() { file_.close(); }

    // Replaces the whole file at `path` at once (QSaveFile): a crash or a full disk
    // leaves either the old or the new contents. Throws Failure.
    static void replaceWhole(const QString& path, const QByteArray& contents);
    // The whole file as it stands; an empty array for a missing file. Throws Failure.
    static QByteArray readWhole(const QString& path);

private:
    QString path_;
    QFile file_;
    int length_;
};

} // namespace korvel

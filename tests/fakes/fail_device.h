// A file on a device that fails when a test tells it to: writes that stop at a given
// byte (nothing more taken, or the write cut short), reads that stop at a given byte,
// and a commit that fails. Each failure leaves errno as a failing system call would.
//
// Used as a random-access device, its bytes are the file. Used as a FileReplacement,
// it stands for a file being replaced: writes go to the new contents, and
// fileContents() keeps the old ones until a commit succeeds.
#pragma once

#include "services/record_file.h"

#include <QBuffer>
#include <algorithm>
#include <cerrno>

namespace korvel::testing {

class FailDevice : public QBuffer, public FileReplacement {
public:
    // A device holding `bytes`, open for reading and writing at position 0.
    explicit FailDevice(const QByteArray& bytes = {}, OpenMode mode = ReadWrite) {
        setData(bytes);
        old_ = bytes;
        open(mode);
    }

    // Writes fail once `bytes` bytes have been written. With `cutShort` the write that
    // reaches the limit still takes the bytes up to it and reports that count.
    void failWritesAfter(qint64 bytes, bool cutShort = false, int error = ENOSPC) {
        writeLimit_ = bytes;
        cutShort_ = cutShort;
        writeErrno_ = error;
    }
    // Reads fail once `bytes` bytes have been read.
    void failReadsAfter(qint64 bytes, int error = EIO) {
        readLimit_ = bytes;
        readErrno_ = error;
    }
    void failCommit() { failCommit_ = true; }

    // What a reader of the file sees now.
    QByteArray fileContents() const { return replacing_ ? old_ : data(); }
    int commits = 0;
    int cancels = 0;

    // ---- FileReplacement ----
    QIODevice& device() override {
        if (!replacing_) {
            // A new, empty file beside the old one.
            replacing_ = true;
            close();
            setData(QByteArray());
            open(WriteOnly);
        }
        return *this;
    }
    bool commit() override {
        if (failCommit_) {
            setErrorString(QStringLiteral("commit failed"));
            errno = EIO;
            return false;
        }
        ++commits;
        old_ = data();
        replacing_ = false;
        return true;
    }
    void cancel() override { ++cancels; }

protected:
    qint64 writeData(const char* bytes, qint64 length) override {
        if (writeLimit_ >= 0 && written_ + length > writeLimit_) {
            const qint64 room = std::max<qint64>(0, writeLimit_ - written_);
            errno = writeErrno_;
            setErrorString(QStringLiteral("write failed"));
            if (!cutShort_ || room == 0)
                return -1;
            length = room;
        }
        const qint64 n = QBuffer::writeData(bytes, length);
        written_ += std::max<qint64>(0, n);
        return n;
    }
    qint64 readData(char* bytes, qint64 length) override {
        if (readLimit_ >= 0) {
            const qint64 room = readLimit_ - read_;
            if (room <= 0) {
                errno = readErrno_;
                setErrorString(QStringLiteral("read failed"));
                return -1;
            }
            length = std::min(length, room);
        }
        const qint64 n = QBuffer::readData(bytes, length);
        read_ += std::max<qint64>(0, n);
        return n;
    }

private:
    QByteArray old_;
    bool replacing_ = false;
    qint64 writeLimit_ = -1;
    bool cutShort_ = false;
    int writeErrno_ = ENOSPC;
    qint64 written_ = 0;
    qint64 readLimit_ = -1;
    int readErrno_ = EIO;
    qint64 read_ = 0;
    bool failCommit_ = false;
};

} // namespace korvel::testing

// The new contents of a file on disk, written in full before they take the file's
// place (a rename), so a kill or a full disk leaves the old contents or the new ones.
//
// The contents go to an unnamed file in the target's folder (O_TMPFILE), named only
// for the moment before the rename; where the file system has no unnamed files they
// go to a named one. Either way the name is the program's own,
// ".NAME.korvel-save-XXXXXX", which no user gives a file, so a leftover of a kill
// can be told from the user's files (removeStaleSaveFiles).
#pragma once

#include "services/record_file.h"

#include <QFile>
#include <QString>

namespace korvel {

// The temporary name for replacing the file `fileName` (no folder), with `suffix`
// as its last six characters; cut in the middle when it would pass the 255 bytes
// a file name may have.
QString replacementName(const QString& fileName, const QString& suffix);
// True when `entry` is such a name: for `fileName` when that is given, for any
// file otherwise.
bool isReplacementName(const QString& entry, const QString& fileName = QString());

class ReplacingFile : public FileReplacement {
public:
    explicit ReplacingFile(QString path);
    ~ReplacingFile() override; // drops what was written unless committed

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Starts the new contents, unbuffered. False when it cannot: error() holds the
    // errno, notRegular() tells that the path names no regular file (a FIFO, a
    // device, a folder), which is never replaced.
    bool open();
    int error() const { return error_; }
    bool notRegular() const { return notRegular_; }

    QIODevice& device() override { return file_; }
    bool commit() override;
    void cancel() override;

private:
    bool nameTemporary(int fd); // gives the unnamed file its temporary name

    QString path_;
    QString target_;    // the path with symbolic links followed: the file replaced
    QString temporary_; // the temporary's name, once it has one
    QFile file_;
    int error_ = 0;
    bool notRegular_ = false;
};

} // namespace korvel

// Leftovers of saves cut short. A save writes the new contents to a temporary file
// beside the file and renames it over the file (ReplacingFile); a kill at the wrong
// moment leaves the temporary behind, under the program's own name
// ".NAME.korvel-save-XXXXXX". Only such names are ever removed: a user's
// options.calc.backup or constants.calc.mycopy stays.
#pragma once

#include <QDateTime>
#include <QString>

namespace korvel {

// Removes from `folder` the program's temporary files (for `fileName` only, when
// it is given: a document's folder holds the user's other files) that are regular
// files of this user last modified before `startedAt`; a newer one may belong to a
// save running in another instance. Failures are ignored: the files are only
// clutter. Returns how many were removed.
int removeStaleSaveFiles(const QString& folder, const QDateTime& startedAt,
                         const QString& fileName = QString());

// The same for the file at `path`: its own leftovers in its folder, older than
// this process.
int removeStaleSaveFilesOf(const QString& path);

// When this process started (now, where the system does not tell).
QDateTime processStartTime();

} // namespace korvel

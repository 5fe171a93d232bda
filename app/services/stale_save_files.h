// Leftovers of saves cut short (a kill during a constants or settings save leaves
// the save's temporary file, constants.calc.XXXXXX, beside the file).
#pragma once

#include <QDateTime>
#include <QString>

namespace korvel {

// Removes from `folder` the regular files named constants.calc or options.calc
// followed by "." and six letters or digits (the save's own temporary name) that
// were last modified before `startedAt`; a newer one may belong to a save running
// in another instance. Failures are ignored: the files are only clutter.
// Returns how many were removed.
int removeStaleSaveFiles(const QString& folder, const QDateTime& startedAt);

// When this process started (now, where the system does not tell).
QDateTime processStartTime();

} // namespace korvel

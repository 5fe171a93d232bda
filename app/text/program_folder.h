// Where options.calc, constants.calc and error.txt live.
#pragma once

#include <QString>

namespace korvel {

// KORVEL_HOME when set; else the executable's folder when it is writable; else the
// per-user application data folder, created when missing.
QString resolveProgramFolder(const QString& executableDir);

// The folder, a separator only when the folder does not already end with one, the name.
QString programPath(const QString& folder, const QString& fileName);

} // namespace korvel

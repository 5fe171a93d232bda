// Where options.calc, constants.calc and error.txt live.
#pragma once

#include <QString>

namespace korvel {

// Whether files can be created in the folder; a seam for tests.
using FolderWritable = bool (*)(const QString& folder);
bool folderIsWritable(const QString& folder);

// KORVEL_HOME when set; else the executable's folder when it already holds options.calc
// or constants.calc (a portable copy) and is writable; else the per-user application
// data folder, created when missing. Nothing is ever created in the executable's folder
// otherwise, so an installed program leaves no file in /usr/bin.
QString resolveProgramFolder(const QString& executableDir,
                             FolderWritable writable = &folderIsWritable);

// The folder, a separator only when the folder does not already end with one, the name.
QString programPath(const QString& folder, const QString& fileName);

} // namespace korvel

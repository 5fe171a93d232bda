// How the start routine reads its command line.
#pragma once

#include <QString>
#include <QStringList>

namespace korvel {

// The argument text: everything after the program's name, arguments separated
// by single blanks, quotes kept as given.
QString argumentText(const QStringList& arguments);

// True when the argument text names the settings file: the first 12 of its last
// 13 characters (the whole text when shorter) are "options.calc", case counting.
// So a quoted full path and the bare file name match; an unquoted full path,
// whose last 13 characters begin with the separator, does not.
bool namesSettingsFile(const QString& argumentText);

} // namespace korvel

// Trimming takes blanks (U+0020) only, never tabs or line breaks, which belong
// to the text.
#pragma once

#include <QString>

namespace korvel {

QString trimSpaces(const QString& text);         // leading and trailing blanks
QString trimTrailingSpaces(const QString& text); // trailing blanks only

} // namespace korvel

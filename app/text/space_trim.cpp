/*
 * Narrows a range from the ends of the text and copies it out once; blanks between other
 * characters stay.
 */
#include "text/space_trim.h"

namespace korvel {

QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    // Stopping at begin covers a text of blanks only: three blanks leave both at 3 and give an
    // empty result.
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString trimTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace korvel

/*
 * Builds edited copies of a text; the argument itself stays unchanged.
 */
#include "document/edit_text.h"

#include <algorithm>

namespace korvel {

QString withoutSelection(const QString& text, qsizetype start, qsizetype length) {
    const qsizetype p = std::clamp<qsizetype>(start, 0, text.size());
    // Limited to what follows p: for "abcde", start 3 and length 9 give n = 2 and "abc".
    const qsizetype n = std::clamp<qsizetype>(length, 0, text.size() - p);
    return text.left(p) + text.mid(p + n);
}

QString withInserted(const QString& text, qsizetype start, const QString& inserted) {
    const qsizetype p = std::clamp<qsizetype>(start, 0, text.size());
    return text.left(p) + inserted + text.mid(p);
}

} // namespace korvel

/*
 * Shortens a tooltip for the notification record: a 70-character text keeps 63, or 62 when
 * character 63 is a high surrogate.
 */
#include "notify_record.h"

namespace korvel {

QString fitTip(const QString& text) {
    constexpr qsizetype limit = NotifyRecord::TipField - 1;
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

} // namespace korvel

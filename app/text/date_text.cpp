/*
 * Formats dates and times with patterns fixed here or with those held in Regional; an invalid date
 * or time gives an empty text.
 */
#include "text/date_text.h"

namespace korvel {

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString shortDateText(const QDate& date, const Regional& regional) {
    return date.toString(regional.shortDateFormat);
}

QString longTimeText(const QTime& time, const Regional& regional) {
    return time.toString(regional.longTimeFormat);
}

} // namespace korvel

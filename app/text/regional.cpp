/*
 * Builds the regional settings as a plain value, read from the system locale or taken from one of
 * two fixed sets.
 */
#include "text/regional.h"

#include <QLocale>

namespace korvel {

namespace {
// Qt's long time format may carry a time-zone part ("t"); the program never shows one.
QString withoutTimeZone(QString format) {
    // Removing the letter leaves the blank beside it, which trimmed() then takes: "HH:mm:ss t"
    // becomes "HH:mm:ss".
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}
} // namespace

Regional Regional::fromSystem() {
    const QLocale locale = QLocale::system();
    Regional r;
    // at(0) needs a non-empty string, hence the test first.
    r.decimal = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
    r.group = locale.groupSeparator();
    r.currency = locale.currencySymbol();
    r.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    r.longTimeFormat = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    return r;
}

Regional Regional::russian() {
    // The struct's member defaults are this set, so changing a default changes the result here.
    return Regional{};
}

Regional Regional::english() {
    Regional r;
    r.decimal = QLatin1Char('.');
    r.group = QStringLiteral(",");
    r.currency = QStringLiteral("$");
    r.shortDateFormat = QStringLiteral("M/d/yyyy");
    r.longTimeFormat = QStringLiteral("h:mm:ss AP");
    return r;
}

} // namespace korvel

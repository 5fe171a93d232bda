// The user's regional settings, taken once from the system locale and passed
// explicitly to every piece of logic that writes or reads numbers, dates or times.
#pragma once

#include <QChar>
#include <QString>

namespace korvel {

struct Regional {
    QChar decimal = QLatin1Char(',');
    QString group = QString(QChar(0x00A0));
    QString currency = QStringLiteral("\u20BD");
    QString shortDateFormat = QStringLiteral("dd.MM.yyyy"); // Qt date format
    QString longTimeFormat = QStringLiteral("HH:mm:ss");    // Qt time format, no time zone

    static Regional fromSystem(); // QLocale::system()
    static Regional russian();    // comma, no-break space, rouble
    static Regional english();    // point, comma, dollar, M/d/yyyy, h:mm:ss AP
};

} // namespace korvel

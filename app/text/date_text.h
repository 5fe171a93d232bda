// Date and time texts used by the log, the panes and the menu clock.
#pragma once

#include "text/regional.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace korvel {

QString dateText(const QDate& date); // "dd.mm.yyyy"
QString timeText(const QTime& time); // "hh:mm:ss", 24-hour clock
QString shortDateText(const QDate& date, const Regional& regional);
QString longTimeText(const QTime& time, const Regional& regional);

} // namespace korvel

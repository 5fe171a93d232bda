// The window's analog clock (Picture1) as the clock tick sees it.
#pragma once

#include <QTime>

namespace korvel {

class ClockDisplay {
public:
    virtual ~ClockDisplay() = default;
    // Moves the hands to the given time.
    virtual void setTime(const QTime& time) = 0;
};

} // namespace korvel

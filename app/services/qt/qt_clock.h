// The system's local date and time.
#pragma once

#include "services/platform.h"

namespace korvel {

class QtClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace korvel

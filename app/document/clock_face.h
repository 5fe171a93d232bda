// The analog clock (Picture1): a round face with three hands.
#pragma once

#include <QTime>
#include <QWidget>

namespace korvel {

class ClockFace : public QWidget {
    Q_OBJECT
public:
    explicit ClockFace(QWidget* parent = nullptr);
    // Moves the hands to the given time.
    void setTime(const QTime& time);
};

} // namespace korvel

// The analog clock (Picture1): a round face with three hands.
#pragma once

#include "document/clock_display.h"
#include "document/clock_hands.h"

#include <QColor>
#include <QTime>
#include <QWidget>

namespace korvel {

class ClockFace : public QWidget, public ClockDisplay {
    Q_OBJECT
public:
    explicit ClockFace(QWidget* parent = nullptr);
    void setTime(const QTime& time) override;
    // The clock set-up of the window's load step: every hand to twelve o'clock.
    void setUpHands();

    // The hands (Line1 hour, Line2 minute, Line3 second) in face units.
    const ClockHands& hands() const { return hands_; }
    // The pens the hands are drawn with: width in pixels and colour.
    static int handWidth(int hand); // 1 hour, 2 minute, 3 second
    QColor handColor(int hand) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ClockHands hands_;
};

} // namespace korvel

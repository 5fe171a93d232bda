/*
 * Turns a time into three lines from the clock's pivot: each time field becomes an angle, and
 * handEnd makes the free end from it.
 */
#include "document/clock_hands.h"

#include <cmath>

namespace korvel {

double secondHandAngle(const QTime& time) {
    return ClockPi * (time.second() + 15) / 30;
}
double minuteHandAngle(const QTime& time) {
    return ClockPi * (time.minute() + 15) / 30;
}
double hourHandAngle(const QTime& time) {
    // At 3:00 this is 6/6 of ClockPi; at 15:00 it is 18/6, one turn more, so 24-hour values need
    // no reduction.
    return ClockPi * (time.hour() + 3) / 6;
}

QPointF handEnd(const QPointF& pivot, double length, double angle) {
    return {pivot.x() - length * std::cos(angle), pivot.y() - length * std::sin(angle)};
}

ClockHands clockHandsAtSetUp() {
    const QPointF p = clockPivot();
    return {QLineF(p, p - QPointF(0, HourHandLength)), QLineF(p, p - QPointF(0, MinuteHandLength)),
            QLineF(p, p - QPointF(0, SecondHandLength))};
}

ClockHands clockHandsAt(const QTime& time) {
    const QPointF p = clockPivot();
    return {QLineF(p, handEnd(p, HourHandLength, hourHandAngle(time))),
            QLineF(p, handEnd(p, MinuteHandLength, minuteHandAngle(time))),
            QLineF(p, handEnd(p, SecondHandLength, secondHandAngle(time)))};
}

} // namespace korvel

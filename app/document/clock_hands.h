// Where the analog clock's hands point. The face has its own coordinates, a
// square 2295 twips wide, so the hands keep their lengths in twips exactly.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QTime>

namespace korvel {

inline constexpr double ClockFaceSize = 2295; // face units (twips)
inline constexpr double HourHandLength = 600;
inline constexpr double MinuteHandLength = 720;
inline constexpr double SecondHandLength = 960;
// The hands turn by this value of pi, not by std::numbers::pi: their angles, and
// so the pixels they cover, depend on it.
inline constexpr double ClockPi = 3.1415;

// Angles of the hands for a time (radians; pi/2 is twelve o'clock, pi three o'clock).
// The hour hand moves once an hour: minutes do not turn it.
double secondHandAngle(const QTime& time);
double minuteHandAngle(const QTime& time);
double hourHandAngle(const QTime& time);

// The free end of a hand of the given length at angle a: (x - L cos a, y - L sin a),
// y growing downwards.
QPointF handEnd(const QPointF& pivot, double length, double angle);

struct ClockHands {
    QLineF hour;
    QLineF minute;
    QLineF second;
};

inline QPointF clockPivot() {
    return {ClockFaceSize / 2, ClockFaceSize / 2};
}

// All three hands pointing to twelve o'clock, as they stand until the first tick.
ClockHands clockHandsAtSetUp();
// All three hands for a time.
ClockHands clockHandsAt(const QTime& time);

} // namespace korvel

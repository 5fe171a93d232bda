// The analog clock's hands: where each one points at a given time.
#include "document/clock_hands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace korvel;

namespace {

const QPointF Pivot(1147.5, 1147.5);

void expectNear(const QPointF& actual, const QPointF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 0.2);
    EXPECT_NEAR(actual.y(), expected.y(), 0.2);
}

} // namespace

TEST(ClockHands, SetUpPointsEveryHandToTwelveWithItsLength) {
    const ClockHands h = clockHandsAtSetUp();
    EXPECT_EQ(h.hour, QLineF(Pivot, Pivot - QPointF(0, 600)));
    EXPECT_EQ(h.minute, QLineF(Pivot, Pivot - QPointF(0, 720)));
    EXPECT_EQ(h.second, QLineF(Pivot, Pivot - QPointF(0, 960)));
}

struct HandCase {
    QTime time;
    QPointF hour, minute, second; // offsets of the free ends from the pivot
};

TEST(ClockHands, EndPointsFollowTheTime) {
    const std::vector<HandCase> cases = {
        // Second up, minute down, hour to three o'clock: minutes do not move it.
        {QTime(15, 30, 0), {600, 0}, {0, 720}, {0, -960}},
        {QTime(3, 0, 0), {600, 0}, {0, -720}, {0, -960}},
        {QTime(15, 0, 0), {600, 0}, {0, -720}, {0, -960}},
        {QTime(9, 0, 0), {-600, 0}, {0, -720}, {0, -960}},
        {QTime(0, 45, 15), {0, -600}, {-720, 0}, {960, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        const ClockHands h = clockHandsAt(c.time);
        EXPECT_EQ(h.hour.p1(), Pivot);
        EXPECT_EQ(h.minute.p1(), Pivot);
        EXPECT_EQ(h.second.p1(), Pivot);
        expectNear(h.hour.p2(), Pivot + c.hour);
        expectNear(h.minute.p2(), Pivot + c.minute);
        expectNear(h.second.p2(), Pivot + c.second);
        EXPECT_NEAR(h.hour.length(), 600, 1e-9);
        EXPECT_NEAR(h.minute.length(), 720, 1e-9);
        EXPECT_NEAR(h.second.length(), 960, 1e-9);
    }
}

TEST(ClockHands, TheClockTurnsBy31415NotByPi) {
    // At zero seconds 3.1415 leaves the hand a hair left of straight up.
    const QPointF end = clockHandsAt(QTime(0, 0, 0)).second.p2();
    EXPECT_DOUBLE_EQ(end.x(), Pivot.x() - 960 * std::cos(3.1415 / 2));
    EXPECT_LT(end.x(), Pivot.x() - 0.04);
}

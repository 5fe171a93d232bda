/*
 * Drives the Skimmet control one poll at a time and compares the signals it raises, by name and in
 * order. The fixture stops the control's timer and hands it a simulated pointer, so a test sets
 * position and buttons, calls tick(), and gets back just what that single poll raised. The
 * SkimmetTimer tests build their own control instead, because they need the timer running. The
 * later tests cover the Testimer property and its storage, the control's transparency, and the
 * table of event ids.
 */
#include "skimmet.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvel {
namespace {

using Events = std::vector<std::string>;

// The simulated pointer; it lives in the test, the control only reads it.
struct PointerState {
    // Far outside the control's rectangle, so a first tick raises no MouseOver unless the test has
    // moved the pointer.
    QPoint at{-1000, -1000};
    Qt::MouseButtons buttons;
};

class FakePointer : public PointerSource {
public:
    explicit FakePointer(const PointerState& state) : state_(state) {}
    QPoint position() const override { return state_.at; }
    Qt::MouseButtons buttons() const override { return state_.buttons; }

private:
    // A reference, so a change made by the test is seen at the next poll without telling the
    // control. The state has to outlive the control that owns this source.
    const PointerState& state_;
};

class SkimmetTest : public ::testing::Test {
protected:
    SkimmetTest() {
        // The host's origin (100, 200) and the control's offset (10, 20) together put the control
        // at (110, 220) on the screen.
        host.move(100, 200);
        host.resize(400, 300);
        // The host owns the control and deletes it, which is why the fixture has no destructor.
        control = new Skimmet(std::make_unique<FakePointer>(pointer), &host);
        control->setGeometry(10, 20, 50, 30);
        // Ticks come from the test alone.
        timer()->stop();
        record(&Skimmet::MouseOver, "MouseOver");
        record(&Skimmet::MouseOut, "MouseOut");
        record(&Skimmet::LeftMousedown, "LeftMousedown");
        record(&Skimmet::RightMousedown, "RightMousedown");
        record(&Skimmet::MiddleMousedown, "MiddleMousedown");
    }

    void record(void (Skimmet::*signal)(), const char* name) {
        // Called directly in the emitting thread, so the name is in events before poll() returns.
        // These connections are made before those of a test, so the name is recorded before a
        // test's own handler runs.
        QObject::connect(control, signal, [this, name] { events.push_back(name); });
    }

    // Looks the timer up by object name, so renaming it in the control breaks the tests that use
    // it.
    QTimer* timer() const { return control->findChild<QTimer*>("Timer1"); }

    Events tick() {
        // Cleared first, so the result holds this poll's signals and none left over from an
        // earlier tick.
        events.clear();
        control->poll();
        return events;
    }

    // The control's screen rectangle: left, top and one past right and bottom.
    QRect rect() const { return control->windowRect(); }
    // For the 50 by 30 rectangle at (110, 220) this is (134, 234), well away from the edges.
    QPoint inside() const { return rect().center(); }

    // Declared before host because members are destroyed in reverse order: the host, and with it
    // the control whose FakePointer refers to this state, goes first.
    PointerState pointer;
    QWidget host;
    Skimmet* control = nullptr;
    Events events;
};

// Where positions are known only over the program's own windows (Wayland), the
// last one stays inside after the pointer has left: the window's Leave ends
// the hover, its Enter lets the position count again.
TEST_F(SkimmetTest, ThePointerLeavingTheWindowEndsTheHover) {
    pointer.at = inside();
    EXPECT_EQ(tick(), Events{"MouseOver"});
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once, so the control knows of the Leave before the next tick although
    // pointer.at is unchanged.
    QCoreApplication::sendEvent(&host, &leave);
    EXPECT_EQ(tick(), Events{"MouseOut"}) << "the stale position is still inside";
    EXPECT_EQ(tick(), Events{});
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&host, &enter);
    EXPECT_EQ(tick(), Events{"MouseOver"});

    // Leave and Enter of a window the control is not on tell nothing.
    QWidget other;
    QCoreApplication::sendEvent(&other, &leave);
    EXPECT_EQ(tick(), Events{});
    // Moved to another window: that window's events count from then on.
    control->setParent(&other);
    QCoreApplication::sendEvent(&host, &leave);
    // The result is ignored: the new parent moved the control's rectangle, so whether the old
    // position is still inside is not fixed. The position is then taken afresh from the new
    // rectangle.
    tick();
    pointer.at = inside();
    tick();
    EXPECT_TRUE(control->isOver());
    QCoreApplication::sendEvent(&other, &leave);
    EXPECT_EQ(tick(), Events{"MouseOut"});
}

TEST_F(SkimmetTest, RectangleIsTheWidgetOnTheScreen) {
    EXPECT_EQ(rect(), QRect(110, 220, 50, 30));
}

TEST_F(SkimmetTest, EntersStaysAndLeaves) {
    // Being outside at the first tick is no leave: MouseOut needs an earlier MouseOver.
    EXPECT_EQ(tick(), Events{});
    pointer.at = inside();
    EXPECT_EQ(tick(), Events{"MouseOver"});
    EXPECT_TRUE(control->isOver());
    // A move within the rectangle, from (134, 234) to (137, 236), changes nothing about the hover
    // and so raises nothing.
    pointer.at += QPoint(3, 2);
    EXPECT_EQ(tick(), Events{});
    EXPECT_EQ(tick(), Events{});
    pointer.at = QPoint(0, 0);
    EXPECT_EQ(tick(), Events{"MouseOut"});
    EXPECT_FALSE(control->isOver());
    EXPECT_EQ(tick(), Events{});
}

TEST_F(SkimmetTest, PassingThroughBetweenTicksRaisesNothing) {
    EXPECT_EQ(tick(), Events{});
    // Both positions are set before the poll, which samples the pointer once and sees the second
    // one alone.
    pointer.at = inside();
    pointer.at = QPoint(0, 0);
    EXPECT_EQ(tick(), Events{});
}

// One pointer position relative to the control's top left corner, and whether a poll there must
// count as over.
struct EdgeCase {
    const char* name;
    int dx; // from the rectangle's left; width is 50
    int dy; // from its top; height is 30
    bool inside;
};

class SkimmetEdges : public SkimmetTest, public ::testing::WithParamInterface<EdgeCase> {};

// The left column and top row do not count, so dx has to lie in 1 to 49 and dy in 1 to 29. Offset
// (1, 1) is the screen point (111, 221) and counts; (0, 15) is (110, 235) and does not.
TEST_P(SkimmetEdges, OnlyStrictlyInsideCounts) {
    const EdgeCase& c = GetParam();
    pointer.at = rect().topLeft() + QPoint(c.dx, c.dy);
    EXPECT_EQ(tick(), c.inside ? Events{"MouseOver"} : Events{});
}

INSTANTIATE_TEST_SUITE_P(Points, SkimmetEdges,
                         ::testing::Values(EdgeCase{"LeftEdge", 0, 15, false},
                                           EdgeCase{"TopEdge", 25, 0, false},
                                           EdgeCase{"TopLeftCorner", 0, 0, false},
                                           EdgeCase{"FirstInnerPixel", 1, 1, true},
                                           EdgeCase{"LastColumnAndRow", 49, 29, true},
                                           EdgeCase{"RightEdge", 50, 15, false},
                                           EdgeCase{"BottomEdge", 25, 30, false},
                                           EdgeCase{"LeftOutside", -1, 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkimmetTest, LeavingOntoTheEdgeIsLeaving) {
    pointer.at = inside();
    tick();
    // The point (110, 230) lies in the control's own left column, which counts as outside when
    // leaving just as it does when entering.
    pointer.at = rect().topLeft() + QPoint(0, 10);
    EXPECT_EQ(tick(), Events{"MouseOut"});
}

// A button is reported as a state and not as a press: each poll that finds it down raises the
// event again, wherever the pointer is. In a tick that also enters, the hover event comes first.
TEST_F(SkimmetTest, HeldButtonRaisesOneEventPerTickAnywhere) {
    pointer.buttons = Qt::LeftButton;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tick(), Events{"LeftMousedown"}) << "outside, tick " << i;
    pointer.at = inside();
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // two macro arguments.
    EXPECT_EQ(tick(), (Events{"MouseOver", "LeftMousedown"}));
    EXPECT_EQ(tick(), Events{"LeftMousedown"});
    pointer.buttons = {};
    EXPECT_EQ(tick(), Events{});
}

TEST_F(SkimmetTest, ButtonsInOneTickComeLeftRightMiddle) {
    pointer.buttons = Qt::LeftButton | Qt::RightButton;
    EXPECT_EQ(tick(), (Events{"LeftMousedown", "RightMousedown"}));
    // The order in which the flags are combined is lost in the mask, so the order of the events
    // comes from the control.
    pointer.buttons = Qt::MiddleButton | Qt::RightButton | Qt::LeftButton;
    EXPECT_EQ(tick(), (Events{"LeftMousedown", "RightMousedown", "MiddleMousedown"}));
    pointer.buttons = Qt::MiddleButton;
    EXPECT_EQ(tick(), Events{"MiddleMousedown"});
    // A button without an event of its own raises nothing, not even one of the other three.
    pointer.buttons = Qt::BackButton;
    EXPECT_EQ(tick(), Events{});
}

TEST_F(SkimmetTest, HiddenControlStillWatches) {
    // Neither the polling nor the rectangle may depend on the widget being visible.
    control->hide();
    pointer.at = inside();
    EXPECT_EQ(tick(), Events{"MouseOver"});
}

// After raising MouseOver, poll() must notice that the control is gone and return without touching
// its members. The left button is held to prove it: going on would raise LeftMousedown as well.
// Deleting the control also takes it out of the host's children, so it is not deleted twice.
TEST_F(SkimmetTest, HandlerMayDestroyTheControl) {
    QObject::connect(control, &Skimmet::MouseOver, [this] { delete control; });
    pointer.at = inside();
    pointer.buttons = Qt::LeftButton;
    // QPointer turns null when the object is destroyed, so it can be checked after the raw pointer
    // has become invalid.
    QPointer<Skimmet> watch(control);
    EXPECT_EQ(tick(), Events{"MouseOver"});
    EXPECT_TRUE(watch.isNull());
}

TEST(SkimmetTimer, NewControlPollsEvery10Ms) {
    PointerState pointer;
    Skimmet control(std::make_unique<FakePointer>(pointer));
    // Testimer and the real interval start out different, 100 against 10, and agree only once a
    // value has been accepted by setTestimer.
    EXPECT_EQ(control.Testimer(), 100);
    auto* timer1 = control.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer1, nullptr);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 10);
    EXPECT_EQ(control.pollInterval(), 10);
}

TEST(SkimmetTimer, TicksComeFromTheTimer) {
    PointerState pointer;
    QWidget host;
    auto* control = new Skimmet(std::make_unique<FakePointer>(pointer), &host);
    control->setGeometry(0, 0, 20, 20);
    // Set before the event loop runs, so the timer cannot fire until the spy is in place. wait()
    // then runs the loop and returns at the first MouseOver, with 5000 ms as the limit.
    pointer.at = control->windowRect().center();
    QSignalSpy over(control, &Skimmet::MouseOver);
    EXPECT_TRUE(over.wait(5000));
}

// A value given to setTestimer and the state expected afterwards; for a refused value that is the
// starting state, 100 and 10.
struct TestimerCase {
    const char* name;
    int value;
    int testimer; // afterwards
    int interval; // afterwards
    bool changed;
};

class SkimmetTestimer : public SkimmetTest, public ::testing::WithParamInterface<TestimerCase> {};

TEST_P(SkimmetTestimer, SettingFollowsItsRules) {
    const TestimerCase& c = GetParam();
    // The fixture stopped the timer; it runs again here to show that setting a value, accepted or
    // refused, leaves it active.
    timer()->start();
    QSignalSpy changed(control, &Skimmet::propertyChanged);
    control->setTestimer(c.value);
    EXPECT_EQ(control->Testimer(), c.testimer);
    EXPECT_EQ(timer()->interval(), c.interval);
    EXPECT_TRUE(timer()->isActive());
    // An assertion that ends the test, because the next step reads the first recorded signal.
    ASSERT_EQ(changed.count(), c.changed ? 1 : 0);
    if (c.changed) {
        EXPECT_EQ(changed.at(0).at(0).toString(), "Testimer");
    }
}

// Values from 11 to 255 are taken and also become the interval. 10 is refused even though the
// timer already runs at 10 ms, and 256 is refused whole, not cut down to a byte.
INSTANTIATE_TEST_SUITE_P(Values, SkimmetTestimer,
                         ::testing::Values(TestimerCase{"Ten", 10, 100, 10, false},
                                           TestimerCase{"Zero", 0, 100, 10, false},
                                           TestimerCase{"Negative", -5, 100, 10, false},
                                           TestimerCase{"Eleven", 11, 11, 11, true},
                                           TestimerCase{"TwoHundred", 200, 200, 200, true},
                                           TestimerCase{"ByteMax", 255, 255, 255, true},
                                           TestimerCase{"BeyondAByte", 256, 100, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkimmetTest, StoredTestimerIsReportedButDoesNotChangeTheInterval) {
    timer()->start();
    QSignalSpy changed(control, &Skimmet::propertyChanged);
    // Loading sets the reported value alone: the timer keeps its 10 ms and no propertyChanged is
    // raised, unlike setTestimer(200), which does both.
    control->ReadProperties({{"Testimer", 200}});
    EXPECT_EQ(control->Testimer(), 200);
    EXPECT_EQ(timer()->interval(), 10);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(changed.count(), 0);

    // A missing entry resets the property to 100 instead of keeping the 200 loaded before. A
    // number stored as text is converted.
    control->ReadProperties({});
    EXPECT_EQ(control->Testimer(), 100);
    control->ReadProperties({{"Testimer", QStringLiteral("50")}});
    EXPECT_EQ(control->Testimer(), 50);
    control->ReadProperties({{"Testimer", 1000}});
    EXPECT_EQ(control->Testimer(), 100) << "not a byte: the default";
}

TEST_F(SkimmetTest, WritesTestimerLeavingOutTheDefault) {
    // The stale 42 shows that writing the default removes an existing entry and does not merely
    // skip it.
    QVariantMap bag{{"Testimer", 42}};
    control->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
    control->setTestimer(200);
    control->WriteProperties(bag);
    EXPECT_EQ(bag.value("Testimer").toInt(), 200);
}

TEST_F(SkimmetTest, IsInvisibleAndLetsClicksThrough) {
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, Qt::red);
    host.setPalette(palette);
    auto* beneath = new QPushButton(QStringLiteral("Тригонометрия"), &host);
    beneath->setGeometry(control->geometry());
    control->raise();

    EXPECT_TRUE(control->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt passes over widgets that are transparent for mouse events, so it finds the button
    // although the control was raised above it.
    EXPECT_EQ(host.childAt(control->geometry().center()), beneath);

    // With the button hidden, the control alone could cover the red background at this point.
    beneath->hide();
    const QImage shot = host.grab().toImage();
    const QPoint p = control->geometry().center();
    // The image is in device pixels, so the widget position is scaled by the device pixel ratio.
    EXPECT_EQ(shot.pixelColor(p * shot.devicePixelRatio()), QColor(Qt::red));
}

TEST(SkimmetTable, EventsKeepTheirDispatchIds) {
    EXPECT_EQ(SkimmetTestimerDispid, 0x68030000);
    const std::vector<std::pair<std::string, int>> expected{{"MouseOver", 1},
                                                            {"MouseOut", 2},
                                                            {"RightMousedown", 3},
                                                            {"LeftMousedown", 4},
                                                            {"MiddleMousedown", 5}};
    // Ends the test on a size mismatch, so the loop cannot index past the shorter table.
    ASSERT_EQ(SkimmetEvents.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(SkimmetEvents[i].name, expected[i].first);
        EXPECT_EQ(SkimmetEvents[i].dispid, expected[i].second);
        // Ties each table name to a real signal without arguments: indexOfSignal takes the full
        // signature, such as "MouseOver()", and gives -1 when there is none.
        const QByteArray signature = QByteArray(SkimmetEvents[i].name) + "()";
        EXPECT_GE(Skimmet::staticMetaObject.indexOfSignal(signature.constData()), 0);
    }
}

} // namespace
} // namespace korvel

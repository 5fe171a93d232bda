/*
 * Drives the tray-icon control without a desktop: a fake notification area stores what the
 * control's backend adds, changes or removes, and recording prompts store its message boxes,
 * dialogs and opened links. The fixture owns the control and keeps a raw pointer to the fake
 * backend inside it, through which a test plays the user by sending mouse message numbers. Click
 * events and raw messages go into one list of strings, so their order can be compared directly.
 * The later tests check how desktop tray activations become those message numbers, and how the
 * real backend behaves when it reports no notification area.
 */
#include "fake_tray.h"
#include "pennic.h"
#include "system_tray_backend.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvel {
namespace {

using testing::FakeNotificationArea;
using testing::FakeTrayBackend;
using testing::PromptLog;
using testing::RecordingPrompts;

// An icon of one flat colour, so a test can tell it by a single pixel as well as by its cache key.
QIcon solidIcon(Qt::GlobalColor color, int side = 32) {
    QPixmap pixmap(side, side);
    // A new QPixmap has undefined content until it is filled.
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Each test starts with a fresh control that has not been put into the notification area. The
// events list collects entries until a test clears it, and make() leaves it alone.
class PennicTest : public ::testing::Test {
protected:
    PennicTest() { make(); }

    // Also called in mid-test to replace the control. The new one is fully built before the
    // assignment destroys the old one, so for a moment both exist on the same area, and the old
    // one's icon goes with it.
    void make() {
        auto backend = std::make_unique<FakeTrayBackend>(area);
        // Taken before the move, since the unique_ptr is empty afterwards.
        tray = backend.get();
        control = std::make_unique<Pennic>(std::move(backend),
                                           std::make_unique<RecordingPrompts>(prompts));
        // These connections are made before a test can add its own. Qt calls slots in connection
        // order, so an event is already in the list when a test's handler for it runs.
        QObject::connect(control.get(), &Pennic::LeftClick,
                         [this] { events.push_back("LeftClick"); });
        QObject::connect(control.get(), &Pennic::RightClick,
                         [this] { events.push_back("RightClick"); });
        QObject::connect(control.get(), &Pennic::LeftDblClick,
                         [this] { events.push_back("LeftDblClick"); });
        QObject::connect(control.get(), &Pennic::RightDblClick,
                         [this] { events.push_back("RightDblClick"); });
        // Logged in hex to read like the constants in the tests: 0x204 becomes "MouseMsg 204".
        QObject::connect(control.get(), &Pennic::MouseMsg, [this](int msg) {
            events.push_back("MouseMsg " + QString::number(msg, 16).toStdString());
        });
    }

    // The area and the prompt log are declared before the control so that they are destroyed after
    // it: its backend and prompts hold references to them, and its destructor still removes the
    // icon from the area.
    FakeNotificationArea area;
    PromptLog prompts;
    // Borrowed from the control, which owns the backend; it dangles as soon as the control is
    // reset.
    FakeTrayBackend* tray = nullptr;
    std::unique_ptr<Pennic> control;
    std::vector<std::string> events;
};

TEST_F(PennicTest, FreshControlShowsItsOwnIconAndFillsTheRecord) {
    EXPECT_EQ(control->TextToolTip(), "Pennicor (Pennic.OCX)");
    EXPECT_FALSE(control->ErrorMessage());
    ASSERT_FALSE(control->Icon().isNull());
    EXPECT_EQ(control->iconLabel()->objectName(), "Picture1");
    EXPECT_EQ(control->iconLabel()->pixmap().size(), QSize(32, 32));

    const NotifyRecord& r = control->record();
    EXPECT_EQ(r.size, 88u);
    // The window is the control's own label. The area tells icons apart by window and id, so two
    // controls can both use id 1 without colliding.
    EXPECT_EQ(r.window, control->iconLabel());
    EXPECT_EQ(r.id, 1u);
    EXPECT_EQ(r.flags, 7u);
    EXPECT_EQ(r.callbackMessage, 0x200u);
    // QIcon has no equality operator; equal cache keys mean both share the same icon data.
    EXPECT_EQ(r.icon.cacheKey(), control->Icon().cacheKey());
    EXPECT_EQ(r.tip, "Pennicor (Pennic.OCX)");

    // The icon with a 60-twip margin.
    const int margin = qRound(60 * control->logicalDpiX() / 1440.0);
    // A twip is 1/1440 inch, so at 96 dpi the margin is 60 * 96 / 1440 = 4 pixels and the control
    // measures 36 by 36.
    EXPECT_EQ(control->size(), QSize(32 + margin, 32 + margin));
    EXPECT_EQ(area.calls, 0) << "nothing reaches the notification area before Create";
}

// Modify succeeds again with nothing changed, and after Destroy the same control can be created
// anew, because removing the icon frees its key in the area.
TEST_F(PennicTest, CreateModifyDestroyCycle) {
    EXPECT_EQ(control->Create(), 1);
    ASSERT_NE(area.only(), nullptr);
    EXPECT_EQ(area.only()->tip, "Pennicor (Pennic.OCX)");
    EXPECT_EQ(control->Modify(), 1);
    EXPECT_EQ(control->Modify(), 1);
    EXPECT_EQ(control->Destroy(), 1);
    EXPECT_TRUE(area.icons.empty());
    EXPECT_EQ(control->Create(), 1);
    EXPECT_EQ(area.icons.size(), 1u);
    EXPECT_TRUE(prompts.boxes.empty());
}

// One call made in a state where it must fail. The call is a member pointer, so one test body
// serves Create, Modify and Destroy; boxes is the number of message boxes expected.
struct OutOfOrderCase {
    const char* name;
    bool errorMessage;
    bool trayAvailable;
    bool createFirst; // an icon already shown before the call under test
    int (Pennic::*call)();
    std::size_t boxes;
};

class PennicOutOfOrder : public PennicTest, public ::testing::WithParamInterface<OutOfOrderCase> {};

TEST_P(PennicOutOfOrder, FailsAndReportsAsTheFlagSays) {
    const OutOfOrderCase& c = GetParam();
    area.available = c.trayAvailable;
    control->setErrorMessage(c.errorMessage);
    // This first Create has to succeed, otherwise the failure checked below would not come from
    // the repeated call.
    if (c.createFirst) {
        ASSERT_EQ(control->Create(), 1);
    }
    // unique_ptr has no ->* operator, so the control is dereferenced before the member pointer is
    // applied.
    EXPECT_EQ(((*control).*c.call)(), 0);
    // The exact count matters: in the quiet cases the loop below has nothing to go through and
    // would pass by itself.
    ASSERT_EQ(prompts.boxes.size(), c.boxes);
    for (const auto& box : prompts.boxes) {
        EXPECT_EQ(box.text, "Incorrect Pennic.Metods sequence or Pennic.Icon not ICON");
        EXPECT_EQ(box.caption, "Pennicor Control");
    }
}

// Create and Modify report a failure only with ErrorMessage on, while Destroy without an icon
// shows its box even with it off. CreateTwice fails because the area refuses a second icon under
// the same key.
INSTANTIATE_TEST_SUITE_P(
    Calls, PennicOutOfOrder,
    ::testing::Values(
        OutOfOrderCase{"CreateTwiceQuiet", false, true, true, &Pennic::Create, 0},
        OutOfOrderCase{"CreateTwiceLoud", true, true, true, &Pennic::Create, 1},
        OutOfOrderCase{"ModifyWithoutIconQuiet", false, true, false, &Pennic::Modify, 0},
        OutOfOrderCase{"ModifyWithoutIconLoud", true, true, false, &Pennic::Modify, 1},
        OutOfOrderCase{"DestroyWithoutIconQuiet", false, true, false, &Pennic::Destroy, 1},
        OutOfOrderCase{"DestroyWithoutIconLoud", true, true, false, &Pennic::Destroy, 1},
        OutOfOrderCase{"NoNotificationAreaQuiet", false, false, false, &Pennic::Create, 0},
        OutOfOrderCase{"NoNotificationAreaLoud", true, false, false, &Pennic::Create, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PennicTest, CreateWithoutPictureFails) {
    // Reading an empty bag also turns ErrorMessage on, its stored default, which is why the
    // failing Create below shows one box although a fresh control would stay quiet.
    control->ReadProperties({}); // stored properties hold no icon
    ASSERT_TRUE(control->Icon().isNull());
    ASSERT_TRUE(control->ErrorMessage());
    EXPECT_EQ(control->Create(), 0);
    EXPECT_TRUE(area.icons.empty());
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

// The limit counts UTF-16 units, not bytes: of 35 Cyrillic and 35 Latin letters, all the Cyrillic
// and 28 of the Latin ones remain, though the Cyrillic ones take two bytes each in UTF-8.
TEST_F(PennicTest, TooltipIsCutTo63Characters) {
    const QString seventy = QString(35, u'а') + QString(35, u'b');
    control->setTextToolTip(seventy);
    ASSERT_EQ(control->Create(), 1);
    EXPECT_EQ(area.only()->tip, seventy.left(63));
    EXPECT_EQ(control->TextToolTip(), seventy) << "the control itself keeps the whole text";

    // Exactly at the limit nothing is cut.
    const QString exact(63, u'x');
    control->setTextToolTip(exact);
    control->Modify();
    EXPECT_EQ(area.only()->tip, exact);
}

TEST(FitTip, NeverSplitsASurrogatePair) {
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // outside the BMP
    const QString text = QString(62, u'x') + clef + "tail";
    // The clef takes two units, at positions 62 and 63. A plain cut at 63 would keep half of it,
    // so the whole character is dropped and 62 units remain.
    EXPECT_EQ(fitTip(text), QString(62, u'x'));
    // One letter fewer and the pair sits at positions 61 and 62, which fills the 63 units exactly,
    // so it stays whole.
    EXPECT_EQ(fitTip(QString(61, u'x') + clef + "tail"), QString(61, u'x') + clef);
    EXPECT_EQ(fitTip(""), "");
}

// The setters change the control and its record, while the area keeps its copy from Create until
// Modify passes the record on.
TEST_F(PennicTest, TooltipAndIconReachTheShownIconOnlyAtModify) {
    QSignalSpy changed(control.get(), &Pennic::propertyChanged);
    ASSERT_EQ(control->Create(), 1);

    control->setTextToolTip(QStringLiteral("Калькулятор"));
    const QIcon red = solidIcon(Qt::red);
    control->setIcon(red);
    EXPECT_EQ(control->record().icon.cacheKey(), red.cacheKey()) << "the record follows at once";
    EXPECT_EQ(area.only()->tip, "Pennicor (Pennic.OCX)");
    EXPECT_NE(area.only()->icon.cacheKey(), red.cacheKey());

    ASSERT_EQ(control->Modify(), 1);
    EXPECT_EQ(area.only()->tip, "Калькулятор");
    EXPECT_EQ(area.only()->icon.cacheKey(), red.cacheKey());

    // Two signals, one for each setter, in the order they were called; Create and Modify add none.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), "TextToolTip");
    EXPECT_EQ(changed.at(1).at(0).toString(), "Icon");
}

TEST_F(PennicTest, PictureSizeDrivesTheControlSize) {
    const int margin = qRound(60 * control->logicalDpiX() / 1440.0);
    control->setIcon(solidIcon(Qt::green, 16));
    EXPECT_EQ(control->iconLabel()->size(), QSize(16, 16));
    EXPECT_EQ(control->size(), QSize(16 + margin, 16 + margin));
    // The size follows from the picture and the margin alone, so an outside resize is undone: at
    // 96 dpi it stays 16 + 4 = 20 pixels a side.
    control->resize(200, 100); // a host cannot stretch it
    EXPECT_EQ(control->size(), QSize(16 + margin, 16 + margin));
}

TEST_F(PennicTest, SurfaceShowsTheHostBackground) {
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0xa0, 0x40));
    host.setPalette(palette);
    control->setParent(&host);
    control->setIcon(solidIcon(Qt::red, 16));
    const QImage shot = host.grab().toImage();
    // The grabbed image is measured in device pixels and widget positions in logical ones, so the
    // points below are scaled by this ratio; on a high-density display they would otherwise hit
    // the wrong pixel.
    const qreal ratio = shot.devicePixelRatio();
    // The margin and the picture box around the icon are the host's colour.
    EXPECT_EQ(shot.pixelColor(QPoint(0, 0) * ratio), QColor(0x20, 0xa0, 0x40));
    // The label's geometry is relative to its parent. setParent puts the control at the host's (0,
    // 0), so the same point can be used in the host's picture.
    const QPoint iconCentre = control->iconLabel()->geometry().center();
    EXPECT_EQ(shot.pixelColor(iconCentre * ratio), QColor(Qt::red));
    // The host would delete its children when it goes out of scope, and the fixture's unique_ptr
    // would then delete the control a second time.
    control->setParent(nullptr);
}

// The messages sent and the full list of events expected from them. The messages must not be
// empty, because the test reads the last one.
struct EventOrderCase {
    const char* name;
    std::vector<int> messages;
    std::vector<std::string> events;
};

class PennicEventOrder : public PennicTest, public ::testing::WithParamInterface<EventOrderCase> {};

TEST_P(PennicEventOrder, RaisesClickEventsThenMouseMsg) {
    for (int m : GetParam().messages)
        tray->send(m);
    // Checked without running an event loop: the events are raised inside send itself.
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(control->lastMouseMessage(), GetParam().messages.back());
    EXPECT_FALSE(control->busy());
}

// A press raises its click event first and then its MouseMsg; releases, moves and the middle
// button give MouseMsg alone. The second press of a double click (0x203 or 0x206) raises the
// double-click event and not another click.
INSTANTIATE_TEST_SUITE_P(
    Gestures, PennicEventOrder,
    ::testing::Values(
        EventOrderCase{
            "RightClick", {0x204, 0x205}, {"RightClick", "MouseMsg 204", "MouseMsg 205"}},
        EventOrderCase{"LeftDoubleClick",
                       {0x201, 0x202, 0x203, 0x202},
                       {"LeftClick", "MouseMsg 201", "MouseMsg 202", "LeftDblClick", "MouseMsg 203",
                        "MouseMsg 202"}},
        EventOrderCase{"RightDoubleClick",
                       {0x204, 0x205, 0x206, 0x205},
                       {"RightClick", "MouseMsg 204", "MouseMsg 205", "RightDblClick",
                        "MouseMsg 206", "MouseMsg 205"}},
        EventOrderCase{"Move", {0x200}, {"MouseMsg 200"}},
        EventOrderCase{"MiddleButton", {0x207, 0x208}, {"MouseMsg 207", "MouseMsg 208"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The messages are sent from inside the RightClick handler, so they arrive before the outer send
// has finished. While the control is busy they still raise MouseMsg but no click events, which
// keeps a host's handler from being entered again.
TEST_F(PennicTest, ClickDuringAClickHandlerRaisesOnlyMouseMsg) {
    bool busyInside = false;
    QObject::connect(control.get(), &Pennic::RightClick, [&] {
        // The host's pop-up menu is open; the user double-clicks the icon meanwhile.
        busyInside = control->busy();
        tray->send(0x201);
        tray->send(0x202);
        tray->send(0x203);
    });
    tray->send(0x204);
    EXPECT_TRUE(busyInside);
    // The nested messages come before 204 because the outer MouseMsg is raised only after the
    // RightClick handler returns.
    EXPECT_EQ(events, (std::vector<std::string>{"RightClick", "MouseMsg 201", "MouseMsg 202",
                                                "MouseMsg 203", "MouseMsg 204"}));
    // The outer MouseMsg still carries its own number, not the latest one.
    EXPECT_EQ(control->lastMouseMessage(), 0x203);

    // Once the handler has returned, clicks count again.
    events.clear();
    tray->send(0x201);
    EXPECT_EQ(events, (std::vector<std::string>{"LeftClick", "MouseMsg 201"}));
}

TEST_F(PennicTest, HandlerMayDestroyTheControl) {
    // E.g. "exit" chosen from the host's pop-up menu.
    ASSERT_EQ(control->Create(), 1);
    // The control and its backend are deleted while their own code is still on the call stack, so
    // nothing after the signal may touch them.
    QObject::connect(control.get(), &Pennic::RightClick, [&] { control.reset(); });
    // After this call the tray pointer dangles and must not be used again in this test.
    tray->send(0x204);
    EXPECT_EQ(control, nullptr);
    // No MouseMsg follows, since the control that would raise it is gone. RightClick is in the
    // list because the fixture's slot ran before the one that resets the control.
    EXPECT_EQ(events, (std::vector<std::string>{"RightClick"}));
    EXPECT_TRUE(area.icons.empty());
}

TEST_F(PennicTest, DestroyingTheControlRemovesTheIcon) {
    ASSERT_EQ(control->Create(), 1);
    ASSERT_EQ(area.icons.size(), 1u);
    // The destructor takes the icon away by itself, without a call to Destroy.
    control.reset();
    EXPECT_TRUE(area.icons.empty());
    EXPECT_TRUE(prompts.boxes.empty());

    // An explicit Destroy without an icon would show a box even with ErrorMessage off; the
    // destructor stays silent.
    make(); // and without an icon nothing is reported
    control.reset();
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(PennicTest, AShownIconKeepsTheProgramRunningWhenItsLastWindowCloses) {
    // The icon is the way back to a window hidden in the notification area:
    // closing a message box shown meanwhile must not end the program.
    const struct {
        bool created, destroyed, keptRunning;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        // Replaces the previous round's control and with it any icon left in the area, so each
        // case starts without one.
        make();
        if (c.created) {
            ASSERT_EQ(control->Create(), 1);
        }
        if (c.destroyed) {
            ASSERT_EQ(control->Destroy(), 1);
        }
        // Allocated on the heap because WA_DeleteOnClose deletes it on closing. The control is not
        // shown, so this box is the last visible window.
        auto* box = new QWidget;
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        // Queued for the event loop: the window has to close while exec is running for Qt to
        // consider quitting.
        QTimer::singleShot(0, box, &QWidget::close);
        bool stillRunning = false;
        QTimer fallback;
        fallback.setSingleShot(true);
        // Reached only when closing the window did not end the loop. It notes that and quits, so
        // exec returns in either case; otherwise exec returns earlier and the timer is destroyed
        // unfired.
        QObject::connect(&fallback, &QTimer::timeout, [&] {
            stillRunning = true;
            QCoreApplication::quit();
        });
        fallback.start(300);
        QApplication::exec();
        EXPECT_EQ(stillRunning, c.keptRunning) << c.created << c.destroyed;
    }
}

// Both controls report into one area, so this also shows that destroying one removes its own icon
// and leaves the other.
TEST_F(PennicTest, TwoControlsShowTwoIcons) {
    auto second = std::make_unique<Pennic>(std::make_unique<FakeTrayBackend>(area),
                                           std::make_unique<RecordingPrompts>(prompts));
    EXPECT_EQ(control->Create(), 1);
    EXPECT_EQ(second->Create(), 1);
    EXPECT_EQ(area.icons.size(), 2u);
    second.reset();
    EXPECT_EQ(area.icons.size(), 1u);
}

TEST_F(PennicTest, ReadsStoredPropertiesWithDefaults) {
    QSignalSpy changed(control.get(), &Pennic::propertyChanged);
    // Missing entries are set to the stored defaults, which differ from a fresh control's values:
    // the tooltip loses "(Pennic.OCX)", the icon is empty and ErrorMessage is on.
    control->ReadProperties({});
    EXPECT_EQ(control->TextToolTip(), "Pennicor");
    EXPECT_TRUE(control->Icon().isNull());
    EXPECT_TRUE(control->ErrorMessage());
    EXPECT_TRUE(control->record().icon.isNull());

    QPixmap blue(32, 32);
    blue.fill(Qt::blue);
    // The icon may be stored as a plain QPixmap, and ErrorMessage as a number.
    control->ReadProperties(
        {{"TextToolTip", QStringLiteral("Калькулятор")}, {"Icon", blue}, {"ErrorMessage", 0}});
    EXPECT_EQ(control->TextToolTip(), "Калькулятор");
    EXPECT_FALSE(control->Icon().isNull());
    EXPECT_FALSE(control->ErrorMessage());

    control->ReadProperties({{"ErrorMessage", 5}});
    EXPECT_TRUE(control->ErrorMessage()) << "any non-zero value is true";
    control->ReadProperties({{"ErrorMessage", -1}});
    EXPECT_TRUE(control->ErrorMessage());
    EXPECT_EQ(changed.count(), 0) << "reading is not a change";
}

TEST_F(PennicTest, WritesStoredPropertiesLeavingOutDefaults) {
    // Needed to reach the defaults, as a fresh control has another tooltip, its own icon and
    // ErrorMessage off, all of which would be written.
    control->ReadProperties({});
    // A default value must remove an entry left from an earlier save, not merely skip writing it;
    // otherwise the old tooltip would come back on the next read.
    QVariantMap bag{{"TextToolTip", "stale"}};
    control->WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << "all three at their defaults";

    control->setTextToolTip(QStringLiteral("Калькулятор"));
    control->setIcon(solidIcon(Qt::red));
    control->setErrorMessage(false);
    control->WriteProperties(bag);
    EXPECT_EQ(bag.size(), 3);

    // Round trip into a new control.
    make();
    control->ReadProperties(bag);
    EXPECT_EQ(control->TextToolTip(), "Калькулятор");
    EXPECT_FALSE(control->ErrorMessage());
    // Compares a pixel, so the check holds whatever form the icon took in the bag.
    EXPECT_EQ(control->Icon().pixmap(32, 32).toImage().pixelColor(5, 5), QColor(Qt::red));
}

// Hosts call members by these numbers, so changing one would break them. The order of the table is
// fixed here too, since the entries are compared by position.
TEST_F(PennicTest, PublishedMembersKeepTheirDispatchIds) {
    const std::vector<std::pair<std::string, int>> expected{
        {"TextToolTip", 0x68030002}, {"Create", 0x6003000C}, {"Modify", 0x6003000D},
        {"Destroy", 0x6003000E},     {"ShowAbout", -552},    {"Icon", 0x68030001},
        {"ErrorMessage", 0x68030000}};
    // Stops the test on a different count, before the loop indexes past the end of the table.
    ASSERT_EQ(PennicMembers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(PennicMembers[i].name, expected[i].first);
        EXPECT_EQ(PennicMembers[i].dispid, expected[i].second);
    }
    EXPECT_STREQ(PennicMembers[1].help, "Forces a complete create of a Pennicor.");
    EXPECT_STREQ(PennicMembers[3].help, "Forces a complete destroy of a Pennicor.");
}

// Without arguments, invoke calls a method or reads a property; with one argument it sets the
// property.
TEST_F(PennicTest, HostDrivesTheControlByDispatchId) {
    EXPECT_EQ(control->invoke(0x6003000C).toInt(), 1);
    EXPECT_EQ(area.icons.size(), 1u);
    // The icon is already shown, so the second Create returns 0, an ordinary valid result, unlike
    // the invalid QVariant that marks a refused call below.
    EXPECT_EQ(control->invoke(0x6003000C).toInt(), 0);
    EXPECT_EQ(control->invoke(0x6003000E).toInt(), 1);
    EXPECT_TRUE(area.icons.empty());

    control->invoke(0x68030002, {QStringLiteral("Калькулятор")});
    EXPECT_EQ(control->invoke(0x68030002).toString(), "Калькулятор");
    control->invoke(0x68030000, {true});
    EXPECT_TRUE(control->invoke(0x68030000).toBool());
    control->invoke(0x68030001, {QVariant::fromValue(solidIcon(Qt::red))});
    EXPECT_FALSE(control->invoke(0x68030001).value<QIcon>().isNull());

    EXPECT_FALSE(control->invoke(0x12345).isValid());
    EXPECT_FALSE(control->invoke(0x6003000C, {1}).isValid()) << "methods take no arguments";
    EXPECT_FALSE(control->invoke(0x68030002, {1, 2}).isValid());
    // The refused Create with an argument must not have run: it would have left an icon here.
    EXPECT_EQ(area.icons.size(), 0u);

    control->invoke(-552);
    EXPECT_EQ(prompts.modalRuns, 1);
}

TEST_F(PennicTest, HostBindsEventsByDispatchId) {
    const std::vector<std::pair<int, const char*>> ids{{1, "LeftClick"},
                                                       {2, "RightClick"},
                                                       {3, "MouseMsg"},
                                                       {4, "LeftDblClick"},
                                                       {5, "RightDblClick"}};
    for (const auto& [id, name] : ids) {
        // The signal is looked up from the class alone, so a host can resolve an event before it
        // has a control.
        const QMetaMethod signal = Pennic::eventSignal(id);
        ASSERT_TRUE(signal.isValid()) << id;
        EXPECT_EQ(signal.name(), name);
    }
    EXPECT_FALSE(Pennic::eventSignal(6).isValid());

    // The spy is attached through the looked-up signal itself, which proves that id 2 can be
    // connected and fires on a right press.
    QSignalSpy spy(control.get(), Pennic::eventSignal(2));
    tray->send(0x204);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PennicTest, AboutBoxShowsAuthorMailAndSampleHandler) {
    bool seen = false;
    // Runs inside ShowAbout, where the fake prompts call it instead of opening the dialog, so the
    // widgets are examined only here.
    prompts.onModal = [&](QDialog& about) {
        seen = true;
        EXPECT_EQ(about.objectName(), "frmAbout");
        EXPECT_EQ(about.windowTitle(), "About me:");
        EXPECT_NE(about.findChild<QLabel*>("Image1"), nullptr);
        EXPECT_NE(about.findChild<QWidget*>("Frame1"), nullptr);
        auto* first = about.findChild<QLabel*>("Label2_0");
        auto* second = about.findChild<QLabel*>("Label2_1");
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->text().isEmpty());
        EXPECT_EQ(first->text(), second->text());
        auto* mail = about.findChild<QLabel*>("LblMail");
        ASSERT_NE(mail, nullptr);
        EXPECT_TRUE(mail->text().contains('@'));

        auto* text1 = about.findChild<QWidget*>("Text1");
        ASSERT_NE(text1, nullptr);
        // Read as a property so the test need not name the class of the text widget.
        const QString sample = text1->property("plainText").toString();
        for (const char* name : {"WM_LBUTTONDBLCLK", "WM_LBUTTONDOWN", "WM_LBUTTONUP",
                                 "WM_RBUTTONDBLCLK", "WM_RBUTTONDOWN", "WM_RBUTTONUP"}) {
            EXPECT_TRUE(sample.contains(QStringLiteral("case korvel::Pennic::") + name)) << name;
            EXPECT_TRUE(sample.contains(QStringLiteral("setWindowTitle(\"%1\")").arg(name)))
                << name;
        }
        EXPECT_TRUE(sample.contains(QStringLiteral("двойной щелчок")));
    };
    control->ShowAbout();
    // A failed ASSERT in the callback leaves only the callback, and a callback that did not run
    // would check nothing, so this confirms that it was called.
    EXPECT_TRUE(seen);
}

TEST_F(PennicTest, AboutBoxMailLinkHighlightsAndOpens) {
    prompts.onModal = [&](QDialog& about) {
        auto* mail = about.findChild<QLabel*>("LblMail");
        auto* frame = about.findChild<QWidget*>("Frame1");
        ASSERT_TRUE(mail && frame);
        const auto color = [&] { return mail->palette().color(QPalette::WindowText); };
        // Sends the move straight to one widget, without touching the real pointer; sendEvent
        // returns after the event is handled, so the colour can be read at once.
        const auto move = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        };
        EXPECT_EQ(color(), QColor(Qt::black));
        move(mail);
        EXPECT_EQ(color(), QColor(Qt::blue));
        // The highlight ends when the pointer moves over the frame or, as checked next, over the
        // dialog itself.
        move(frame);
        EXPECT_EQ(color(), QColor(Qt::black));
        move(mail);
        move(&about);
        EXPECT_EQ(color(), QColor(Qt::black));

        // Opening happens on the release of the left button; no press is sent before it.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3),
                            mail->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(mail, &release);
        ASSERT_EQ(prompts.opened.size(), 1u);
        EXPECT_EQ(prompts.opened[0], QUrl("mailto:" + mail->text()));
    };
    control->ShowAbout();
}

// Qt reports a whole gesture as one reason, so each becomes a press and a release. A double click
// yields only its second press and release (0x203, 0x202), as the first click came as its own
// Trigger.
TEST(SystemTrayActivation, BecomesTheMouseMessagesOfTheGesture) {
    EXPECT_EQ(activationMessages(QSystemTrayIcon::Trigger), (QList<int>{0x201, 0x202}));
    EXPECT_EQ(activationMessages(QSystemTrayIcon::DoubleClick), (QList<int>{0x203, 0x202}));
    EXPECT_EQ(activationMessages(QSystemTrayIcon::Context), (QList<int>{0x204, 0x205}));
    EXPECT_EQ(activationMessages(QSystemTrayIcon::MiddleClick), (QList<int>{0x207, 0x208}));
    EXPECT_TRUE(activationMessages(QSystemTrayIcon::Unknown).isEmpty());
}

TEST(SystemTrayBackendTest, AStatusNotifierActivateIsTheWholeDoubleClick) {
    // With this tray kind a single Trigger yields both clicks of the double click, while a context
    // request stays one right press and release.
    EXPECT_EQ(activationMessages(QSystemTrayIcon::Trigger, TrayKind::StatusNotifier),
              (QList<int>{0x201, 0x202, 0x203, 0x202}));
    EXPECT_EQ(activationMessages(QSystemTrayIcon::Context, TrayKind::StatusNotifier),
              (QList<int>{0x204, 0x205}));
}

// Qt makes a double click of any two quick presses of the program: the press
// that closes the icon's pop-up menu and one on the icon give one too, though
// the icon never had the first.
TEST(SystemTrayBackendTest, AnXEmbedDoubleClickNeedsBothPressesOnTheIcon) {
    using R = QSystemTrayIcon::ActivationReason;
    // One activation: its reason, its time in milliseconds and the messages it must produce.
    struct Step {
        R reason;
        qint64 at;
        QList<int> messages;
    };
    const QList<int> click{0x201, 0x202}, dbl{0x203, 0x202}, none{};
    // With a limit of 400, presses at 1000 and 1200 make a double click, but 100 and 1200 are 1100
    // apart and give nothing. A double click also uses up its first press: after the one at 1100,
    // the next at 1150 gives nothing until a new press at 1300.
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        // Qt gives widgets the first press, then the second as the double click.
        {"both presses on the icon", {{R::Trigger, 1000, click}, {R::DoubleClick, 1200, dbl}}},
        {"first press closed the menu", {{R::DoubleClick, 1200, none}}},
        {"an old click before it", {{R::Trigger, 100, click}, {R::DoubleClick, 1200, none}}},
        {"one first press, one double click",
         {{R::Trigger, 1000, click},
          {R::DoubleClick, 1100, dbl},
          {R::DoubleClick, 1150, none},
          {R::Trigger, 1300, click},
          {R::DoubleClick, 1400, dbl}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, since it remembers the last press and would carry it over.
        TrayActivations a(400);
        for (const Step& s : c.steps)
            EXPECT_EQ(a.messages(s.reason, TrayKind::XEmbed, s.at), s.messages);
    }
    // A StatusNotifierItem host counts its own gestures.
    TrayActivations a(400);
    // Needs no earlier press: the very first Trigger already yields the whole double click.
    EXPECT_EQ(a.messages(R::Trigger, TrayKind::StatusNotifier, 5000),
              (QList<int>{0x201, 0x202, 0x203, 0x202}));
}

// The desktop's tray without a notification area, on any display.
class NoAreaTrayBackend : public SystemTrayBackend {
public:
    // Only this answer is replaced; the rest is the real backend, so the result does not depend on
    // the machine running the test.
    bool available() const override { return false; }
};

TEST(SystemTrayBackendTest, WithoutNotificationAreaCreateFails) {
    PromptLog prompts;
    Pennic control(std::make_unique<NoAreaTrayBackend>(),
                   std::make_unique<RecordingPrompts>(prompts));
    EXPECT_FALSE(control.AreaAvailable());
    EXPECT_EQ(control.Create(), 0);
    EXPECT_TRUE(prompts.boxes.empty());
    control.setErrorMessage(true);
    EXPECT_EQ(control.Create(), 0);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(control.Modify(), 0);
    EXPECT_EQ(control.Destroy(), 0);
    // One box each from the second Create, Modify and Destroy; the first Create failed quietly
    // with ErrorMessage off.
    EXPECT_EQ(prompts.boxes.size(), 3u);
}

} // namespace
} // namespace korvel

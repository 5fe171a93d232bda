// The main window's outer size under a window manager's frame: what the settings
// apply and what closing stores are the same outer rectangle, whenever the frame
// becomes known.
#include "window_fixture.h"

#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QMoveEvent>
#include <QTimer>
#include <tuple>

namespace korvel::testing {
namespace {

// Openbox's frame: 1 pixel at the sides, a 20-pixel title bar, a 5-pixel handle.
const QMargins Openbox(1, 20, 1, 5);

class WindowFrame : public WindowTest {
protected:
    // A main window whose window manager draws `frame`, known from the start
    // or only once the window is mapped (as X11 tells it).
    MainWindow& framedWindow(const SettingsRecord& settings, bool frameKnownBeforeMapping) {
        program->settings = settings;
        form = std::make_unique<MainWindow>(*program);
        settingsTimer(*form)->stop();
        autosaveTimer(*form)->stop();
        clockTimer(*form)->stop();
        mapped = frameKnownBeforeMapping;
        form->setFrameSource([this] { return mapped ? frame : QMargins(); });
        form->applySettingsNow();
        return *form;
    }
    // The window manager has reparented the window: Qt learns the frame with
    // the move that follows.
    void windowManagerMaps() {
        mapped = true;
        QMoveEvent move(form->pos(), form->pos());
        QCoreApplication::sendEvent(form.get(), &move);
    }
    // Closing as the user does: Yes to leaving, No to saving the results pane.
    void closeWindow() {
        fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::No};
        form->close();
        ASSERT_FALSE(form->isVisible());
        form.reset();
    }
    // One run of the program on the file's record: start, map, close.
    QByteArray run() {
        program = std::make_unique<Program>(fake.platform(), Regional::russian(), folder);
        framedWindow(readSettings(folder), false);
        windowManagerMaps();
        closeWindow();
        return fileBytes(QStringLiteral("options.calc"));
    }

    static SettingsRecord geometrySettings(bool centred) {
        SettingsRecord s = usableSettings();
        s.SaveGeometry = toFlag(true);
        s.CenterWindow = toFlag(centred);
        s.WindowLeft = 120 * 15;
        s.WindowTop = 90 * 15;
        return s; // 600 x 400 pixels
    }

    QMargins frame = Openbox;
    bool mapped = false;
};

TEST_F(WindowFrame, TheSettingsSizeIsTheOuterSizeWheneverTheFrameBecomesKnown) {
    for (const bool knownBefore : {true, false}) {
        SCOPED_TRACE(knownBefore);
        MainWindow& w = framedWindow(geometrySettings(false), knownBefore);
        if (!knownBefore)
            windowManagerMaps();
        EXPECT_EQ(w.size(), QSize(598, 375));
        EXPECT_EQ(w.outerSize(), QSize(600, 400));
        EXPECT_EQ(w.pos(), QPoint(120, 90));
        form.reset();
    }
}

TEST_F(WindowFrame, StartAndCloseLeaveTheRecordByteForByte) {
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred);
        writeSettings(folder, geometrySettings(centred));
        const QByteArray first = run();
        ASSERT_EQ(first.size(), SettingsRecordSize);
        const SettingsRecord r = decodeSettings(first);
        EXPECT_EQ(r.WindowWidth, 600 * 15);
        EXPECT_EQ(r.WindowHeight, 400 * 15);
        if (!centred) {
            EXPECT_EQ(r.WindowLeft, 120 * 15);
            EXPECT_EQ(r.WindowTop, 90 * 15);
        }
        EXPECT_EQ(run(), first);
        EXPECT_EQ(run(), first);
    }
}

TEST_F(WindowFrame, WithoutAWindowManagerOuterIsInner) {
    frame = QMargins();
    writeSettings(folder, geometrySettings(false));
    const QByteArray first = run();
    EXPECT_EQ(decodeSettings(first).WindowWidth, 600 * 15);
    EXPECT_EQ(decodeSettings(first).WindowHeight, 400 * 15);
    EXPECT_EQ(run(), first);
}

TEST_F(WindowFrame, ASizeTheUserChoseIsNotUndoneByALateFrame) {
    MainWindow& w = framedWindow(geometrySettings(false), false);
    w.resize(700, 500);
    windowManagerMaps();
    EXPECT_EQ(w.size(), QSize(700, 500));
    EXPECT_EQ(w.outerSize(), QSize(702, 525));
}

TEST_F(WindowFrame, TheMinimumSnapCountsTheFrame) {
    MainWindow& w = framedWindow(geometrySettings(false), true);
    w.resize(100, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.outerSize() == QSize(326, 196); }, 5000));
    EXPECT_EQ(w.size(), QSize(324, 171)); // 4890 x 2940 twips outside
    EXPECT_TRUE(w.fixedBorder());
}

// What openbox draws around the window as its state changes: no resize handle
// around a fixed border, only the title bar around a maximized window, nothing
// around a hidden one. Like X11 it redraws a moment after the change, and no
// event tells the window.
QMargins openboxFrameFor(const QWidget& w) {
    if (!w.isVisible())
        return {};
    if (w.isMaximized())
        return QMargins(0, 20, 0, 0);
    if (w.minimumSize() == w.maximumSize())
        return QMargins(1, 20, 1, 1);
    return Openbox;
}

class RedrawnFrame : public WindowFrame {
protected:
    void SetUp() override {
        WindowFrame::SetUp();
        QObject::connect(&windowManager, &QTimer::timeout, [this] {
            if (form)
                frame = openboxFrameFor(*form);
        });
        windowManager.start(5);
    }
    // The frame redrawn for the window's present state, and the window settled.
    bool settled(const QSize& outer) {
        return QTest::qWaitFor(
                   [&] { return frame == openboxFrameFor(*form) && form->outerSize() == outer; },
                   3000) &&
               (QTest::qWait(100), form->outerSize() == outer);
    }
    // The stored left, top, width and height, in twips.
    std::tuple<int, int, int, int> storedGeometry() const {
        const SettingsRecord r = decodeSettings(fileBytes(QStringLiteral("options.calc")));
        return {r.WindowLeft, r.WindowTop, r.WindowWidth, r.WindowHeight};
    }
    static constexpr std::tuple<int, int, int, int> Stored600x400At120x90{1800, 1350, 9000, 6000};

    QTimer windowManager;
};

TEST_F(RedrawnFrame, TheOuterSizeIsExactWithTheFixedBorderAndAfterIt) {
    MainWindow& w = framedWindow(geometrySettings(false), true);
    w.resize(100, 100);
    EXPECT_TRUE(settled(QSize(326, 196))) << w.outerSize().width() << "x" << w.outerSize().height();
    EXPECT_TRUE(w.fixedBorder());
    EXPECT_EQ(frame, QMargins(1, 20, 1, 1));
    // The settings apply again: the draggable border, its handle, and 600 x 400.
    w.applySettingsNow();
    EXPECT_TRUE(settled(QSize(600, 400))) << w.outerSize().width() << "x" << w.outerSize().height();
    EXPECT_FALSE(w.fixedBorder());
}

TEST_F(RedrawnFrame, MaximizedClosesLeaveTheRecordByteForByte) {
    writeSettings(folder, geometrySettings(false));
    QByteArray first;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        program = std::make_unique<Program>(fake.platform(), Regional::russian(), folder);
        MainWindow& w = framedWindow(readSettings(folder), false);
        windowManagerMaps();
        ASSERT_TRUE(settled(QSize(600, 400)));
        w.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized() && frame.left() == 0; }, 3000));
        closeWindow();
        EXPECT_EQ(storedGeometry(), Stored600x400At120x90);
        const QByteArray bytes = fileBytes(QStringLiteral("options.calc"));
        if (cycle == 0)
            first = bytes;
        EXPECT_TRUE(bytes == first);
    }
}

TEST_F(RedrawnFrame, ClosingHiddenAfterAMaximizeStoresTheNormalRectangle) {
    MainWindow& w = framedWindow(geometrySettings(false), true);
    ASSERT_TRUE(settled(QSize(600, 400)));
    // As the notification area leaves it after "Максимизировать окно" and another
    // minimize: maximized, minimized, hidden.
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 3000));
    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    w.hide();
    QTest::qWait(50);
    closeWindow();
    EXPECT_EQ(storedGeometry(), Stored600x400At120x90);
}

} // namespace
} // namespace korvel::testing

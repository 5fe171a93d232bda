// The main window's outer size under a window manager's frame: what the settings
// apply and what closing stores are the same outer rectangle, whenever the frame
// becomes known.
#include "window_fixture.h"

#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QMoveEvent>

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
        s.SaveGeometry = True;
        s.CenterWindow = centred ? True : False;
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

} // namespace
} // namespace korvel::testing

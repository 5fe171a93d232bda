// Ways back to the main window while the program's event loop runs: the settings
// dialog after the settings failure path, and the About window opened from the
// tray pop-up. Nothing may end the program or leave it with nothing to click.
#include "window_fixture.h"

#include "reference/ui/about_window.h"
#include "settings/ui/settings_dialog.h"
#include "window/ui/program_windows.h"

#include <QPushButton>

namespace korvel::testing {
namespace {

class ReturningWindows : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        windows = std::make_unique<ProgramWindows>(*program, [this] { ++ends; });
    }
    void TearDown() override {
        windows.reset();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<SettingsDialog*>(top))
                delete top;
    }

    static SettingsDialog* openSettingsDialog() { return visibleWindow<SettingsDialog>(); }

    // Runs the application's own event loop, as main() does, until `done` holds
    // (true) or the loop ends by itself (false: the program would have ended).
    bool runUntil(std::function<bool()> step) {
        bool reached = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (step()) {
                reached = true;
                QCoreApplication::exit(0);
            }
        });
        poll.start(20);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        QApplication::exec();
        return reached;
    }

    std::unique_ptr<ProgramWindows> windows;
    int ends = 0;
};

TEST_F(ReturningWindows, AfterTheSettingsFailureEitherButtonOpensANewMainWindow) {
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    for (const char* button : {"Command1", "Command2"}) {
        SCOPED_TRACE(button);
        SettingsRecord bad = usableSettings(); // saved before: "Отмена" also returns
        bad.PaneFontSize = 0;
        writeSettings(folder, bad);
        program->SkipExitQuestions = false;
        whenModal([](QWidget* splash) { QTest::mouseClick(splash, Qt::LeftButton); });
        windows->start(QString());
        QPointer<MainWindow> failed = windows->mainWindow();
        ASSERT_NE(failed, nullptr);

        bool pressed = false;
        const bool back = runUntil([&] {
            if (!pressed) {
                if (failed || !openSettingsDialog())
                    return false;
                // "Отмена" keeps the record: what failed must have gone meanwhile
                // (here the font size), or the new window fails again.
                if (std::string(button) == "Command2")
                    program->settings.PaneFontSize = 8;
                openSettingsDialog()->findChild<QPushButton*>(QLatin1String(button))->click();
                pressed = true;
            }
            MainWindow* next = windows->mainWindow();
            return next && next->isVisible();
        });
        EXPECT_TRUE(pressed);
        EXPECT_TRUE(back) << "the program ended instead of showing a new main window";
        EXPECT_EQ(ends, 0);
        if (MainWindow* next = windows->mainWindow()) {
            EXPECT_NE(next, failed.data());
            EXPECT_EQ(mainPane(*next)->font().pointSize(), 8);
            next->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReturningWindows, ClosingTheAboutWindowOpenedFromTheTrayShowsTheMainWindowNormal) {
    program->settings = usableSettings();
    windows->showMainWindow();
    MainWindow* main = windows->mainWindow();
    ASSERT_NE(main, nullptr);
    settingsTimer(*main)->stop();
    main->applySettingsNow();
    // As the notification area leaves it: minimized and hidden.
    main->setWindowState(Qt::WindowMinimized);
    main->hide();
    action(main, "mnupophelp")->trigger();
    AboutWindow* about = visibleWindow<AboutWindow>();
    ASSERT_NE(about, nullptr);
    about->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->isMinimized());
    program->SkipExitQuestions = true;
    main->close();
}

} // namespace
} // namespace korvel::testing

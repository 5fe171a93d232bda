// The main window's menus reach the reference and About windows through the
// program's windows: the check mark, restoring, minimising and closing, and
// the main window hidden while the About window is open.
#include "common/main_window_controls.h"
#include "common/usable_settings.h"
#include "fakes/fake_platform.h"
#include "reference/ui/about_window.h"
#include "reference/ui/reference_window.h"
#include "services/cdlgex.h"
#include "text/regional.h"
#include "window/ui/program_windows.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

// Triggers the main window's menu items by object name and judges the outcome from the
// application's top-level widgets and the menu's check mark. The fixture builds the program on a
// fake platform, then the program's windows, then shows the main window; the tests reach the
// reference and About windows only through these. After a window is closed, settle() has to run
// before window() is asked again, because the closed window is deleted later.
class WiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        program = std::make_unique<Program>(fake.platform(), Regional::russian(), home.path());
        program->dialogs().CancelError = true;
        windows = std::make_unique<ProgramWindows>(*program, [] {});
        program->settings = usableSettings();
        windows->showMainWindow();
        main = windows->mainWindow();
        ASSERT_NE(main, nullptr);
        // The timers are stopped before the first wait for events, so no tick can change settings
        // or windows while a test runs the event loop.
        settingsTimer(*main)->stop();
        autosaveTimer(*main)->stop();
        clockTimer(*main)->stop();
        main->applySettingsNow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    // The windows were built on a reference to the program, so they go first.
    void TearDown() override {
        windows.reset();
        program.reset();
    }

    // ASSERT_NE leaves only this helper: if the item is missing, the failure is recorded and the
    // calling test carries on.
    void trigger(const char* name) {
        auto* a = main->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    bool checked() const { return menuItem(*main, "mnusprav")->isChecked(); }
    // A hidden window counts as absent, while a minimised one is still found. The result is also
    // null when the name matches but the type does not.
    template <class W> static W* window(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && !w->isHidden())
                return qobject_cast<W*>(w);
        return nullptr;
    }
    static void settle() {
        // processEvents() alone need not carry out deleteLater() requests, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    FakePlatform fake;
    QTemporaryDir home;
    std::unique_ptr<Program> program;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow* main = nullptr;
};

TEST_F(WiringTest, AdditionalMaterialOpensTheReferenceWindowAndChecksTheItem) {
    trigger("mnudopmaterial");
    ReferenceWindow* f = window<ReferenceWindow>("Form3");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(checked());
    trigger("mnudopmaterial");
    EXPECT_EQ(window<ReferenceWindow>("Form3"), f);

    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("Image1_2")), Qt::LeftButton);
    settle();
    EXPECT_EQ(window<ReferenceWindow>("Form3"), nullptr);
    EXPECT_FALSE(checked());
}

TEST_F(WiringTest, ReferenceMaterialRestoresOnlyAnOpenWindow) {
    trigger("mnusprav");
    // Triggering toggled the item on, so the unchecked state below shows that it was set back when
    // no window was open.
    EXPECT_EQ(window<ReferenceWindow>("Form3"), nullptr);
    EXPECT_FALSE(checked());

    trigger("mnudopmaterial");
    ReferenceWindow* f = window<ReferenceWindow>("Form3");
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("Image1_3")), Qt::LeftButton);
    ASSERT_TRUE(f->isMinimized());
    // Triggering a checkable item toggles it first, as a click on it would.
    menuItem(*main, "mnusprav")->setChecked(true);
    menuItem(*main, "mnusprav")->trigger();
    EXPECT_FALSE(f->isMinimized());
}

TEST_F(WiringTest, MinimisingOrClosingTheMainWindowClosesTheReferenceWindow) {
    trigger("mnudopmaterial");
    ASSERT_NE(window<ReferenceWindow>("Form3"), nullptr);
    main->showMinimized();
    // The main window has to see its change of state first; settle() sends the pending deletes
    // before it processes events.
    QApplication::processEvents();
    settle();
    EXPECT_EQ(window<ReferenceWindow>("Form3"), nullptr);
    EXPECT_FALSE(checked());

    main->showNormal();
    trigger("mnudopmaterial");
    ASSERT_NE(window<ReferenceWindow>("Form3"), nullptr);
    program->SkipExitQuestions = true;
    main->close();
    settle();
    EXPECT_EQ(window<ReferenceWindow>("Form3"), nullptr);
}

TEST_F(WiringTest, AboutHidesTheMainWindowUntilItCloses) {
    trigger("mnuabout");
    AboutWindow* a = window<AboutWindow>("frmAbout");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(main->isHidden());
    QTest::keyClick(a, Qt::Key_Escape);
    settle();
    EXPECT_EQ(window<AboutWindow>("frmAbout"), nullptr);
    // The same main window comes back: it was hidden, not destroyed.
    EXPECT_FALSE(main->isHidden());
}

TEST_F(WiringTest, TrayHelpShowsTheAboutWindow) {
    trigger("mnupophelp");
    EXPECT_NE(window<AboutWindow>("frmAbout"), nullptr);
}

} // namespace
} // namespace korvel::testing

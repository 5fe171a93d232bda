// The start routine: the settings dialog alone on a first start or when the
// command line names the settings file, otherwise the splash and the main window.
#include "window_fixture.h"

#include "settings/ui/settings_dialog.h"
#include "window/ui/program_windows.h"
#include "window/ui/splash_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace korvel::testing {
namespace {

class StartRoutine : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        windows = std::make_unique<ProgramWindows>(*program, [this] { ++ends; });
    }
    void TearDown() override { windows.reset(); }

    void writeSettings(const SettingsRecord& record) { korvel::writeSettings(folder, record); }
    // What the start routine showed modally, and the button pressed to leave it.
    void pressInModal(const char* button, QString* seen) {
        whenModal([button, seen](QWidget* w) {
            *seen = w->objectName();
            auto* b = w->findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(b, nullptr) << button;
            b->click();
            // A dialog that stayed open after ending the program is closed here.
            if (w->isVisible())
                w->hide();
        });
    }
    void clickSplash(QString* seen, QString* version = nullptr) {
        whenModal([seen, version](QWidget* w) {
            *seen = w->objectName();
            if (version)
                *version = w->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
        });
    }

    std::unique_ptr<ProgramWindows> windows;
    int ends = 0;
};

TEST_F(StartRoutine, WithoutSettingsFileOnlyTheDialogOpensAndCancelEnds) {
    QString seen;
    pressInModal("Command2", &seen);
    windows->start(QString());
    EXPECT_EQ(seen, QStringLiteral("Form2"));
    // The file is created empty and stays empty.
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("options.calc"))));
    EXPECT_EQ(fileBytes(QStringLiteral("options.calc")).size(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(windows->ended());
    EXPECT_EQ(windows->mainWindow(), nullptr);
    EXPECT_FALSE(windows->windowsLeft());
    EXPECT_EQ(program->dialogs().flags, 532496);
    EXPECT_TRUE(program->dialogs().CancelError);
}

TEST_F(StartRoutine, ASettingsFileNeverSavedByTheDialogAlsoOpensOnlyTheDialog) {
    SettingsRecord unsaved = usableSettings();
    unsaved.SavedMark = 0;
    writeSettings(unsaved);
    const QByteArray before = fileBytes(QStringLiteral("options.calc"));
    QString seen;
    pressInModal("Command2", &seen);
    windows->start(QString());
    EXPECT_EQ(seen, QStringLiteral("Form2"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(windows->mainWindow(), nullptr);
    // "Отмена" writes nothing.
    EXPECT_EQ(fileBytes(QStringLiteral("options.calc")), before);
}

TEST_F(StartRoutine, WithoutSettingsFileSaveCreatesTheMainWindow) {
    QString seen;
    pressInModal("Command1", &seen);
    windows->start(QString());
    EXPECT_EQ(seen, QStringLiteral("Form2"));
    EXPECT_EQ(fileBytes(QStringLiteral("options.calc")).size(), 362);
    ASSERT_NE(windows->mainWindow(), nullptr);
    EXPECT_TRUE(windows->windowsLeft());
    MainWindow* main = windows->mainWindow();
    // Hidden until its settings application, then shown with the saved settings.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->isVisible(); }, 2000));
    EXPECT_EQ(mainPane(*main)->font().pointSize(), 8); // a fresh dialog saves size 8
    EXPECT_EQ(ends, 0);
}

TEST_F(StartRoutine, SavedSettingsShowTheSplashThenTheHiddenMainWindow) {
    writeSettings(usableSettings());
    QString seen, version;
    clickSplash(&seen, &version);
    windows->start(QString());
    EXPECT_EQ(seen, QStringLiteral("frmSplash"));
    EXPECT_EQ(version, QStringLiteral("Version 1.9.9"));
    MainWindow* main = windows->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->isVisible(); }, 2000));
    EXPECT_EQ(main->frontPane(), Pane::Results);
    EXPECT_TRUE(main->resultsText().startsWith(QStringLiteral("05.03.2004  .  14:07:31")));
}

TEST_F(StartRoutine, TheQuotedPathOfTheSettingsFileOpensOnlyTheDialog) {
    writeSettings(usableSettings());
    const QString quoted =
        QLatin1Char('"') + QDir(folder).filePath(QStringLiteral("options.calc")) + QLatin1Char('"');
    QString seen;
    pressInModal("Command2", &seen);
    windows->start(quoted);
    EXPECT_EQ(seen, QStringLiteral("Form2"));
    // Saved before: "Отмена" shows a main window instead of ending.
    EXPECT_EQ(ends, 0);
    ASSERT_NE(windows->mainWindow(), nullptr);
}

TEST_F(StartRoutine, TheUnquotedPathStartsNormally) {
    writeSettings(usableSettings());
    QString seen;
    clickSplash(&seen);
    windows->start(QDir(folder).filePath(QStringLiteral("options.calc")));
    EXPECT_EQ(seen, QStringLiteral("frmSplash"));
}

TEST_F(StartRoutine, AFailureIsLoggedUnderSubMainAndNoWindowOpens) {
    // A folder where the settings file should be cannot be read as a record.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("options.calc")));
    windows->start(QString());
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fileBytes(QStringLiteral("error.txt")).contains("Sub Main"));
    EXPECT_EQ(windows->mainWindow(), nullptr);
    EXPECT_FALSE(windows->windowsLeft());
}

TEST_F(StartRoutine, TheSettingsFailurePathReplacesTheMainWindow) {
    SettingsRecord bad = usableSettings();
    bad.PaneFontSize = 0;
    bad.SaveGeometry = toFlag(true);
    writeSettings(bad);
    QString seen;
    clickSplash(&seen);
    windows->start(QString());
    QPointer<MainWindow> first = windows->mainWindow();
    ASSERT_NE(first, nullptr);
    // The application fails: the window closes without questions, the dialog opens.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    EXPECT_TRUE(program->SkipExitQuestions);
    SettingsDialog* dialog = visibleWindow<SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    // Saving makes a new main window whose application now succeeds.
    dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    MainWindow* second = windows->mainWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->isVisible(); }, 2000));
    EXPECT_EQ(mainPane(*second)->font().pointSize(), 8);
    // Skipping the questions was for the window that closed: this one asks, and
    // stores its geometry, as any window does.
    EXPECT_FALSE(program->SkipExitQuestions);
    second->setOuterSize(QSize(700, 450));
    fake.prompts.messageAnswers = {MsgResult::No};
    second->close();
    ASSERT_EQ(fake.prompts.messages().size(), 2u);
    EXPECT_EQ(fake.prompts.messages()[1].text,
              QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_TRUE(second->isVisible());
    const SettingsRecord stored = decodeSettings(fileBytes(QStringLiteral("options.calc")));
    EXPECT_EQ(stored.WindowWidth, 700 * 15);
    EXPECT_EQ(stored.WindowHeight, 450 * 15);
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::No};
    second->close();
    EXPECT_FALSE(second->isVisible());
}

TEST(Splash, AClickClosesItAndItsNoticeBlinks) {
    SplashWindow splash;
    splash.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isVisible(); }, 5000));
    auto* notice = splash.findChild<QLabel*>(QStringLiteral("Label1"));
    auto* blink = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(blink, nullptr);
    const QColor first = notice->palette().color(QPalette::WindowText);
    EXPECT_EQ(first, QColor(Qt::black));
    EXPECT_EQ(notice->text(), QStringLiteral("Click to unload"));
    EXPECT_EQ(blink->interval(), 500);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return notice->palette().color(QPalette::WindowText) == QColor(Qt::red); }, 1500))
        << "waited for the notice's palette().color(QPalette::WindowText)";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return notice->palette().color(QPalette::WindowText) == QColor(Qt::black); }, 1500))
        << "waited for the notice's palette().color(QPalette::WindowText)";
    // Other keys and close requests leave it open (Enter, Space and Esc close it:
    // tests/accessibility).
    QTest::keyClick(&splash, Qt::Key_A);
    QTest::keyClick(&splash, Qt::Key_F4, Qt::AltModifier);
    splash.close();
    EXPECT_TRUE(splash.isVisible());
    // A click on a label closes it as well as one on the window.
    QTest::mouseClick(splash.findChild<QLabel*>(QStringLiteral("lblProductName")), Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("lblProductName"))->text(),
              QStringLiteral("Korvel"));
}

} // namespace
} // namespace korvel::testing

// The settings round trip through the running program: Ctrl+F6 in the main
// window opens the dialog, "Сохранить" stores the record in options.calc, and
// the main window's panes take the new font size and colour.
#include "common/usable_settings.h"
#include "common/when_modal.h"
#include "fakes/fake_platform.h"
#include "program/program.h"
#include "services/cdlgex.h"
#include "settings/settings_file.h"
#include "settings/ui/settings_dialog.h"
#include "text/regional.h"
#include "window/ui/main_window.h"
#include "window/ui/program_windows.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

TEST(SettingsRoundTrip, CtrlF6ThenSaveRestylesThePanesAndWritesOptionsCalc) {
    FakePlatform fake;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Program program(fake.platform(), Regional::russian(), home.path());
    program.dialogs().CancelError = true;
    ProgramWindows windows(program, [] {});
    program.settings = usableSettings();
    program.settings.PaneFontSize = 10;
    program.settings.Style3D = toFlag(true);
    windows.showMainWindow();
    MainWindow* main = windows.mainWindow();
    ASSERT_NE(main, nullptr);
    // The first settings application shows the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    auto* pane = main->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->font().pointSize(), 10);
    ASSERT_FALSE(QFile::exists(home.filePath(QStringLiteral("options.calc"))));

    // The user picks size 14 and the flat style, then "Сохранить".
    whenModal<SettingsDialog>([](SettingsDialog* dialog) {
        auto* size = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
        size->setEditText(QStringLiteral("14"));
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("Option1")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    QTest::keyClick(main, Qt::Key_F6, Qt::ControlModifier);

    // The panes follow once the main window applies the record again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->font().pointSize() == 14; }, 5000))
        << pane->font().pointSize();
    EXPECT_EQ(pane->frameShape(), QFrame::NoFrame); // "Flat"
    EXPECT_TRUE(main->isVisible());

    // options.calc holds what the dialog stored, byte for byte where it counts.
    QFile file(home.filePath(QStringLiteral("options.calc")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 358);
    EXPECT_EQ(static_cast<unsigned char>(bytes[358]), 14u);  // font size
    EXPECT_EQ(static_cast<unsigned char>(bytes[353]), 123u); // saved by the dialog
    EXPECT_EQ(bytes[349], '\0');                             // Style3D off, low byte
    EXPECT_EQ(bytes[350], '\0');
    const SettingsRecord stored = readSettings(home.path());
    EXPECT_EQ(stored.PaneFontSize, 14);
    EXPECT_EQ(stored.Style3D, toFlag(false));
    EXPECT_EQ(stored.PaneBackColor, program.settings.PaneBackColor);
    EXPECT_EQ(stored.PaneTextColor, program.settings.PaneTextColor);
}

} // namespace
} // namespace korvel::testing

// Shell services, the printer and folder dialogs, beeps and the error message.
#include "fakes/fake_platform.h"
#include "services/cdlgex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::testing::FakePlatform;

namespace {

// Checks the CdlgEx services that go beyond the file, colour and font dialogs: links and mail,
// shutdown, help, beeps, folder and printer dialogs, and error reporting. The fixture joins a fake
// platform to a CdlgEx built on it; a test sets properties, calls one service and reads what the
// fake shell, dialogs or prompts recorded. Switching the fake shell to unavailable shows which
// services tell the user and which stay silent. The error test builds its own objects, because it
// needs a real folder for the log.
struct ShellServices : ::testing::Test {
    FakePlatform fake;
    CdlgEx dlg{fake.platform(), "/opt/korvel"};
};

} // namespace

TEST_F(ShellServices, UrlAndMailOpenThroughTheShell) {
    dlg.Url = "http://example.org/korvel";
    dlg.Mail = "author@example.org";
    dlg.ShowUrl();
    dlg.ShowMail();
    ASSERT_EQ(fake.shell.opened.size(), 2u);
    EXPECT_EQ(fake.shell.opened[0], "http://example.org/korvel");
    // The space after the colon is part of the text handed to the shell.
    EXPECT_EQ(fake.shell.opened[1], "mailto: author@example.org");
    fake.shell.available = false; // no browser: nothing reported
    dlg.ShowUrl();
    EXPECT_TRUE(fake.prompts.shown.empty());
}

TEST_F(ShellServices, ShutDownOpensTheDesktopDialogOrSaysItIsMissing) {
    dlg.ShowShutDown();
    EXPECT_EQ(fake.shell.shutDownRequests, 1);
    EXPECT_TRUE(fake.prompts.shown.empty());

    fake.shell.available = false;
    dlg.ShowShutDown();
    // The request is made first and the message follows only when it fails, so the second call is
    // counted too.
    EXPECT_EQ(fake.shell.shutDownRequests, 2);
    ASSERT_EQ(fake.prompts.shown.size(), 1u);
    EXPECT_TRUE(fake.prompts.shown[0].text.startsWith("Окно завершения работы не найдено"));
    EXPECT_EQ(fake.prompts.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(fake.prompts.shown[0].caption, ProgramTitle);
}

TEST_F(ShellServices, FormatNeverFormatsAndReportsTheServiceUnavailable) {
    // The result is -1 whatever the arguments are, and the shell is not asked to open anything.
    EXPECT_EQ(dlg.ShowFormat(0, 0, 0), -1);
    EXPECT_EQ(dlg.ShowFormat(2, 1440, 1), -1);
    EXPECT_TRUE(fake.shell.opened.empty());
}

TEST_F(ShellServices, FindFilesBeepsAndSounds) {
    dlg.ShowFindFiles();
    dlg.MsgBeep(240);
    dlg.MsgBeep(64);
    dlg.Sound(440, 200);
    EXPECT_EQ(fake.shell.findFilesRequests, 1);
    // The codes reach the shell unchanged and in the order of the calls.
    EXPECT_EQ(fake.shell.beeps, (std::vector<std::uint32_t>{240, 64}));
    ASSERT_EQ(fake.shell.sounds.size(), 1u);
    EXPECT_EQ(fake.shell.sounds[0], std::make_pair(440, 200));
}

TEST_F(ShellServices, HelpSetsItsKeyAndOpensTheHelpFile) {
    dlg.ShowHelp();
    // HelpKey is set even when HelpFile is empty; only the opening depends on the file.
    EXPECT_EQ(dlg.HelpKey, 257);
    EXPECT_TRUE(fake.shell.opened.empty());
    dlg.HelpFile = "/opt/korvel/help.html";
    dlg.ShowHelp();
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    // The plain path is turned into a file URL before it goes to the shell.
    EXPECT_EQ(fake.shell.opened[0], "file:///opt/korvel/help.html");
}

TEST_F(ShellServices, FolderSetsInitDirReturnsEmptyAndNeverSetsCancel) {
    dlg.CancelError = true;
    dlg.DialogPrompt = "Выберите папку";
    dlg.InitDir = "/before";
    fake.dialogs.folderAnswers.push_back(QString("/chosen"));
    // The chosen folder comes back through InitDir; the return value is empty after a choice as
    // well as after a cancel.
    EXPECT_EQ(dlg.ShowFolder("/top"), QString());
    EXPECT_EQ(dlg.InitDir, "/chosen");
    ASSERT_EQ(fake.dialogs.folderRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.folderRequests[0].prompt, "Выберите папку");
    EXPECT_EQ(fake.dialogs.folderRequests[0].root, "/top");

    // CancelError is still on, yet the cancelled call must end with Cancel false, unlike the file,
    // colour, font and printer dialogs.
    dlg.Cancel = true;
    EXPECT_EQ(dlg.ShowFolder("/top"), QString()); // cancelled
    EXPECT_EQ(dlg.InitDir, "/chosen");
    EXPECT_FALSE(dlg.Cancel);
}

TEST_F(ShellServices, PrinterDialogFollowsTheCancelConvention) {
    QWidget owner;
    dlg.owner = &owner;
    for (bool cancelError : {false, true}) {
        dlg.CancelError = cancelError;
        // A standing answer rather than a queue, so it is set before each call.
        fake.dialogs.printerAnswer = false;
        dlg.ShowPrinter();
        EXPECT_EQ(dlg.Cancel, cancelError);
        fake.dialogs.printerAnswer = true;
        dlg.ShowPrinter();
        // In the second pass the call before left Cancel true, so this also shows that an accepted
        // dialog clears it.
        EXPECT_FALSE(dlg.Cancel);
    }
    // Two passes with two calls each.
    ASSERT_EQ(fake.dialogs.printerOwners.size(), 4u);
    EXPECT_EQ(fake.dialogs.printerOwners[0], &owner);
}

// Other tests rely on these defaults when they leave a property unset, such as the file request
// without a filter.
TEST_F(ShellServices, NewInstanceStartsEmpty) {
    EXPECT_FALSE(dlg.Cancel);
    EXPECT_FALSE(dlg.CancelError);
    EXPECT_EQ(dlg.owner, nullptr);
    EXPECT_EQ(dlg.flags, 0);
    EXPECT_TRUE(dlg.FileName.isEmpty());
    EXPECT_TRUE(dlg.FontName.isEmpty());
    EXPECT_EQ(dlg.FontSize, 0);
    EXPECT_EQ(dlg.FilterIndex, 0);
    EXPECT_EQ(dlg.RGBResult, 0u);
}

TEST(CdlgExErrors, WriteerrorShowsTheMessageThenLogsInTheProgramFolder) {
    QTemporaryDir dir;
    FakePlatform fake;
    CdlgEx dlg(fake.platform(), dir.path());
    // The clock jumps while the message box is open. The log line must carry the later time, which
    // proves that the time is read after the box closes and not when writeerror is called.
    fake.prompts.onShow = [&](const korvel::testing::ShownBox&) {
        fake.clock.current = QDateTime(QDate(2004, 3, 5), QTime(14, 7, 31)); // closed at this time
    };
    fake.clock.current = QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0));
    dlg.writeerror(32755, "Cancel was selected", "mnuopen_Click");
    // The number -1 is shown as words in the box but stays a number in the log.
    dlg.writeerror(-1, "Ошибка при загрузке настроек", "form1.Timer1_timer");

    ASSERT_EQ(fake.prompts.shown.size(), 2u);
    EXPECT_EQ(fake.prompts.shown[0].text, "Error: 32755\r\nCancel was selected");
    EXPECT_EQ(fake.prompts.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(fake.prompts.shown[0].caption, ProgramTitle);
    EXPECT_EQ(fake.prompts.shown[1].text,
              "Error: Unknown number (Non standard)\r\nОшибка при загрузке настроек");

    QFile log(QDir(dir.path()).filePath("error.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The date is written day first, two spaces part the fields, and the entry ends with a
    // carriage return and line feed.
    EXPECT_TRUE(
        bytes.startsWith("05.03.2004  14:07:31  mnuopen_Click  32755 . Cancel was selected\r\n"))
        << bytes.toStdString();
    // The log pads numbers to five digits with the sign in front, so -1 becomes -00001 while 32755
    // keeps its form.
    EXPECT_TRUE(bytes.contains("form1.Timer1_timer  -00001 . "));
}

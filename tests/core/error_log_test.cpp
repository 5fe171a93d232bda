/*
 * Checks how an error is shown and logged: the pure functions that build the box text and the log
 * line come first, then writeerror, which shows the box and afterwards appends the line to
 * error.txt in the given folder. Fake prompts record the boxes and a fake clock supplies the time,
 * so texts and log bytes can be compared exactly. Each test that writes a log has its own
 * temporary folder. A log that cannot be written must not disturb the caller.
 */
#include "core_files.h"
#include "fakes/fake_platform.h"
#include "qstring_print.h"
#include "services/error_log.h"
#include "services/failure.h"
#include "text/ansi_codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace korvel {
namespace {

using testing::fileBytes;

// The number -1 alone is replaced by words; other negative numbers, such as -5, are printed as
// they are. The line break stays even when the description is empty.
TEST(ErrorLogTest, MessageTexts) {
    const struct {
        int number;
        QString name;
        QString text;
    } cases[] = {
        {-1, QStringLiteral("Ошибка при загрузке настроек"),
         QStringLiteral("Error: Unknown number (Non standard)\r\nОшибка при загрузке настроек")},
        {5, QStringLiteral("Invalid procedure call or argument"),
         QStringLiteral("Error: 5\r\nInvalid procedure call or argument")},
        {-5, QStringLiteral("x"), QStringLiteral("Error: -5\r\nx")},
        {5, QString(), QStringLiteral("Error: 5\r\n")},
        {32755, QStringLiteral("Cancel was selected"),
         QStringLiteral("Error: 32755\r\nCancel was selected")},
        {-2147467259, QStringLiteral("Unspecified error"),
         QStringLiteral("Error: -2147467259\r\nUnspecified error")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorMessageText(c.number, c.name), c.text);
}

// The number is padded with zeros to five digits and the sign stands outside them, so 5 gives
// 00005 and -5 gives -00005. Longer numbers are kept whole, as 123456 is. Unlike the box, the log
// line has no special wording for -1 and writes -00001. The smallest int is included because its
// absolute value does not fit in an int.
TEST(ErrorLogTest, LineFormats) {
    const QDateTime when(QDate(2004, 3, 5), QTime(14, 7, 31));
    const struct {
        int number;
        QString name;
        QString procedure;
        QString line;
    } cases[] = {
        {32755, QStringLiteral("Cancel was selected"), QStringLiteral("mnuopen_Click"),
         QStringLiteral("05.03.2004  14:07:31  mnuopen_Click  32755 . Cancel was selected\r\n")},
        {-1, QStringLiteral("Ошибка при загрузке настроек"), QStringLiteral("form1.Timer1_timer"),
         QStringLiteral("05.03.2004  14:07:31  form1.Timer1_timer  -00001 . Ошибка при загрузке "
                        "настроек\r\n")},
        {5, QStringLiteral("d"), QStringLiteral("Mnueval_click"),
         QStringLiteral("05.03.2004  14:07:31  Mnueval_click  00005 . d\r\n")},
        {-5, QStringLiteral("d"), QStringLiteral("Sub Main"),
         QStringLiteral("05.03.2004  14:07:31  Sub Main  -00005 . d\r\n")},
        {0, QString(), QStringLiteral("s"),
         QStringLiteral("05.03.2004  14:07:31  s  00000 . \r\n")},
        {123456, QStringLiteral("d"), QStringLiteral("s"),
         QStringLiteral("05.03.2004  14:07:31  s  123456 . d\r\n")},
        {-2147467259, QStringLiteral("d"), QStringLiteral("s"),
         QStringLiteral("05.03.2004  14:07:31  s  -2147467259 . d\r\n")},
        {std::numeric_limits<int>::min(), QStringLiteral("d"), QStringLiteral("s"),
         QStringLiteral("05.03.2004  14:07:31  s  -2147483648 . d\r\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorLogLine(when, c.number, c.name, c.procedure), toAnsi(c.line)) << c.number;
    // Russian text as single bytes of the code page.
    EXPECT_TRUE(errorLogLine(when, -1, QStringLiteral("Ошибка"), QStringLiteral("s"))
                    .endsWith(QByteArray::fromHex("cef8e8e1eae00d0a")));
}

TEST(ErrorLogTest, AReporterShowsAndLogsACatalogueFailure) {
    QTemporaryDir dir;
    korvel::testing::FakePrompts prompts;
    korvel::testing::FakeClock clock;
    ErrorLog log(prompts, clock, dir.path());
    // Called through the interface to show that a caller who knows only FailureReporter gets both
    // the box and the log line.
    FailureReporter& reporter = log;
    const Failure f(FailureKind::SettingsNotLoaded);
    // The failure supplies number and description, and the caller adds the procedure name, which
    // appears in the log but not in the box.
    reporter.writeerror(f.number, f.description, QStringLiteral("form1.Timer1_timer"));
    // Ends the test if no box was recorded, since the next check reads the first one.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(
        prompts.shown[0].text,
        QStringLiteral("Error: Unknown number (Non standard)\r\nОшибка при загрузке настроек"));
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("error.txt"))),
              toAnsi(QStringLiteral("05.03.2004  14:07:31  form1.Timer1_timer  -00001 . "
                                    "Ошибка при загрузке настроек\r\n")));
}

// The time in the log is taken after the box has been closed. The box moves the clock on by 10
// seconds, so the line says 14:07:41 and not 14:07:31.
TEST(ErrorLogTest, BoxFirstThenAppendedLines) {
    QTemporaryDir dir;
    korvel::testing::FakePrompts prompts;
    korvel::testing::FakeClock clock;
    const QString log = dir.filePath(QStringLiteral("error.txt"));
    // Starts as true so that the check below also fails if the box is never shown.
    bool logExistedAtBox = true;
    // Runs while the box is up, the one moment at which the order of box and log can be observed.
    prompts.onShow = [&](const korvel::testing::ShownBox&) {
        logExistedAtBox = QFileInfo::exists(log);
        clock.current = clock.current.addSecs(10); // the user takes a while
    };
    writeerror(prompts, clock, dir.path(), 32755, QStringLiteral("Cancel was selected"),
               QStringLiteral("mnuopen_Click"));
    EXPECT_FALSE(logExistedAtBox);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Error: 32755\r\nCancel was selected"));
    EXPECT_EQ(prompts.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompts.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(prompts.shown[0].caption, ProgramTitle);
    const QByteArray first("05.03.2004  14:07:41  mnuopen_Click  32755 . Cancel was selected\r\n");
    EXPECT_EQ(fileBytes(log), first);

    // A folder given with a trailing slash leads to the same log file. The second line follows the
    // first, which stays unchanged, and its time is another 10 seconds on because the hook runs
    // again.
    writeerror(prompts, clock, dir.path() + QLatin1Char('/'), -1,
               QStringLiteral("Ошибка при загрузке настроек"),
               QStringLiteral("form1.Timer1_timer"));
    EXPECT_EQ(fileBytes(log),
              first + toAnsi(QStringLiteral("05.03.2004  14:07:51  form1.Timer1_timer  -00001 . "
                                            "Ошибка при загрузке настроек\r\n")));
}

TEST(ErrorLogTest, UnwritableLogStillShowsTheBoxAndReturns) {
    QTemporaryDir dir;
    korvel::testing::FakePrompts prompts;
    korvel::testing::FakeClock clock;
    // The folder does not exist, so the log cannot be opened; the box still has to appear and no
    // exception may reach the caller.
    EXPECT_NO_THROW(writeerror(prompts, clock, dir.filePath(QStringLiteral("gone/deeper")), 70,
                               QStringLiteral("Permission denied"),
                               QStringLiteral("mnusave_click")));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Error: 70\r\nPermission denied"));
    // Nothing is made on the way: no folder, no log.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // error.txt being a folder: the open fails quietly too.
    QDir(dir.path()).mkdir(QStringLiteral("error.txt"));
    EXPECT_NO_THROW(
        writeerror(prompts, clock, dir.path(), 70, QStringLiteral("x"), QStringLiteral("y")));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].text, QStringLiteral("Error: 70\r\nx"));
    // The folder must still be there and empty, so it was neither replaced by a log nor written
    // into.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("error.txt"))).isDir());
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("error.txt"))).isEmpty());
}

} // namespace
} // namespace korvel

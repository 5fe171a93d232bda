/*
 * Checks how values become text and back: numbers in general and patterned form, dates and times,
 * and Windows-1251 bytes, then the rule that picks the program's folder. Most number tests walk a
 * table of inputs and expected results, using one regional setting with a decimal comma and one
 * with a point. Two readers of numbers are held apart: one takes whatever number a text starts
 * with, the other accepts or refuses the text as a whole. The folder tests share a fixture,
 * because the environment variable and Qt's test mode they depend on belong to the whole process
 * and must be set before each test.
 */
#include "qstring_print.h"
#include "text/ansi_codec.h"
#include "text/date_text.h"
#include "text/number_text.h"
#include "text/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

namespace korvel {
namespace {

// Built during static initialisation, normally before main, so neither factory may count on an
// application object.
const Regional Comma = Regional::russian();
const Regional Point = Regional::english();

struct NumberCase {
    double value;
    const char* comma;
    const char* point;
};

TEST(NumberTextTest, GeneralForm) {
    // Values are rounded to 15 significant digits and trailing zeros dropped, so 0.1 + 0.2, stored
    // as 0.30000000000000004, gives 0,3. The exponent form starts below 0.0001 and at 1e15, the
    // first whole number with 16 digits, and its exponent has at least two digits.
    const NumberCase cases[] = {
        {0, "0", "0"},
        {5, "5", "5"},
        {-2.5, "-2,5", "-2.5"},
        {3.1415926, "3,1415926", "3.1415926"},
        {0.0001, "0,0001", "0.0001"},
        {0.00001, "1E-05", "1E-05"},
        {1.5e20, "1,5E+20", "1.5E+20"},
        {1e15, "1E+15", "1E+15"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1.0 / 3, "0,333333333333333", "0.333333333333333"},
        {2.0 / 3, "0,666666666666667", "0.666666666666667"},
        {0.1 + 0.2, "0,3", "0.3"},
        {-1e-300, "-1E-300", "-1E-300"},
        {12345.678, "12345,678", "12345.678"},
        {100, "100", "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value, Comma), QString::fromUtf8(c.comma)) << c.value;
        EXPECT_EQ(NumberText(c.value, Point), QString::fromUtf8(c.point)) << c.value;
    }
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* comma;
};

TEST(PatternTextTest, FixedPatterns) {
    // A 0 in the pattern is a digit that is always written, a # one that is dropped when it would
    // be a trailing zero: 1.5 gives 1,5 under "0.0###" but 1,5000 under "###0.0000". Rounding goes
    // through 15 digits first, so -123456789012345678 becomes -123456789012346000,0. A carry may
    // lengthen the whole part, as 999999.99995 does in becoming 1000000,0.
    const PatternCase cases[] = {
        {5, "0.0###", "5,0"},
        {3.14159, "0.0###", "3,1416"},
        {1.0 / 3, "0.0###", "0,3333"},
        {1e20, "0.0###", "100000000000000000000,0"},
        {1.2345e18, "0.0###", "1234500000000000000,0"},
        {-2.5, "0.0###", "-2,5"},
        {0, "0.0###", "0,0"},
        {0.5, "0.0###", "0,5"},
        // Halves away from zero, on the 15-digit form: no binary noise.
        {0.00005, "0.0###", "0,0001"},
        {-0.00005, "0.0###", "-0,0001"},
        {2.00005, "0.0###", "2,0001"},
        {1.00015, "0.0###", "1,0002"},
        {0.00004, "0.0###", "0,0"},
        {-0.00001, "0.0###", "-0,0"}, // a negative value keeps its sign
        {-0.0, "0.0###", "0,0"},
        {999999.99995, "0.0###", "1000000,0"},
        {0.99996, "0.0###", "1,0"},
        {123456789.123456, "0.0###", "123456789,1235"},
        {1.5, "###0.0000", "1,5000"},
        {-0.25, "###0.0000", "-0,2500"},
        {1234.56789, "###0.0000", "1234,5679"},
        {2.25, "0.0", "2,3"},
        {2.35, "0.0", "2,4"},
        {-0.05, "0.0", "-0,1"},
        {7, "0.0", "7,0"},
        {1e-320, "0.0###", "0,0"},
        // Whole numbers on both sides of the 15 digits that are written directly.
        {-7, "0.0###", "-7,0"},
        {14, "###0.0000", "14,0000"},
        {999999999999999, "0.0###", "999999999999999,0"},
        {-999999999999999, "0.0", "-999999999999999,0"},
        {1e15, "0.0###", "1000000000000000,0"},
        {-123456789012345678.0, "0.0###", "-123456789012346000,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatternText(c.value, QLatin1String(c.pattern), Comma), QString::fromUtf8(c.comma))
            << c.value << " " << c.pattern;
    EXPECT_EQ(PatternText(5, QStringLiteral("0.0###"), Point), QStringLiteral("5.0"));
    EXPECT_EQ(PatternText(3.14159, QStringLiteral("0.0###"), Point), QStringLiteral("3.1416"));
}

TEST(LeadingNumberTest, ReadsWithPointOnly) {
    // The longest leading part that makes a number counts, and 0 stands for none. Plain spaces are
    // skipped even between digits, a comma ends the number, D works as an exponent letter (3D2 is
    // 300), and an exponent without digits is dropped, so "1e" is 1.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"5,143", 5},    {"  12.5abc", 12.5},
        {"abc", 0},      {"1.5E-07", 1.5e-7},
        {"-3", -3},      {"+7", 7},
        {"1 000", 1000}, {"", 0},
        {".", 0},        {"1e", 1},
        {"-", 0},        {".5", 0.5},
        {"2.5.6", 2.5},  {"1000000000000000,0", 1e15},
        {"12*10^3", 12}, {"1.5e+3x", 1500},
        {"3D2", 300},    {"1\u00A0000", 1}, // a no-break space ends the number
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(RegionalNumberTest, CommaSystem) {
    // The whole text must be a number, or the result is empty: "1E" is refused here though
    // leadingNumber reads "1e" as 1. The ruble sign may stand on either side, a minus may trail
    // ("5-" is -5), and thousands may be parted by a plain or a no-break space.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"2,5", 2.5},
        {" 2,5 ", 2.5},
        {"-2,5", -2.5},
        {"+3", 3},
        {"1\u00A0000,5", 1000.5},
        {"1 000", 1000},
        {"1,5E+3", 1500},
        {"1,5e-2", 0.015},
        {"\u20BD5", 5},
        {"5\u20BD", 5},
        {"5 \u20BD", 5},
        {"-5 \u20BD", -5},
        {",5", 0.5},
        {"5,", 5},
        {"5-", -5},
        {"2.5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1E", std::nullopt},
        {"-", std::nullopt},
        {"1000000000000000,0", 1e15},
    };
    for (const auto& c : cases) {
        const auto got = readRegionalNumber(QString::fromUtf8(c.text), Comma);
        // ASSERT, because the lines below read both optionals; a mismatch ends the test and skips
        // the remaining rows.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
        // The yes-or-no form must accept exactly the texts that the reader turns into a value.
        EXPECT_EQ(isRegionalNumber(QString::fromUtf8(c.text), Comma), c.value.has_value());
    }
}

TEST(RegionalNumberTest, PointSystem) {
    // The optional itself is compared with the number, so a refused text fails the check instead
    // of being dereferenced.
    EXPECT_EQ(readRegionalNumber(QStringLiteral("2.5"), Point), 2.5);
    EXPECT_EQ(readRegionalNumber(QStringLiteral("1,000.5"), Point), 1000.5);
    EXPECT_EQ(readRegionalNumber(QStringLiteral("$5"), Point), 5);
    EXPECT_EQ(readRegionalNumber(QStringLiteral("-$5"), Point), -5);
    EXPECT_FALSE(readRegionalNumber(QStringLiteral("2.5.1"), Point));
    EXPECT_FALSE(readRegionalNumber(QStringLiteral("1.2abc"), Point));
}

TEST(DateTextTest, FixedAndRegionalForms) {
    // Day and month are both below ten and differ, so a swapped order or a missing leading zero
    // shows in the text.
    const QDate d(2004, 3, 5);
    EXPECT_EQ(dateText(d), QStringLiteral("05.03.2004"));
    EXPECT_EQ(timeText(QTime(14, 7, 31)), QStringLiteral("14:07:31"));
    EXPECT_EQ(timeText(QTime(9, 5, 1)), QStringLiteral("09:05:01"));
    EXPECT_EQ(shortDateText(d, Comma), QStringLiteral("05.03.2004"));
    EXPECT_EQ(shortDateText(d, Point), QStringLiteral("3/5/2004"));
    EXPECT_EQ(longTimeText(QTime(14, 7, 31), Comma), QStringLiteral("14:07:31"));
    EXPECT_EQ(longTimeText(QTime(14, 7, 31), Point), QStringLiteral("2:07:31 PM"));
}

TEST(AnsiCodecTest, Windows1251BothWays) {
    EXPECT_EQ(toAnsi(QStringLiteral("без названия")),
              QByteArray::fromHex("e1e5e720ede0e7e2e0ede8ff"));
    // These four lie outside the unbroken run that holds the other Russian letters, so an offset
    // from that run would get them wrong.
    EXPECT_EQ(toAnsi(QStringLiteral("Ёё№€")), QByteArray::fromHex("a8b8b988"));
    EXPECT_EQ(toAnsi(QStringLiteral("a日b")), QByteArray("a?b"));
    // This character is two UTF-16 units but must give one question mark, so a surrogate pair has
    // to be taken together.
    EXPECT_EQ(toAnsi(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
    EXPECT_TRUE(ansiCanEncode(QStringLiteral("Ошибка при загрузке настроек")));
    EXPECT_FALSE(ansiCanEncode(QStringLiteral("日")));
    // Every byte is one character and comes back as itself (zero bytes included).
    QByteArray all;
    // Includes 0x98, to which Windows-1251 assigns no character; it too must survive the way there
    // and back.
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    const QString text = fromAnsi(all);
    // ASSERT keeps the reads by position below inside the text.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0), QChar(0));
    EXPECT_EQ(text.at(0xC0), QChar(0x0410));
    EXPECT_EQ(toAnsi(text), all);
}

TEST(ProgramFolderTest, PathsJoinWithOneSeparator) {
    EXPECT_EQ(programPath(QStringLiteral("/opt/korvel"), QStringLiteral("error.txt")),
              QStringLiteral("/opt/korvel/error.txt"));
    // The root already ends in its separator; plain joining would give "//error.txt".
    EXPECT_EQ(programPath(QStringLiteral("/"), QStringLiteral("error.txt")),
              QStringLiteral("/error.txt"));
    EXPECT_EQ(programPath(QStringLiteral("/opt/korvel/"), QStringLiteral("options.calc")),
              QStringLiteral("/opt/korvel/options.calc"));
}

// Sets or clears KORVEL_HOME for one test and restores it afterwards; also keeps the
// per-user data folder inside Qt's test location.
class ProgramFolderRule : public ::testing::Test {
protected:
    // A KORVEL_HOME from the developer's shell would decide every folder test, so it is saved and
    // then cleared. Test mode moves the per-user folder away from the real one. If the last check
    // fails, the test body does not run.
    void SetUp() override {
        saved_ = qgetenv("KORVEL_HOME");
        qunsetenv("KORVEL_HOME");
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(exe_.isValid());
    }
    void TearDown() override {
        QStandardPaths::setTestModeEnabled(false);
        if (!saved_.isNull())
            qputenv("KORVEL_HOME", saved_);
    }
    // Opening for writing is enough to create the file, which stays empty.
    void put(const char* name) {
        QFile f(exe_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Call it only after SetUp: the answer depends on test mode at the moment of the call.
    static QString userData() {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // Plays the executable's folder. Each test gets a new fixture object and so an empty folder,
    // deleted along with it.
    QTemporaryDir exe_;
    QByteArray saved_;
};

TEST_F(ProgramFolderRule, EnvironmentWinsOverEverything) {
    // With this file the portable rule would apply as well, which is what shows that the variable
    // takes precedence.
    put("options.calc");
    qputenv("KORVEL_HOME", "/some/where");
    EXPECT_EQ(resolveProgramFolder(exe_.path()), QStringLiteral("/some/where"));
}

TEST_F(ProgramFolderRule, PortableCopyBesideTheExecutable) {
    for (const char* marker : {"options.calc", "constants.calc"}) {
        // A new folder for each marker, so that the first cannot answer for the second: either
        // file alone must be enough.
        QTemporaryDir dir;
        ASSERT_TRUE(QFile(dir.filePath(QString::fromLatin1(marker))).open(QIODevice::WriteOnly));
        EXPECT_EQ(resolveProgramFolder(dir.path()), dir.path()) << marker;
    }
}

TEST_F(ProgramFolderRule, UserDataOtherwiseAndNothingCreatedBesideTheExecutable) {
    // An empty folder, one with only an error log, and a portable copy that cannot be
    // written (root may write anywhere, so the test decides writability itself).
    put("error.txt");
    EXPECT_EQ(resolveProgramFolder(exe_.path()), userData());
    // Resolving is expected to leave a folder that exists, not just to name one.
    EXPECT_TRUE(QDir(userData()).exists());
    EXPECT_EQ(QDir(exe_.path()).entryList(QDir::Files), QStringList{QStringLiteral("error.txt")});

    put("constants.calc");
    // The second argument replaces the test for writability. The folder now holds a marker, so
    // only the false answer sends the result to the user's data.
    EXPECT_EQ(resolveProgramFolder(exe_.path(), [](const QString&) { return false; }), userData());
    EXPECT_EQ(resolveProgramFolder(exe_.path() + QStringLiteral("/missing")), userData());
    EXPECT_EQ(resolveProgramFolder(QString()), userData());
}

} // namespace
} // namespace korvel

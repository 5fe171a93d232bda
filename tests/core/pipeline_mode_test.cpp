// korvel-eval without --raw, run as the user runs it.
#include "calc/constants_file.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace korvel {
namespace {

// exitCode starts at -1, so a tool that could not be started does not pass for one that ended with
// 0.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runEval(const QString& home, const QStringList& args, const QByteArray& input = {},
                const char* locale = "ru_RU.UTF-8") {
    QProcess p;
    // Starts from the surrounding environment and overrides two variables: KORVEL_HOME points the
    // tool at the test's folder, and LC_ALL outranks LANG and the other LC_ variables, so the
    // decimal mark depends on the argument and not on the machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVEL_HOME"), home);
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KORVEL_EVAL_PATH), args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    // Ends the tool's input. Without this a run that reads lines from standard input would wait
    // for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(PipelineModeTest, ArgumentsPrintTheMainPane) {
    QTemporaryDir home;
    ConstantsFile(home.path()).append({QStringLiteral("pi"), 3.1415926, {}});
    const ToolRun r = runEval(
        home.path(), {QStringLiteral("2+3"), QStringLiteral("2*PI"), QStringLiteral("(5)!")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("2+3=5,0\n2*PI=6,2832\n(5)!=120,0\n"));
    EXPECT_TRUE(r.err.isEmpty());
    const ToolRun d =
        runEval(home.path(), {QStringLiteral("--degrees"), QStringLiteral("sin(30)")});
    EXPECT_EQ(d.out, QStringLiteral("sin(30)=0,5\n"));
    const ToolRun point = runEval(home.path(), {QStringLiteral("2+3")}, {}, "C.UTF-8");
    EXPECT_EQ(point.out, QStringLiteral("2+3=5.0\n"));
}

// The constants file is read once for many lines, yet an edit made between two
// lines counts from the next line on. Answers go to a terminal, so each comes
// as soon as its line has been evaluated.
TEST(PipelineModeTest, AConstantsEditBetweenLinesCounts) {
    QTemporaryDir home;
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVEL_HOME"), home.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QString::fromLatin1(::ptsname(terminal)));
    p.start(QStringLiteral(KORVEL_EVAL_PATH), QStringList());
    ASSERT_TRUE(p.waitForStarted());
    QByteArray shown;
    auto answer = [&](const QByteArray& line) {
        p.write(line);
        p.waitForBytesWritten(10000);
        for (;;) {
            const qsizetype end = shown.indexOf('\n');
            if (end >= 0) {
                const QByteArray got = shown.left(end).replace("\r", "");
                shown.remove(0, end + 1);
                return QString::fromUtf8(got);
            }
            pollfd ready{terminal, POLLIN, 0};
            if (::poll(&ready, 1, 10000) <= 0)
                return QString();
            char chunk[256];
            const ssize_t n = ::read(terminal, chunk, sizeof chunk);
            if (n <= 0)
                return QString();
            shown.append(chunk, n);
        }
    };
    ConstantsFile constants(home.path());
    constants.append({QStringLiteral("k"), 1, {}});
    EXPECT_EQ(answer("1+k\n"), QStringLiteral("1+k=2,0"));
    EXPECT_EQ(answer("2+k\n"), QStringLiteral("2+k=3,0"));
    constants.append({QStringLiteral("k"), 5, {}}); // the first k still wins
    constants.append({QStringLiteral("j"), 5, {}});
    EXPECT_EQ(answer("1+j\n"), QStringLiteral("1+j=6,0"));
    EXPECT_TRUE(constants.remove(QStringLiteral("k")));
    EXPECT_EQ(answer("1+k\n"), QStringLiteral("1+k=6,0"));
    EXPECT_TRUE(constants.remove(QStringLiteral("k")));
    constants.append({QStringLiteral("k"), 7, {}});
    EXPECT_EQ(answer("1+k\n"), QStringLiteral("1+k=8,0"));
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    ::close(terminal);
}

TEST(PipelineModeTest, StandardInputFailuresAndNoLog) {
    QTemporaryDir home;
    // The failing lines do not stop the run: 2+3 is still answered, and the exit status is 1
    // because some line failed. The carriage return after 1/0 is not part of the expression.
    const ToolRun r = runEval(home.path(), {}, "1/0\r\n(0)!\n2+3\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QStringLiteral("2+3=5,0\n"));
    // Failures go to standard error in input order. The factorial failure's -1 is printed as words
    // instead of a number.
    EXPECT_EQ(r.err, QStringLiteral("Error: 11\nDivision by zero\n"
                                    "Error: Unknown number (Non standard)\nFactorial error\n"));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("error.txt"))));
}

TEST(PipelineModeTest, OutputThatCannotBeWrittenFails) {
    QTemporaryDir home;
    // A full disk under the output: the tool may write no byte to its files (the
    // size limit binds root too), and the limit's signal is ignored, so every
    // write fails as on a full disk. Every mode must say so in its exit status.
    const auto fullDisk = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    };
    const QList<QStringList> runs = {
        {QStringLiteral("2+3")}, {}, {QStringLiteral("--raw"), QStringLiteral("2+3")}};
    for (const QStringList& args : runs) {
        const std::string label = args.join(QLatin1Char(' ')).toStdString();
        const QString output = home.filePath(QStringLiteral("out.txt"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVEL_HOME"), home.path());
        p.setProcessEnvironment(env);
        p.setStandardOutputFile(output);
        p.setChildProcessModifier(fullDisk);
        p.start(QStringLiteral(KORVEL_EVAL_PATH), args);
        ASSERT_TRUE(p.waitForStarted());
        p.write("2+3\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << label;
        EXPECT_EQ(p.exitCode(), 1) << label;
        EXPECT_FALSE(p.readAllStandardError().isEmpty()) << label;
        EXPECT_EQ(QFileInfo(output).size(), 0) << label;
    }
}

// The pane goes out in pieces: a character outside the BMP where two pieces meet,
// and Cyrillic text, come out as they went in.
TEST(PipelineModeTest, TheMainPaneComesOutByteForByte) {
    QTemporaryDir home;
    for (const int before : {65534, 65535, 65536}) {
        const QByteArray line = "\"" + QByteArray(before, 'a') + "\xf0\x9f\x98\x80\xd0\x96\"";
        const ToolRun r = runEval(home.path(), {}, line + "\n", "C.UTF-8");
        EXPECT_EQ(r.out.toUtf8(), line + "=" + line.mid(1, line.size() - 2) + "\n") << before;
    }
}

TEST(PipelineModeTest, StandardInputReadsTheSameFromAPipeAndFromAFile) {
    QTemporaryDir home;
    // CR LF and LF ends, an empty line, a line longer than one read, a last line
    // without its end, and text beyond ASCII.
    const QByteArray longLine = QByteArray("1+").repeated(700000) + "1";
    // The bytes d0 ab are one letter in UTF-8, U+042B, so joining it to a gives the two letters in
    // the expected output.
    const QByteArray input = "2+3\r\n\n" + longLine + "\n\"\xd0\xab\"&\"a\"\r\n7\\2";
    const QString expected = QStringLiteral("5\tInteger\n"
                                            "\tEmpty\n"
                                            "700001\tLong\n"
                                            "\u042Ba\tString\n"
                                            "3\tInteger\n");
    const QString file = home.filePath(QStringLiteral("input.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(input);
    }
    const ToolRun piped = runEval(home.path(), {QStringLiteral("--raw")}, input);
    EXPECT_EQ(piped.out, expected);
    // The file is attached as standard input directly, so the tool reads from a regular file and
    // not from a pipe.
    QProcess p;
    p.setStandardInputFile(file);
    p.start(QStringLiteral(KORVEL_EVAL_PATH), {QStringLiteral("--raw")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), expected);
    EXPECT_EQ(p.exitCode(), 0);
}

// A line longer than the decoding piece, from a mapped file: two-byte letters
// and a stray continuation byte fall on every piece boundary and must decode
// as if the line were decoded whole.
TEST(PipelineModeTest, ALongLineFromAFileDecodesAcrossPieces) {
    QTemporaryDir home;
    const QByteArray letters = QByteArray("\xd0\x96").repeated(700001); // 1.4 MB of "Ж"
    // The letters start 5 bytes into the first line and 6 into the second, so a cut at an even
    // distance from the line start splits a letter in the first, an odd one in the second. Both
    // lengths are 700002: the letters plus the replaced stray byte, or plus the a.
    const QByteArray input = "Len(\"" + letters + "\x80\")\nLen(\"a" + letters + "\")\n";
    const QString file = home.filePath(QStringLiteral("input.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(input);
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVEL_HOME"), home.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.setStandardInputFile(file);
    p.start(QStringLiteral(KORVEL_EVAL_PATH), {});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.endsWith(QStringLiteral("\")=700002.0\n"))) << out.right(40).toStdString();
    EXPECT_EQ(out.count(QStringLiteral("\")=")), 2);
    EXPECT_TRUE(out.contains(QStringLiteral("\u0416\uFFFD\")=700002.0\n")));
    EXPECT_EQ(p.exitCode(), 0);
}

TEST(PipelineModeTest, RndDiffersBetweenRuns) {
    QTemporaryDir home;
    // Scaling by a million brings digits into view that rounding to four decimals would drop, so
    // two different draws are unlikely to print alike.
    const ToolRun a = runEval(home.path(), {QStringLiteral("rnd*1000000")});
    const ToolRun b = runEval(home.path(), {QStringLiteral("rnd*1000000")});
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_NE(a.out, b.out);
}

} // namespace
} // namespace korvel

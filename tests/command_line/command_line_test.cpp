// The command-line conventions of korvel and korvel-eval, and the program folder the
// installed and the portable program use.
#include "calc/constants_file.h"
#include "command_line/command_line.h"
#include "core/qstring_print.h"
#include "korvel_version.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace korvel {
namespace {

using Action = CommandLine::Action;

// The flags and expressions count only in rows whose action is Run; the other rows just fill them
// with false and an empty list.
struct EvalCase {
    QStringList args;
    Action action;
    bool raw;
    bool degrees;
    QStringList expressions;
};

// A leading minus followed by a digit, a point or a bracket starts an expression, as does a lone
// "-", while "-sin(1)" is taken for an option unless "--" comes before it. Options may stand
// between expressions. Help is found even after an expression, but an unknown option wins over it:
// "--bogus --help" fails.
TEST(ProgramOptions, EvalOptionsAndExpressions) {
    const EvalCase cases[] = {
        {{"2+3", "4"}, Action::Run, false, false, {"2+3", "4"}},
        {{"-5+3"}, Action::Run, false, false, {"-5+3"}},
        {{"-.5", "--degrees", "-(1)"}, Action::Run, false, true, {"-.5", "-(1)"}},
        {{"--raw", "--", "--raw", "-sin(1)"}, Action::Run, true, false, {"--raw", "-sin(1)"}},
        {{"-"}, Action::Run, false, false, {"-"}},
        {{}, Action::Run, false, false, {}},
        {{"1", "--help"}, Action::Help, false, false, {}},
        {{"-h"}, Action::Help, false, false, {}},
        {{"--version"}, Action::Version, false, false, {}},
        {{"-v"}, Action::Version, false, false, {}},
        {{"--", "--help"}, Action::Run, false, false, {"--help"}},
        {{"--bogus", "--help"}, Action::Fail, false, false, {}},
        {{"-sin(1)"}, Action::Fail, false, false, {}},
        {{"--raw=1"}, Action::Fail, false, false, {}},
    };
    for (const EvalCase& c : cases) {
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        const CommandLine l = parseEvalCommandLine(c.args);
        EXPECT_EQ(l.action, c.action) << label;
        if (c.action == Action::Run) {
            EXPECT_EQ(l.raw, c.raw) << label;
            EXPECT_EQ(l.degrees, c.degrees) << label;
            EXPECT_EQ(l.arguments, c.expressions) << label;
        }
        if (c.action == Action::Fail) {
            EXPECT_TRUE(l.message.startsWith(QStringLiteral("korvel-eval: "))) << label;
            // The message carries no line break of its own; the runs of the real programs below
            // expect one at the end of the error output.
            EXPECT_FALSE(l.message.contains(QLatin1Char('\n'))) << label;
        }
    }
}

// Options meant for Qt, with their values, must not be left among the arguments, or "offscreen" in
// "-platform offscreen options.calc" would pass for the settings file. A "-platform" with nothing
// after it fails.
TEST(ProgramOptions, WindowOptionsKeepTheSettingsFileArgument) {
    const struct {
        QStringList args;
        Action action;
        QStringList rest;
    } cases[] = {
        {{"options.calc"}, Action::Run, {"options.calc"}},
        {{"-platform", "offscreen", "options.calc"}, Action::Run, {"options.calc"}},
        {{"--style=fusion", "-reverse", "a", "b"}, Action::Run, {"a", "b"}},
        {{"--", "-x"}, Action::Run, {"-x"}},
        {{"--help"}, Action::Help, {}},
        {{"-v"}, Action::Version, {}},
        {{"--bogus", "options.calc"}, Action::Fail, {}},
        {{"-platform"}, Action::Fail, {}},
    };
    for (const auto& c : cases) {
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        const CommandLine l = parseKorvelCommandLine(c.args);
        EXPECT_EQ(l.action, c.action) << label;
        if (c.action == Action::Run) {
            EXPECT_EQ(l.arguments, c.rest) << label;
        }
    }
}

TEST(ProgramOptions, AWrongOptionIsNamedAsTyped) {
    using Parse = CommandLine (*)(const QStringList&);
    // Each error is only the middle of the message; the check adds the program's name and the
    // pointer to --help. Several unknown options share one message in the order typed and without
    // their values, so "--y=2" is listed as --y. "-5" is an unknown option to korvel, although
    // korvel-eval reads such text as an expression.
    const struct {
        Parse parse;
        QStringList args;
        QString error;
    } cases[] = {
        {&parseEvalCommandLine, {"--bogus"}, "Unknown option '--bogus'."},
        {&parseEvalCommandLine,
         {"1", "-x", "--y=2", "-sin(1)"},
         "Unknown options: -x, --y, -sin(1)."},
        {&parseEvalCommandLine, {"--raw=1"}, "Unexpected value after '--raw'."},
        {&parseKorvelCommandLine, {"-bogus", "options.calc"}, "Unknown option '-bogus'."},
        // The value of -platform is not the option, even when it looks like it.
        {&parseKorvelCommandLine, {"-platform", "-zz", "--zz=1"}, "Unknown option '--zz'."},
        {&parseKorvelCommandLine, {"-platform=xcb", "-5"}, "Unknown option '-5'."},
        {&parseKorvelCommandLine, {"-platform"}, "Missing value after '-platform'."},
    };
    for (const auto& c : cases) {
        const CommandLine l = c.parse(c.args);
        // The parser's address decides which name is expected, giving for example "korvel-eval:
        // Unknown option '--bogus'. See korvel-eval --help."
        const QString program = c.parse == &parseEvalCommandLine ? QStringLiteral("korvel-eval")
                                                                 : QStringLiteral("korvel");
        EXPECT_EQ(l.message, program + QStringLiteral(": ") + c.error + QStringLiteral(" See ") +
                                 program + QStringLiteral(" --help."))
            << c.args.join(QLatin1Char(' ')).toStdString();
    }
}

// An exit code of -1 stands for a program that did not start or that crashed, so it matches none
// of the statuses 0, 1 and 2 expected below.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun start(const QString& program, const QStringList& args, QProcessEnvironment env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted())
        return {};
    // With its input closed, a program that reads standard input meets the end at once instead of
    // waiting for text that never comes.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into
    // -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// No display at all: QApplication must never be reached for --help and --version.
QProcessEnvironment withoutDisplay(const QString& home) {
    // The rest of the environment is kept, since the programs may need it to start.
    // QT_QPA_PLATFORM goes too, because a value such as "offscreen" in the tester's session would
    // let the window program run without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // A folder of the test's own keeps the tester's settings and constants out of the run.
    env.insert(QStringLiteral("KORVEL_HOME"), home);
    // A fixed UTF-8 locale matches start(), which decodes both output streams as UTF-8.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

TEST(ProgramOptions, BothProgramsAnswerWithoutADisplay) {
    QTemporaryDir home;
    const QProcessEnvironment env = withoutDisplay(home.path());
    for (const char* program : {KORVEL_PATH, KORVEL_EVAL_PATH}) {
        const QString path = QString::fromLatin1(program);
        // Taken from the path, so the same checks serve both programs; usage, version and error
        // lines must all begin with this name.
        const QString name = QFileInfo(path).fileName();
        const ToolRun help = start(path, {QStringLiteral("--help")}, env);
        EXPECT_EQ(help.exitCode, 0) << program;
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: ") + name + QLatin1Char(' ')))
            << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("KORVEL_HOME"))) << program;
        const ToolRun version = start(path, {QStringLiteral("--version")}, env);
        EXPECT_EQ(version.exitCode, 0) << program;
        EXPECT_EQ(version.out, name + QStringLiteral(" " KORVEL_VERSION "\n"));
        const ToolRun wrong = start(path, {QStringLiteral("--bogus")}, env);
        // A wrong option ends with status 2, apart from the 1 of a missing display, and its
        // message goes to the error stream only, so piped output stays empty.
        EXPECT_EQ(wrong.exitCode, 2) << program;
        EXPECT_TRUE(wrong.out.isEmpty()) << program;
        EXPECT_EQ(wrong.err, name + QStringLiteral(": Unknown option '--bogus'. See ") + name +
                                 QStringLiteral(" --help.\n"));
    }
    // Without options the window program still says it needs a display, and fails.
    const ToolRun window = start(QString::fromLatin1(KORVEL_PATH), {}, env);
    EXPECT_EQ(window.exitCode, 1);
    // The message must point to korvel-eval, which does its work without a display.
    EXPECT_TRUE(window.err.contains(QStringLiteral("korvel-eval"))) << window.err.toStdString();
    // A leading minus is an expression, and "--" ends the options.
    const ToolRun eval = start(QString::fromLatin1(KORVEL_EVAL_PATH),
                               {QStringLiteral("-5+3"), QStringLiteral("--degrees"),
                                QStringLiteral("--"), QStringLiteral("-sin(30)")},
                               env);
    EXPECT_EQ(eval.exitCode, 0);
    // Each expression gets a line of its own, echoed as typed before the result, and a whole
    // result keeps ".0". The -0.5 also shows that --degrees took effect: sin(30) in radians would
    // be about -0.988.
    EXPECT_EQ(eval.out, QStringLiteral("-5+3=-2.0\n-sin(30)=-0.5\n"));
}

// A display that is named but cannot be reached, over X11 or Wayland (and both at
// once, as Qt then tries each): one line naming what was tried, status 1, and none
// of Qt's advice to reinstall the program.
TEST(ProgramOptions, AnUnreachableDisplayEndsWithOneLine) {
    QTemporaryDir home;
    QTemporaryDir runtime; // holds no Wayland socket
    // A display number no X server here listens on.
    int number = 4242;
    // A socket file means the number may be in use: if X4242 exists, 4243 is tried next, and so on
    // until one is free.
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    const QString x11 = QStringLiteral(":%1").arg(number);
    // An empty field leaves its variable unset, so each row names only the displays it is about.
    const struct {
        const char* label;
        QString display;
        QString wayland;
    } cases[] = {
        {"X11", x11, {}},
        {"Wayland", {}, QStringLiteral("korvel-test-wayland")},
        {"both", x11, QStringLiteral("korvel-test-wayland")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Built anew for each row, or the DISPLAY of the first row would still be set in the
        // Wayland one.
        QProcessEnvironment env = withoutDisplay(home.path());
        // A Wayland client looks for a socket given by plain name in this folder, so an empty one
        // makes the connection fail even when the tester's own session runs on Wayland.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (!c.display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), c.display);
        if (!c.wayland.isEmpty())
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), c.wayland);
        const ToolRun run = start(QString::fromLatin1(KORVEL_PATH), {}, env);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("korvel: "))) << run.err.toStdString();
        // One line break in all, together with the check below that the text ends with it, proves
        // that there is exactly one line.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')));
        EXPECT_TRUE(run.err.contains(QStringLiteral("korvel-eval"))) << run.err.toStdString();
        if (!c.display.isEmpty()) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("DISPLAY=") + c.display));
        }
        if (!c.wayland.isEmpty()) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("WAYLAND_DISPLAY=") + c.wayland));
        }
        // Nothing was created: the program never got as far as its settings.
        EXPECT_TRUE(QDir(home.path()).isEmpty());
    }
}

// Started from a folder that holds a broken copy of a library they load, both
// programs take the system's: their library search path never means "the current
// folder" (an empty entry would).
TEST(ProgramOptions, ALibraryInTheCurrentFolderIsNotLoaded) {
    QTemporaryDir here;
    for (const char* library : {"libQt6Core.so.6", "libpennic.so.1", "libc.so.6"}) {
        QFile broken(here.filePath(QString::fromLatin1(library)));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // The loader cannot load such a file, so a program that picked it up would fail to start;
        // a status of 0 shows that none was used.
        broken.write("not a library");
    }
    const QProcessEnvironment env = withoutDisplay(here.path());
    for (const char* program : {KORVEL_PATH, KORVEL_EVAL_PATH}) {
        // Started directly because start() has no way to set the working directory, which is the
        // point of this test.
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(here.path());
        p.start(QString::fromLatin1(program), {QStringLiteral("--version")});
        // This is also false when the program could not be started, so no separate wait for the
        // start is needed.
        ASSERT_TRUE(p.waitForFinished(60000)) << program;
        EXPECT_EQ(p.exitCode(), 0) << program << ": " << p.readAllStandardError().toStdString();
    }
}

// korvel-eval as installed and as a portable copy: which constants it sees, and that it
// creates nothing beside itself.
TEST(ProgramOptions, ProgramFolderOfTheInstalledAndThePortableTool) {
    QTemporaryDir data;
    QTemporaryDir bin;
    // The copy gets a folder to itself, so whatever turns up beside it later was put there by the
    // tool or by this test.
    const QString tool = bin.filePath(QStringLiteral("korvel-eval"));
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(KORVEL_EVAL_PATH), tool));
    QProcessEnvironment env = withoutDisplay(QString());
    // withoutDisplay() always sets this variable, and while it is set the tool would not choose
    // its folder by itself.
    env.remove(QStringLiteral("KORVEL_HOME"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const QString userFolder = data.filePath(QStringLiteral("Korvel"));
    ASSERT_TRUE(QDir().mkpath(userFolder));
    // The constant is stored as "k" but used as "K" below, so the lookup must ignore case: 2*7
    // gives 14.0.
    ConstantsFile(userFolder).append({QStringLiteral("k"), 7, {}});

    const ToolRun installed = start(tool, {QStringLiteral("2*K")}, env);
    EXPECT_EQ(installed.out, QStringLiteral("2*K=14.0\n"));
    // Hidden files are listed too, so a dot file left by the tool would also be noticed.
    EXPECT_EQ(QDir(bin.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("korvel-eval")});

    // A constants file beside the program is what makes the copy portable. The user folder still
    // holds 7, so a result of 10.0 shows that the program's own folder now comes first.
    ConstantsFile(bin.path()).append({QStringLiteral("k"), 5, {}});
    const ToolRun portable = start(tool, {QStringLiteral("2*K")}, env);
    EXPECT_EQ(portable.out, QStringLiteral("2*K=10.0\n"));

    // KORVEL_HOME outranks both: the file beside the tool still says 5, yet the result returns to
    // 14.0.
    env.insert(QStringLiteral("KORVEL_HOME"), userFolder);
    const ToolRun home = start(tool, {QStringLiteral("2*K")}, env);
    EXPECT_EQ(home.out, QStringLiteral("2*K=14.0\n"));
}

} // namespace
} // namespace korvel

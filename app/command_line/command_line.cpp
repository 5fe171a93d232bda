/*
 * Turns the arguments of korvel and korvel-eval into a CommandLine value, and later prints the
 * results that end a program early. Both parse functions register their options with a
 * QCommandLineParser, turn a parse failure into a Fail result, let help and version win over the
 * rest, and only then fill in what a normal run needs. Nothing is printed while parsing: the text
 * waits in the message field until reportCommandLine writes it and picks the exit status. korvel
 * hands the parser its whole argument list, while korvel-eval first sorts the expressions out.
 */
#include "command_line/command_line.h"

#include "korvel_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

namespace korvel {

namespace {

// Stands above the two help texts because both append it while they are initialised, and objects
// in one source file are initialised in the order they are defined.
const QString FolderHelp = QStringLiteral(
    "Files: options.calc (settings), constants.calc (user constants) and error.txt (error\n"
    "log) live in the program folder: $KORVEL_HOME when set; else the executable's folder\n"
    "when it already holds options.calc or constants.calc and is writable (a portable\n"
    "copy); else the per-user data folder, $XDG_DATA_HOME/Korvel (~/.local/share/Korvel).\n");

const QString KorvelHelp =
    QStringLiteral("Usage: korvel [-h | -v] [--] [options.calc]\n"
                   "Korvel, a desktop calculator for expressions of any length (Russian "
                   "interface).\n"
                   "\n"
                   "  -h, --help     print this help and exit\n"
                   "  -v, --version  print the version and exit\n"
                   "  options.calc   open only the settings dialog\n"
                   "\n"
                   "Qt's own options (-platform, -style, -geometry and the like) are accepted "
                   "too.\n"
                   "Without a graphical display only --help and --version work; korvel-eval\n"
                   "evaluates expressions in a terminal.\n"
                   "\n") +
    FolderHelp;

const QString EvalHelp =
    QStringLiteral(
        "Usage: korvel-eval [--degrees | --raw] [--] [EXPR...]\n"
        "Evaluates expressions exactly as \"Вычислить\" of the Korvel window does and prints\n"
        "the main pane's text: 2+3 gives 2+3=5,0.\n"
        "\n"
        "  --degrees      angles in degrees (sin(30) gives 0,5); radians otherwise\n"
        "  --raw          print the engine's value and subtype: 7\\2 gives 3<TAB>Integer\n"
        "  -h, --help     print this help and exit\n"
        "  -v, --version  print the version and exit\n"
        "  --             end of the options: every later argument is an expression\n"
        "\n"
        "Without expressions, one expression per line is read from standard input. Typed\n"
        "at a terminal, lines can be edited and recalled with Up; the history is kept in\n"
        "korvel-eval-history.txt in the program folder.\n"
        "An expression that starts with \"-\" and a letter, such as -sin(1), goes after "
        "--;\n"
        "-5+3 needs no --.\n"
        "Exit status: 0 when every expression was evaluated, 1 when one failed, 2 for a "
        "wrong\n"
        "option.\n"
        "\n") +
    FolderHelp;

const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption VersionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});

// Gives one line such as "korvel: Unknown option '--bogus'. See korvel --help." It carries no line
// end; reportCommandLine adds it.
CommandLine failure(const QString& program, const QString& error) {
    CommandLine line;
    line.action = CommandLine::Action::Fail;
    line.message = program + QStringLiteral(": ") + error + QStringLiteral(" See ") + program +
                   QStringLiteral(" --help.");
    return line;
}

// QCommandLineParser names an unknown option without its dashes; the error names it as
// typed (--bogus, -x). `valued` are the options whose value may be the next argument.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments,
                   const QStringList& valued) {
    // Empty when parsing failed for another reason, such as an option left without its value; Qt's
    // own text is used then.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    QStringList typed;
    // Walks the arguments in step with the parser's list: typed.size() is also the index of the
    // next unknown name to look for, so the names are expected in command-line order.
    for (qsizetype i = 0; i < arguments.size() && typed.size() < unknown.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        // A lone "-" is not an option but a positional argument.
        if (a.size() < 2 || a.front() != QLatin1Char('-'))
            continue;
        // The value is cut off before comparing: "--bogus=5" is written as "--bogus" and has the
        // name "bogus".
        const QString written = a.section(QLatin1Char('='), 0, 0);
        const QString name = written.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        // A known option that takes a value swallows the next argument, so in "-style -x" the "-x"
        // is skipped and not taken for an unknown option. With "-style=x" the written part is
        // shorter than the argument, the value is already there, and nothing is skipped.
        if (name == unknown.at(typed.size()))
            typed << written;
        else if (valued.contains(name) && written.size() == a.size())
            ++i;
    }
    // If some name could not be matched to an argument, Qt's text is returned rather than an
    // incomplete list.
    if (typed.size() != unknown.size())
        return parser.errorText();
    if (typed.size() == 1)
        return QStringLiteral("Unknown option '%1'.").arg(typed.front());
    return QStringLiteral("Unknown options: %1.").arg(typed.join(QStringLiteral(", ")));
}

// Help and version come before everything else once the options are known to be right.
bool answersHelpOrVersion(const QCommandLineParser& parser, const QString& program,
                          const QString& help, CommandLine& line) {
    // Tested before the version, so help wins when both are given.
    if (parser.isSet(HelpOption)) {
        line.action = CommandLine::Action::Help;
        line.message = help;
        return true;
    }
    if (parser.isSet(VersionOption)) {
        line.action = CommandLine::Action::Version;
        // The version is joined to its neighbours as adjacent literals, so KORVEL_VERSION has to
        // be a string literal.
        line.message = program + QStringLiteral(" " KORVEL_VERSION "\n");
        return true;
    }
    return false;
}

QCommandLineOption hidden(const QString& name, bool takesValue) {
    QCommandLineOption o(name);
    // A value name is what makes a QCommandLineOption expect a value; without one it is a plain
    // switch.
    if (takesValue)
        o.setValueName(QStringLiteral("value"));
    o.setFlags(QCommandLineOption::HiddenFromHelp);
    return o;
}

} // namespace

CommandLine parseKorvelCommandLine(const QStringList& arguments) {
    const QString program = QStringLiteral("korvel");
    QCommandLineParser parser;
    // Qt's convention: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    // The options QApplication and its platform plugins take for themselves.
    QStringList valued;
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
          "title", "icon", "name", "visual", "style", "stylesheet"}) {
        // The names are also kept for parseError, which must know which options may take the next
        // argument as their value.
        valued << QString::fromLatin1(name);
        parser.addOption(hidden(valued.back(), true));
    }
    for (const char* name : {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"})
        parser.addOption(hidden(QString::fromLatin1(name), false));

    // The parser skips the first element as the program's name, so it is put back here. parse only
    // returns false on an error, whereas process would print and exit by itself.
    if (!parser.parse(QStringList{program} + arguments))
        return failure(program, parseError(parser, arguments, valued));
    CommandLine line;
    if (answersHelpOrVersion(parser, program, KorvelHelp, line))
        return line;
    // Qt's options and their values are gone by now: "-style fusion options.calc" leaves only
    // "options.calc".
    line.arguments = parser.positionalArguments();
    return line;
}

CommandLine parseEvalCommandLine(const QStringList& arguments) {
    const QString program = QStringLiteral("korvel-eval");
    // Only ASCII letters count after a single dash: "-x" and "--5" are options, while "-5+3",
    // "-(2)" and a lone "-" are expressions.
    auto looksLikeOption = [](const QString& a) {
        if (a.size() < 2 || a.front() != QLatin1Char('-'))
            return false;
        const char16_t second = a.at(1).unicode();
        return second == u'-' || (second >= u'a' && second <= u'z') ||
               (second >= u'A' && second <= u'Z');
    };
    // Options go to the parser; every other argument is an expression, kept in its order.
    QStringList options{program};
    CommandLine line;
    bool optionsEnded = false;
    // "--raw 2+3 -- -sin(1)" gives the parser "--raw" and leaves the expressions "2+3" and
    // "-sin(1)". Only the first "--" is dropped; a later one is kept as an expression.
    for (const QString& a : arguments) {
        if (optionsEnded)
            line.arguments << a;
        else if (a == QLatin1String("--"))
            optionsEnded = true;
        else if (looksLikeOption(a))
            options << a;
        else
            line.arguments << a;
    }

    // None of these options takes a value, which is why the loop above can sort each argument by
    // itself. An option with a separate value would lose that value to the expressions.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption raw(QStringLiteral("raw"));
    const QCommandLineOption degrees(QStringLiteral("degrees"));
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    parser.addOption(raw);
    parser.addOption(degrees);
    // The program's name at index 0 is left out, since parseError looks only at what was typed.
    if (!parser.parse(options))
        return failure(program, parseError(parser, options.mid(1), {}));
    if (answersHelpOrVersion(parser, program, EvalHelp, line))
        return line;
    line.raw = parser.isSet(raw);
    line.degrees = parser.isSet(degrees);
    return line;
}

// A Run result prints nothing and gives 0, so the caller has to look at the action to tell it from
// printed help.
int reportCommandLine(const CommandLine& line) {
    const QByteArray text = line.message.toUtf8();
    switch (line.action) {
    case CommandLine::Action::Run:
        return 0;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        // Help and version texts end with their own line end, so they are written as they are.
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        // Help lost to a closed pipe or a full disk is not a success either.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case CommandLine::Action::Fail:
        std::fprintf(stderr, "%s\n", text.constData());
        return 2;
    }
    // Reached only if the action holds a value outside the enumeration.
    return 2;
}

} // namespace korvel

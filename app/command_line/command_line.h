// The command-line conventions both programs share: --help, --version, a one-line
// error and status 2 for a wrong option, "--" ending the options.
#pragma once

#include <QString>
#include <QStringList>

namespace korvel {

struct CommandLine {
    enum class Action { Run, Help, Version, Fail };
    Action action = Action::Run;
    // The help or version text for standard output, or the error line for standard error.
    QString message;
    // korvel-eval only.
    bool raw = false;
    bool degrees = false;
    // The arguments that are not options, in their order (for korvel the argument text's
    // parts, for korvel-eval the expressions).
    QStringList arguments;
};

// The window program's options; `arguments` excludes the program's name. Qt's own
// options (-platform, -style, ...) are accepted and left out of the result.
CommandLine parseKorvelCommandLine(const QStringList& arguments);

// korvel-eval's options; `arguments` excludes the program's name. An argument is an
// option only when it starts with "--" or with "-" and a letter, so -5+3 is an expression.
CommandLine parseEvalCommandLine(const QStringList& arguments);

// Prints the message of a Help, Version or Fail result and returns the exit status
// (0, or 2 for a wrong option).
int reportCommandLine(const CommandLine& line);

} // namespace korvel

// korvel-eval: evaluates expressions exactly as "Вычислить" does.
//   korvel-eval [--degrees] EXPR...   the main pane's text after the evaluation
//   korvel-eval --raw EXPR...         the engine's value and subtype
//   korvel-eval --help | --version
// Without expressions, one expression per line is read from standard input; typed
// at a terminal, through a line editor with a history.
#include "cli/pipeline_mode.h"
#include "cli/raw_mode.h"
#include "cli/terminal_lines.h"
#include "command_line/command_line.h"
#include "korvel_version.h"
#include "text/program_folder.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    const korvel::CommandLine line = korvel::parseEvalCommandLine(app.arguments().mid(1));
    if (line.action != korvel::CommandLine::Action::Run)
        return korvel::reportCommandLine(line);
    std::optional<korvel::cli::TerminalLines> terminal;
    if (line.arguments.isEmpty() && korvel::cli::TerminalLines::available()) {
        const QString folder = korvel::resolveProgramFolder(QCoreApplication::applicationDirPath());
        terminal.emplace(korvel::programPath(folder, QStringLiteral("korvel-eval-history.txt")));
    }
    return line.raw ? korvel::cli::runRaw(line.arguments)
                    : korvel::cli::runPipeline(line.arguments, line.degrees);
}

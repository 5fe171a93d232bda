// korvel-eval: evaluates expressions exactly as "Вычислить" does.
//   korvel-eval [--degrees] EXPR...   the main pane's text after the evaluation
//   korvel-eval --raw EXPR...         the engine's value and subtype
//   korvel-eval --help | --version
// Without expressions, one expression per line is read from standard input.
#include "cli/pipeline_mode.h"
#include "cli/raw_mode.h"
#include "command_line/command_line.h"
#include "korvel_version.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    const korvel::CommandLine line = korvel::parseEvalCommandLine(app.arguments().mid(1));
    if (line.action != korvel::CommandLine::Action::Run)
        return korvel::reportCommandLine(line);
    return line.raw ? korvel::cli::runRaw(line.arguments)
                    : korvel::cli::runPipeline(line.arguments, line.degrees);
}

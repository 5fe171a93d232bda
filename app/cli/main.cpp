// korvel-eval: evaluates expressions exactly as "Вычислить" does.
//   korvel-eval [--degrees] EXPR...   the main pane's text after the evaluation
//   korvel-eval --raw EXPR...         the engine's value and subtype
// Without expressions, one expression per line is read from standard input.
#include "cli/pipeline_mode.h"
#include "cli/raw_mode.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool raw = false;
    bool degrees = false;
    QStringList expressions;
    bool optionsDone = false;
    for (const QString& a : args) {
        if (!optionsDone && a == QLatin1String("--raw"))
            raw = true;
        else if (!optionsDone && a == QLatin1String("--degrees"))
            degrees = true;
        else if (!optionsDone && a == QLatin1String("--"))
            optionsDone = true;
        else
            expressions << a;
    }
    return raw ? korvel::cli::runRaw(expressions) : korvel::cli::runPipeline(expressions, degrees);
}

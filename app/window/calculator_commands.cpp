/*
 * Carries out the calculator commands on the host's panes, the clipboard and the settings record.
 * An evaluation rewrites the end of the main pane and keeps its answer in lastAnswer_, which the
 * copy command uses later. The angle commands write the flag that the next evaluation reads
 * through degrees(). The algebra tools share the prompts and results_, which passes their output
 * to the same host.
 */
#include "window/calculator_commands.h"

#include "algebra/biquadratic_equation.h"
#include "algebra/factorization.h"
#include "algebra/quadratic_equation.h"
#include "algebra/quadratic_inequality.h"
#include "calc/evaluation.h"

namespace korvel {

CalculatorCommands::CalculatorCommands(CalculatorHost& host, Evaluator& evaluator,
                                       SettingsRecord& settings, Prompts& prompts,
                                       Clipboard& clipboard, const Regional& regional)
    : host_(host), evaluator_(evaluator), settings_(settings), prompts_(prompts),
      clipboard_(clipboard), regional_(regional) {}

bool CalculatorCommands::degrees() const {
    return isOn(settings_.AngleMeasure);
}

void CalculatorCommands::evaluate() {
    const QString before = host_.mainText();
    // The old answer goes before anything can fail. Both changes are edits at
    // the end: the expression before "=" is not written again.
    const qsizetype equals = before.indexOf(QLatin1Char('='));
    if (equals >= 0)
        host_.replaceMainTextFrom(static_cast<int>(equals), QString());
    // The evaluator gets the text as it was read, with any old "=" and answer still in it.
    const EvaluationOutcome outcome = evaluator_.evaluate(before, degrees());
    // Stored before the outcome is tested, so a failed evaluation updates the count too.
    settings_.ConstantCount = static_cast<std::int16_t>(outcome.constantCount);
    if (outcome.ok) {
        lastAnswer_ = outcome.answer;
        // The expression's length is the position to write from: for "2+3" the pane is replaced
        // from 3 on and reads "2+3=5".
        host_.replaceMainTextFrom(static_cast<int>(outcome.expression.size()),
                                  QLatin1Char('=') + outcome.answer);
        return;
    }
    // lastAnswer_ is left alone here, so copying still gives the last successful answer.
    host_.writeerror(outcome.failureNumber, outcome.failureDescription,
                     QStringLiteral("Mnueval_click"));
}

void CalculatorCommands::copyAnswerToClipboard() {
    clipboard_.setText(lastAnswer_);
}

void CalculatorCommands::copyToResults() {
    if (host_.currentPane() != Pane::Main)
        return;
    clipboard_.setText(host_.mainText());
    // The line break goes in front, so the copied text starts on a new line of the results pane.
    host_.appendResultsText(QStringLiteral("\r\n") + clipboard_.text());
}

void CalculatorCommands::useDegrees() {
    host_.showAngleMeasure(true);
    settings_.AngleMeasure = toFlag(true);
}

void CalculatorCommands::useRadians() {
    host_.showAngleMeasure(false);
    settings_.AngleMeasure = toFlag(false);
}

void CalculatorCommands::solveQuadraticEquation() {
    algebra::solveQuadraticEquation(prompts_, results_, regional_);
}

void CalculatorCommands::solveBiquadraticEquation() {
    algebra::solveBiquadraticEquation(prompts_, results_, regional_);
}

void CalculatorCommands::solveQuadraticInequality() {
    algebra::solveQuadraticInequality(prompts_, results_, regional_);
}

void CalculatorCommands::factorize() {
    if (factorizing_)
        return;
    factorizing_ = true;
    algebra::BusyIndicator& busy = host_.busyIndicator();
    struct Done {
        CalculatorCommands& commands;
        algebra::BusyIndicator& busy;
        // Runs on a normal return and on an exception alike. A flag left set would turn every
        // later factorization into a no-op.
        ~Done() {
            commands.factorizing_ = false;
            busy.setWaitCursor(false);
        }
    } done{*this, busy};
    algebra::factorize(prompts_, results_, busy, regional_);
}

} // namespace korvel

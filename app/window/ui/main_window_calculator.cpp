// The commands of the menu "Калькулятор": evaluation, copying, angle measure and
// the algebra tools with their banner.
#include "window/ui/main_window.h"

#include "algebra/biquadratic_equation.h"
#include "algebra/factorization.h"
#include "algebra/quadratic_equation.h"
#include "algebra/quadratic_inequality.h"
#include "calc/evaluation.h"
#include "services/qt/cdlgex.h"
#include "window/ui/main_window_adapters.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace korvel {

bool Form1::degrees() const {
    return program_.settings.AngleMeasure != False;
}

void Form1::mnueval_click() {
    const QString before = mainText();
    const EvaluationOutcome outcome = evaluator_->evaluate(before, degrees());
    if (outcome.paneText != before)
        setMainText(outcome.paneText);
    program_.settings.ConstantCount = static_cast<std::int16_t>(outcome.constantCount);
    if (outcome.ok) {
        lastAnswer_ = outcome.lastAnswer;
        return;
    }
    windowDialogs().writeerror(outcome.failureNumber, outcome.failureDescription,
                               QStringLiteral("Mnueval_click"));
}

void Form1::mnucopyresulttoclipboard_click() {
    program_.platform.clipboard->setText(lastAnswer_);
}

void Form1::mnucopyvichtowind_click() {
    if (!mainPaneCurrent())
        return;
    Clipboard& clipboard = *program_.platform.clipboard;
    clipboard.setText(mainText());
    appendResultsText(QStringLiteral("\r\n") + clipboard.text());
}

void Form1::mnudeg_click() {
    menu.mnudeg->setChecked(true);
    menu.mnurad->setChecked(false);
    program_.settings.AngleMeasure = True;
}

void Form1::mnurad_click() {
    menu.mnurad->setChecked(true);
    menu.mnudeg->setChecked(false);
    program_.settings.AngleMeasure = False;
}

void Form1::mnucalccvadr_click() {
    algebra::solveQuadraticEquation(*program_.platform.prompts, *resultsSink_, program_.regional);
}

void Form1::mnucalcbicvadr_click() {
    algebra::solveBiquadraticEquation(*program_.platform.prompts, *resultsSink_, program_.regional);
}

void Form1::mnusolvecvadrnerav_click() {
    algebra::solveQuadraticInequality(*program_.platform.prompts, *resultsSink_, program_.regional);
}

void Form1::mnurazlogenie_click() {
    // The factorization lets the window handle input while it works; a second
    // one started from there would share the banner and the cursor, so it waits.
    if (factorizing_)
        return;
    {
        factorizing_ = true;
        struct Done {
            Form1& form;
            ~Done() {
                form.factorizing_ = false;
                form.busy_->setWaitCursor(false);
            }
        } done{*this};
        algebra::factorize(*program_.platform.prompts, *resultsSink_, *busy_, program_.regional);
    }
    // A close asked for meanwhile runs now, with its questions.
    if (closePending_) {
        closePending_ = false;
        close();
    }
}

} // namespace korvel

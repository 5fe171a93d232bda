// The menu "Калькулятор" without its window: evaluation, copying the answer,
// the angle measure and the four algebra tools.
#pragma once

#include "algebra/busy_indicator.h"
#include "algebra/results_sink.h"
#include "document/pane_host.h"
#include "services/platform.h"
#include "settings/settings_record.h"
#include "text/regional.h"

namespace korvel {

class Evaluator;

class CalculatorHost : public PaneHost {
public:
    // The check marks of "Градусы" and "Радианы".
    virtual void showAngleMeasure(bool degrees) = 0;
    // The banner, wait cursor and event pump of a long command.
    virtual algebra::BusyIndicator& busyIndicator() = 0;
};

class CalculatorCommands {
public:
    CalculatorCommands(CalculatorHost& host, Evaluator& evaluator, SettingsRecord& settings,
                       Prompts& prompts, Clipboard& clipboard, const Regional& regional);

    void evaluate();
    void copyAnswerToClipboard();
    // The main pane's text to the clipboard and onto the end of the results pane.
    void copyToResults();
    void useDegrees();
    void useRadians();
    void solveQuadraticEquation();
    void solveBiquadraticEquation();
    void solveQuadraticInequality();
    // The factorization lets the window handle input while it works; a second
    // one started meanwhile would share the banner and the cursor, so it does nothing.
    void factorize();

    bool degrees() const;
    const QString& lastAnswer() const { return lastAnswer_; }
    bool factorizing() const { return factorizing_; }

private:
    // The algebra tools write the results pane through this.
    class Results : public algebra::ResultsSink {
    public:
        explicit Results(PaneHost& host) : host_(host) {}
        QString text() const override { return host_.resultsText(); }
        void setText(const QString& text) override { host_.setResultsText(text); }
        void append(const QString& more) override { host_.appendResultsText(more); }

    private:
        PaneHost& host_;
    };

    CalculatorHost& host_;
    Evaluator& evaluator_;
    SettingsRecord& settings_;
    Prompts& prompts_;
    Clipboard& clipboard_;
    Regional regional_;
    Results results_{host_};
    QString lastAnswer_;
    bool factorizing_ = false;
};

} // namespace korvel

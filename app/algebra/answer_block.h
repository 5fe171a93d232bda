// How the algebra tools write their answers: blocks of CR LF separated lines appended to
// the results pane, and the rule for arithmetic that overflows with extreme coefficients.
#pragma once

#include "algebra/results_sink.h"
#include "text/regional.h"

#include <QString>
#include <optional>

namespace korvel::algebra {

inline const QString CRLF = QStringLiteral("\r\n");

// The pane's text becomes its previous text, a line break and the block.
void appendToResults(ResultsSink& results, const QString& block);

// The result of one arithmetic step. Empty when it overflowed or is not a number; the
// step is then skipped, and so is any line that needs its result.
using Step = std::optional<double>;

// Keeps finite results, turning -0 into 0 so no answer shows "-0".
Step computed(double value);

// One line of an answer, built from fixed texts and numbers; a number whose step was
// skipped spoils the line.
class AnswerLine {
public:
    explicit AnswerLine(const Regional& regional) : regional_(regional) {}

    AnswerLine& text(const QString& piece);
    AnswerLine& number(Step value);                         // NumberText
    AnswerLine& pattern(Step value, const QString& format); // PatternText

    // The line, or std::nullopt when one of its numbers is missing.
    std::optional<QString> line() const;

private:
    const Regional& regional_;
    QString text_;
    bool complete_ = true;
};

} // namespace korvel::algebra

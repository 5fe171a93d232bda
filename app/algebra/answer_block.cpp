/*
 * Turns arithmetic results into answer text: computed() filters a result, AnswerLine gathers texts
 * and numbers until line() hands them over, and appendToResults() adds the finished block to the
 * pane.
 */
#include "algebra/answer_block.h"

#include "text/number_text.h"

#include <cmath>

namespace korvel::algebra {

void appendToResults(ResultsSink& results, const QString& block) {
    results.append(CRLF + block);
}

Step computed(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Under default rounding -0.0 + 0.0 gives +0.0, and other finite values stay as they are.
    return value + 0.0;
}

AnswerLine& AnswerLine::text(const QString& piece) {
    text_ += piece;
    return *this;
}

// A missing value adds no text and marks the line for good: later calls still append, but nothing
// sets complete_ back.
AnswerLine& AnswerLine::number(Step value) {
    if (value)
        text_ += NumberText(*value, regional_);
    else
        complete_ = false;
    return *this;
}

AnswerLine& AnswerLine::pattern(Step value, const QString& format) {
    if (value)
        text_ += PatternText(*value, format, regional_);
    else
        complete_ = false;
    return *this;
}

std::optional<QString> AnswerLine::line() const {
    if (!complete_)
        return std::nullopt;
    return text_;
}

} // namespace korvel::algebra

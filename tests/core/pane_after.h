// The main pane after "Вычислить" as CalculatorCommands writes it from an outcome.
#pragma once

#include "calc/evaluation.h"

namespace korvel {

inline QString paneAfter(const EvaluationOutcome& o) {
    return o.ok ? o.expression + QLatin1Char('=') + o.answer : o.expression;
}

} // namespace korvel

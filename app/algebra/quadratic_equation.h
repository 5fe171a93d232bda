// "Вычислить корни квадратного уравнения": solves A*x^2 + B*x + C = 0 and appends the worked
// answer to the results pane.
#pragma once

#include "algebra/results_sink.h"
#include "services/platform.h"
#include "text/regional.h"

namespace korvel::algebra {

void solveQuadraticEquation(Prompts& prompts, ResultsSink& results, const Regional& regional);

} // namespace korvel::algebra

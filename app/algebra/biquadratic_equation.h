// "Вычислить корни биквадратного уравнения": solves A*x^4 + B*x^2 + C = 0 through t = x^2
// and appends the worked answer to the results pane.
#pragma once

#include "algebra/results_sink.h"
#include "services/platform.h"
#include "text/regional.h"

namespace korvel::algebra {

void solveBiquadraticEquation(Prompts& prompts, ResultsSink& results, const Regional& regional);

} // namespace korvel::algebra

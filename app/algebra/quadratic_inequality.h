// "Решить квадратное неравенство": solves A*x^2 + B*x + C against 0 with the sign the user
// picks and appends the bounding equation's answer and the solution set to the results pane.
#pragma once

#include "algebra/answer_block.h"
#include "algebra/results_sink.h"
#include "services/platform.h"
#include "text/regional.h"

namespace korvel::algebra {

enum class Relation { Greater, GreaterOrEqual, Less, LessOrEqual };

// ">", ">=", "<", "<=".
QString relationText(Relation relation);

// Asks "Является ли знак '>' знаком неравенства?" and the three others in turn until one is
// answered Yes; a No to the last starts again with the first.
Relation askRelation(Prompts& prompts);

// The solution set written in terms of the roots x1 and x2 (A is never 0); empty when the
// discriminant could not be computed.
std::optional<QString> solutionSetText(Relation relation, double a, Step d);

void solveQuadraticInequality(Prompts& prompts, ResultsSink& results, const Regional& regional);

} // namespace korvel::algebra

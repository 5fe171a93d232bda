// The discriminant shared by the three solvers, and its one message.
#pragma once

#include "algebra/answer_block.h"
#include "services/platform.h"

namespace korvel::algebra {

// B^2 - 4*A*C, empty when it overflows.
Step discriminant(double a, double b, double c);

// The "D меньше нуля" box: program title, OK, no icon.
void reportNegativeDiscriminant(Prompts& prompts);

} // namespace korvel::algebra

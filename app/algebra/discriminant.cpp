/*
 * Passes B^2 - 4*A*C through computed, so infinity and the NaN of infinity minus infinity both
 * come out empty, and shows the solvers' negative-discriminant box.
 */
#include "algebra/discriminant.h"

#include "algebra/solver_texts.h"

namespace korvel::algebra {

Step discriminant(double a, double b, double c) {
    return computed(b * b - 4 * a * c);
}

void reportNegativeDiscriminant(Prompts& prompts) {
    prompts.messageBox(texts::NegativeDiscriminant, MsgButtons::Ok, MsgIcon::None, ProgramTitle);
}

} // namespace korvel::algebra

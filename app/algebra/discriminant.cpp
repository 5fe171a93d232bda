/*
 * Collects the coefficients with their discriminant, then decides from its sign whether the
 * calling solver goes on to the roots.
 */
#include "algebra/discriminant.h"

#include "algebra/ask_coefficient.h"
#include "algebra/solver_texts.h"

namespace korvel::algebra {

Quadratic askQuadratic(Prompts& prompts, const QString& promptA, const QString& promptB,
                       const QString& promptC, const Regional& regional) {
    Quadratic q;
    q.a = askCoefficient(prompts, promptA, ZeroPolicy::Refused, regional);
    q.b = askCoefficient(prompts, promptB, ZeroPolicy::Allowed, regional);
    q.c = askCoefficient(prompts, promptC, ZeroPolicy::Allowed, regional);
    // For A=1, B=-3, C=2 this is 9 - 8 = 1. An infinite product makes the result infinite or NaN,
    // and computed() then leaves d empty.
    q.d = computed(q.b * q.b - 4 * q.a * q.c);
    return q;
}

bool rootsFollow(Prompts& prompts, const Quadratic& q, QString& block) {
    // This test must come first, since d is dereferenced below.
    if (!q.d)
        return false;
    if (*q.d >= 0)
        return true;
    prompts.messageBox(texts::NegativeDiscriminant, MsgButtons::Ok, MsgIcon::None, ProgramTitle);
    block += texts::NoRealSolution;
    return false;
}

} // namespace korvel::algebra

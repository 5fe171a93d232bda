// The start the three solvers share: the coefficients, their discriminant and the
// verdict of a negative one.
#pragma once

#include "algebra/answer_block.h"
#include "services/platform.h"
#include "text/regional.h"

#include <QString>

namespace korvel::algebra {

// A*x^2 + B*x + C as entered, A never zero.
struct Quadratic {
    double a = 0;
    double b = 0;
    double c = 0;
    Step d; // B^2 - 4*A*C, empty when it overflows
};

// Asks A, B and C in turn (A until it is not zero) and works out the discriminant.
Quadratic askQuadratic(Prompts& prompts, const QString& promptA, const QString& promptB,
                       const QString& promptC, const Regional& regional);

// True when D is known and not negative: the caller writes the roots. A negative D
// shows the "D меньше нуля" box (program title, OK, no icon) and ends block with the
// line that there is no real solution; an overflowed D writes no verdict at all.
bool rootsFollow(Prompts& prompts, const Quadratic& q, QString& block);

} // namespace korvel::algebra

// The echo of a solver's polynomial, such as 2x^2-3x or -1x^4+1x^2.
#pragma once

#include "text/regional.h"

#include <QString>

namespace korvel::algebra {

// The leading coefficient is always written (also 1 and -1); a zero middle or constant
// term is left out, and a negative one brings its own minus sign.
QString polynomialText(double a, double b, double c, const QString& leadingSuffix,
                       const QString& middleSuffix, const Regional& regional);

} // namespace korvel::algebra

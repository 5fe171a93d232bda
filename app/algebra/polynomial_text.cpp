/*
 * Writes a polynomial term by term, adding a plus sign only before positive later terms because a
 * negative number carries its own minus: 1, -3, 2 with "x^2" and "x" gives 1x^2-3x+2.
 */
#include "algebra/polynomial_text.h"

#include "text/number_text.h"

namespace korvel::algebra {

QString polynomialText(double a, double b, double c, const QString& leadingSuffix,
                       const QString& middleSuffix, const Regional& regional) {
    QString text = NumberText(a, regional) + leadingSuffix;
    if (b > 0)
        text += QLatin1Char('+') + NumberText(b, regional) + middleSuffix;
    else if (b < 0)
        text += NumberText(b, regional) + middleSuffix;
    if (c > 0)
        text += QLatin1Char('+') + NumberText(c, regional);
    else if (c < 0)
        text += NumberText(c, regional);
    return text;
}

} // namespace korvel::algebra

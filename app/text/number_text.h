// Number <-> text conversions shared by the whole program.
#pragma once

#include "text/regional.h"

#include <QString>
#include <optional>

namespace korvel {

// General number text: 15 significant digits, no trailing zeros, exponent form
// (1E-05, 1.5E+20) when the decimal exponent is below -4 or above 14.
QString NumberText(double value, const Regional& regional);

// Fixed-point pattern such as "0.0###", "###0.0000" or "0.0": halves away from zero,
// decided on the value's 15-significant-digit decimal form.
QString PatternText(double value, const QString& pattern, const Regional& regional);

// The number formed by the leading characters, read with '.' as the only decimal
// separator; blanks skipped; 0 when there is none ("5,143" reads 5).
double leadingNumber(const QString& text);

// The regional number test: regional decimal and group separators, sign,
// exponent, currency symbol, blanks around. std::nullopt when not a number.
std::optional<double> readRegionalNumber(const QString& text, const Regional& regional);
inline bool isRegionalNumber(const QString& text, const Regional& regional) {
    return readRegionalNumber(text, regional).has_value();
}

} // namespace korvel

// Numbers written as the language's CStr writes them, with '.' as the only
// decimal separator and no dependence on the C locale.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::engine::detail {

// Double: at most 15 significant digits; Single: at most 7.
std::u16string formatDouble(double v);
std::u16string formatSingle(float v);
std::u16string formatCurrency(std::int64_t scaled);
void appendInteger(std::u16string& out, std::int64_t v);

// The value's leading `digits` significant decimal digits, correctly rounded:
// `mantissa` receives them (no point, trailing zeros kept) and `exponent` the
// power of ten of the first digit. `v` must be finite and non-zero.
void decimalDigits(double v, int digits, std::string& mantissa, int& exponent);

} // namespace korvel::engine::detail

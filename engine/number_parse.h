// Reading numbers from text, with '.' as the only decimal separator.
#pragma once

#include <string_view>

namespace korvel::engine::detail {

enum class ParseStatus { Ok, Invalid, Overflow };

// The value of a digit of base 8, 10 or 16 (letters in either case); any other
// character gives 16, which no base accepts.
constexpr int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 16;
}

// Reads an unsigned decimal number "digits[.digits][E[+|-]digits]" that spans the
// whole of [begin, end) (".5" and "10." included). Values below the smallest
// double read as 0; values above the largest give Overflow. `Unit` is char16_t
// or unsigned char.
template <class Unit> ParseStatus parseDecimal(const Unit* begin, const Unit* end, double& out);

// Reads a numeric string as the variant conversions do: blanks around it, an
// optional sign, a decimal number, or &H / &O forms.
ParseStatus parseNumericText(std::u16string_view text, double& out);

} // namespace korvel::engine::detail

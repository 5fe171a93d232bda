/*
 * Turns numbers into UTF-16 text without consulting the C locale. Floating values go through
 * scientificDigits, which splits them into a digit string and a decimal exponent, and
 * formatFloating then lays these out in fixed or exponent form. Currency amounts are formatted
 * with integer arithmetic alone, so no digit is lost to a double.
 */
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvel::engine::detail {

namespace {

template <typename F> void scientificDigits(F v, int digits, std::string& mantissa, int& exponent) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    const char* p = buf;
    // The sign is dropped here and restored by formatFloating; 0.00125 with three digits prints as
    // "1.25e-03" and yields "125" and -3.
    if (*p == '-')
        ++p;
    mantissa.clear();
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            mantissa.push_back(*p);
    }
    exponent = 0;
    if (p < res.ptr) {
        ++p; // 'e'
        // to_chars writes a sign in front of every exponent, so one character is skipped whether
        // it is plus or minus.
        bool neg = *p == '-';
        ++p;
        for (; p < res.ptr; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (neg)
            exponent = -exponent;
    }
}

// Writes significant digits in fixed or exponent form, following how the
// script engine prints: fixed while the text needs no more than `precision`
// digits after the point and the exponent is below `precision`.
template <typename F> std::u16string formatFloating(F v, int precision) {
    // Negative zero also ends here and so prints without a sign.
    if (v == 0)
        return u"0";
    std::string digits;
    int e = 0;
    scientificDigits(v, precision, digits, e);
    // The rounding always fills the requested digits, so 2.5 arrives as 25 followed by zeros. At
    // least one digit must remain for the code below.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int n = static_cast<int>(digits.size());
    std::u16string out;
    if (std::signbit(v))
        out.push_back(u'-');
    // With precision 15, 1/3 needs 15 places and stays fixed, while 1/30 would need 16 and prints
    // as 3.33333333333333E-02. On the large side 1E+15 is the first power of ten in exponent form.
    const bool fixed = (e >= 0 && e <= precision - 1) || (e < 0 && (-e - 1) + n <= precision);
    if (fixed) {
        if (e >= 0) {
            // Positions beyond the stored digits are zeros: "12" with exponent 3 prints 1200.
            for (int i = 0; i <= e; ++i)
                out.push_back(i < n ? char16_t(digits[i]) : u'0');
            if (n > e + 1) {
                out.push_back(u'.');
                for (int i = e + 1; i < n; ++i)
                    out.push_back(char16_t(digits[i]));
            }
        } else {
            out += u"0.";
            out.append(static_cast<std::size_t>(-e - 1), u'0');
            for (char c : digits)
                out.push_back(char16_t(c));
        }
        return out;
    }
    out.push_back(char16_t(digits[0]));
    if (n > 1) {
        out.push_back(u'.');
        for (int i = 1; i < n; ++i)
            out.push_back(char16_t(digits[i]));
    }
    out.push_back(u'E');
    out.push_back(e < 0 ? u'-' : u'+');
    int ae = std::abs(e);
    // The exponent has at least two digits, as in 1E-05.
    if (ae < 10)
        out.push_back(u'0');
    appendInteger(out, ae);
    return out;
}

} // namespace

void decimalDigits(double v, int digits, std::string& mantissa, int& exponent) {
    scientificDigits(v, digits, mantissa, exponent);
}

void appendInteger(std::u16string& out, std::int64_t v) {
    // Enough for the longest 64-bit value, 20 characters with its sign. to_chars adds no
    // terminator, so res.ptr marks the end.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    for (const char* p = buf; p < res.ptr; ++p)
        out.push_back(char16_t(*p));
}

std::u16string formatDouble(double v) {
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
    return formatFloating(v, 15);
}

std::u16string formatSingle(float v) {
    return formatFloating(v, 7);
}

std::u16string formatCurrency(std::int64_t scaled) {
    std::u16string out;
    // Work on the magnitude as unsigned so the most negative amount is safe.
    std::uint64_t mag = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
    // Written separately because the whole part may be 0: -5000 has to print as -0.5.
    if (scaled < 0)
        out.push_back(u'-');
    appendInteger(out, static_cast<std::int64_t>(mag / 10000));
    unsigned frac = static_cast<unsigned>(mag % 10000);
    if (frac != 0) {
        out.push_back(u'.');
        char d[4];
        // Filled from the right so inner zeros survive: 10005 prints as 1.0005.
        for (int i = 3; i >= 0; --i) {
            d[i] = char('0' + frac % 10);
            frac /= 10;
        }
        int len = 4;
        // Needs no bound, as a nonzero fraction has a nonzero digit to stop at.
        while (d[len - 1] == '0')
            --len;
        for (int i = 0; i < len; ++i)
            out.push_back(char16_t(d[i]));
    }
    return out;
}

} // namespace korvel::engine::detail

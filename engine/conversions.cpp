#include "engine/conversions.h"

#include "engine/errors.h"
#include "engine/number_parse.h"
#include "engine/number_text.h"
#include "engine/text_case.h"
#include "engine/value_access.h"

#include <charconv>
#include <cmath>
#include <string>

namespace korvel::engine::detail {

std::u16string_view typeNameOf(VarType t) {
    switch (t) {
    case VarType::Empty:
        return u"Empty";
    case VarType::Null:
        return u"Null";
    case VarType::Integer:
        return u"Integer";
    case VarType::Long:
        return u"Long";
    case VarType::Single:
        return u"Single";
    case VarType::Double:
        return u"Double";
    case VarType::Currency:
        return u"Currency";
    case VarType::Date:
        return u"Date";
    case VarType::String:
        return u"String";
    case VarType::Boolean:
        return u"Boolean";
    case VarType::Byte:
        return u"Byte";
    }
    return u"Unknown";
}

// Working from the floor treats both signs alike: 2.5 has the even floor 2 and stays there, while
// -2.5 has the odd floor -3 and goes up to -2.
double roundHalfEven(double x) {
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Rounds on the decimal digits and parses the result back. For 0.12345 and 4 places, e is -1 and
// keep is 4; the next digit is a lone 5 after an even 4, so 01234e-4 gives 0.1234.
double roundDecimalPlaces(double x, int places) {
    if (x == 0 || !std::isfinite(x))
        return x;
    std::string digits;
    int e = 0;
    decimalDigits(x, 15, digits, e);
    const int keep = e + 1 + places; // digits that stay
    // All 15 digits are kept, so none is left to decide a direction.
    if (keep >= 15)
        return x;
    // The value is under a tenth of the last kept place, so it becomes zero with its sign
    // preserved.
    if (keep < 0)
        return std::signbit(x) ? -0.0 : 0.0;
    // Decide the direction on the decimal digits after the kept ones.
    bool up = false;
    const char first = digits[static_cast<std::size_t>(keep)];
    if (first > '5') {
        up = true;
    } else if (first == '5') {
        bool rest = false;
        for (std::size_t i = static_cast<std::size_t>(keep) + 1; i < digits.size(); ++i)
            rest = rest || digits[i] != '0';
        // An exact tie goes up only after an odd digit. With no kept digit the preceding one
        // counts as an even zero, so 0.00005 at 4 places gives 0.
        if (rest)
            up = true;
        else
            up = keep > 0 && ((digits[static_cast<std::size_t>(keep) - 1] - '0') % 2 == 1);
    }
    // Kept digits, with room for a carry into a new leading digit.
    char text[64];
    std::size_t len = 0;
    text[len++] = '0';
    for (int i = 0; i < keep; ++i)
        text[len++] = digits[static_cast<std::size_t>(i)];
    const int exp10 = e - keep + 1; // power of ten of the last kept digit
    if (keep == 0)
        text[len++] = '0'; // the place 10^-places itself
    // The leading zero stops the carry loop: 9.99996 at 4 places turns 099999 into 100000, which
    // with exponent -4 reads as 10.
    if (up) {
        std::size_t i = len - 1;
        while (text[i] == '9')
            text[i--] = '0';
        ++text[i];
    }
    text[len++] = 'e';
    len = static_cast<std::size_t>(std::to_chars(text + len, text + sizeof text, exp10).ptr - text);
    double r = 0;
    std::from_chars(text, text + len, r);
    return std::signbit(x) ? -r : r;
}

double toDouble(const Value& v) {
    switch (v.type()) {
    case VarType::Empty:
        return 0;
    case VarType::Null:
        fail(err::InvalidUseOfNull);
    case VarType::String: {
        double d = 0;
        ParseStatus s = parseNumericText(v.text(), d);
        if (s == ParseStatus::Overflow)
            fail(err::Overflow);
        if (s != ParseStatus::Ok)
            fail(err::TypeMismatch);
        return d;
    }
    default:
        return v.number();
    }
}

std::int32_t doubleToLongRounded(double d) {
    double r = roundHalfEven(d);
    // Checked after rounding, since 2147483647.5 rounds up out of range. The negated form also
    // rejects NaN.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        fail(err::Overflow);
    return static_cast<std::int32_t>(r);
}

std::int32_t toLongRounded(const Value& v) {
    switch (v.type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
    case VarType::Boolean:
        return static_cast<std::int32_t>(v.number());
    case VarType::Currency: {
        // Exact on the scaled integer: halves to even.
        std::int64_t c = v.currencyScaled();
        // Division truncates toward zero, so the remainder carries the sign and each direction has
        // its own test: 25000 (2.5) stays 2, 35000 (3.5) becomes 4.
        std::int64_t q = c / 10000;
        std::int64_t r = c % 10000;
        if (r > 5000 || (r == 5000 && (q & 1)))
            ++q;
        else if (r < -5000 || (r == -5000 && (q & 1)))
            --q;
        if (q < INT32_MIN || q > INT32_MAX)
            fail(err::Overflow);
        return static_cast<std::int32_t>(q);
    }
    default:
        return doubleToLongRounded(toDouble(v));
    }
}

std::int64_t doubleToCurrency(double d) {
    const double r = roundDecimalPlaces(d, 4);
    // Whole part and fraction separately, so large whole amounts stay exact.
    const double whole = std::trunc(r);
    // The largest whole part whose scaled value fits 64 bits; the negated test also stops NaN and
    // infinity before the integer casts.
    if (!(std::fabs(whole) <= 922337203685477.0))
        fail(err::Overflow);
    // The subtraction may leave a binary error, which rounding to a whole count of ten-thousandths
    // removes.
    const auto fraction = static_cast<std::int64_t>(roundHalfEven((r - whole) * 10000.0));
    std::int64_t scaled = 0;
    // At the largest whole part a fraction above 5807 still overflows, for example
    // 922337203685477.75.
    if (__builtin_add_overflow(static_cast<std::int64_t>(whole) * 10000, fraction, &scaled))
        fail(err::Overflow);
    return scaled;
}

// Null adds nothing here, so a caller that must reject it has to check first, as toText does.
void appendText(std::u16string& out, const Value& v) {
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
        return;
    case VarType::Boolean:
        out += v.number() != 0 ? u"True" : u"False";
        return;
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
        appendInteger(out, static_cast<std::int64_t>(v.number()));
        return;
    case VarType::Single:
        out += formatSingle(static_cast<float>(v.number()));
        return;
    case VarType::Double:
    case VarType::Date:
        out += formatDouble(v.number());
        return;
    case VarType::Currency:
        out += formatCurrency(v.currencyScaled());
        return;
    case VarType::String:
        out += v.text();
        return;
    }
}

std::u16string toText(const Value& v) {
    if (v.type() == VarType::Null)
        fail(err::InvalidUseOfNull);
    if (v.type() == VarType::String)
        return v.text();
    std::u16string out;
    appendText(out, v);
    return out;
}

bool toBoolean(const Value& v) {
    switch (v.type()) {
    case VarType::Null:
        fail(err::InvalidUseOfNull);
    case VarType::String: {
        // The view trimmed below points into this copy, which must outlive it.
        std::u16string s = lowerCase(v.text());
        std::u16string_view t = s;
        while (!t.empty() && t.front() == u' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == u' ')
            t.remove_suffix(1);
        if (t == u"true" || t == u"#true#")
            return true;
        if (t == u"false" || t == u"#false#")
            return false;
        return toDouble(v) != 0;
    }
    case VarType::Currency:
        return v.currencyScaled() != 0;
    default:
        return v.number() != 0;
    }
}

bool isNumericText(std::u16string_view s) {
    double d = 0;
    return parseNumericText(s, d) == ParseStatus::Ok;
}

} // namespace korvel::engine::detail

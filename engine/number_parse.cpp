/*
 * Turns numeric text into doubles and reports the outcome as a status, writing `out` only when
 * that is Ok. parseNumericText() strips blanks and a sign, reads the &H and &O forms itself and
 * passes the rest to parseDecimal(). That one checks the shape, estimates the decimal exponent and
 * leaves the exact rounding to std::from_chars. The lexer also calls it, for literals its own
 * exact arithmetic cannot cover.
 */
#include "engine/number_parse.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace korvel::engine::detail {

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

} // namespace

template <class Unit> ParseStatus parseDecimal(const Unit* begin, const Unit* end, double& out) {
    // Validate the shape and find where the significant digits start, so a
    // range error can be told apart as underflow or overflow.
    const Unit* p = begin;
    std::int64_t magnitude = 0; // decimal exponent of the leading digit, roughly
    bool seenNonZero = false;
    bool anyDigit = false;
    std::int64_t intDigits = 0;
    std::int64_t leadingFracZeros = 0;
    while (p < end && isDigit(*p)) {
        anyDigit = true;
        if (*p != u'0')
            seenNonZero = true;
        // Leading zeros are not counted: "007" has one integer digit.
        if (seenNonZero)
            ++intDigits;
        ++p;
    }
    if (p < end && *p == u'.') {
        ++p;
        while (p < end && isDigit(*p)) {
            anyDigit = true;
            if (!seenNonZero) {
                if (*p == u'0')
                    ++leadingFracZeros;
                else
                    seenNonZero = true;
            }
            ++p;
        }
    }
    // Rejects empty text, a lone "." and a bare exponent such as "E5".
    if (!anyDigit)
        return ParseStatus::Invalid;
    std::int64_t exp = 0;
    if (p < end && (*p == u'e' || *p == u'E')) {
        ++p;
        bool neg = false;
        if (p < end && (*p == u'+' || *p == u'-')) {
            neg = *p == u'-';
            ++p;
        }
        if (p == end || !isDigit(*p))
            return ParseStatus::Invalid;
        while (p < end && isDigit(*p)) {
            // The cap keeps `exp` below 1,000,000,000 however many digits follow.
            if (exp < 100000000)
                exp = exp * 10 + (*p - u'0');
            ++p;
        }
        if (neg)
            exp = -exp;
    }
    if (p != end)
        return ParseStatus::Invalid;
    // Zero must leave before the estimate, which assumes a non-zero digit: "0E999" is 0, not an
    // overflow.
    if (!seenNonZero) {
        out = 0;
        return ParseStatus::Ok;
    }
    // "123.4" gives 3 - 1 = 2 and "0.005" gives -(2 + 1) = -3, each then shifted by the written
    // exponent.
    magnitude = (intDigits > 0 ? intDigits - 1 : -(leadingFracZeros + 1)) + exp;
    // Doubles span roughly 1E-324 to 1E308, so beyond 400 either way the result is certain;
    // from_chars decides the cases in between.
    if (magnitude > 400)
        return ParseStatus::Overflow;
    if (magnitude < -400) {
        out = 0;
        return ParseStatus::Ok;
    }

    char small[128];
    std::string large;
    const std::size_t len = static_cast<std::size_t>(end - begin);
    char* buf = small;
    if (len > sizeof small) {
        large.resize(len);
        buf = large.data();
    }
    // Narrowing is lossless: the checks above let through only ASCII digits, a point, E or e, and
    // a sign.
    for (std::size_t i = 0; i < len; ++i)
        buf[i] = static_cast<char>(begin[i]);
    double v = 0;
    auto res = std::from_chars(buf, buf + len, v);
    // from_chars gives the same error for too small and too large, so the estimate's sign tells
    // them apart: 1E-330 becomes 0, 1E309 is Overflow.
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude < 0) {
            out = 0;
            return ParseStatus::Ok;
        }
        return ParseStatus::Overflow;
    }
    if (res.ec != std::errc() || res.ptr != buf + len)
        return ParseStatus::Invalid;
    out = v;
    return ParseStatus::Ok;
}

template ParseStatus parseDecimal(const char16_t*, const char16_t*, double&);
template ParseStatus parseDecimal(const unsigned char*, const unsigned char*, double&);

// Blanks are trimmed only at the ends, before the sign is read, so "- 5" is Invalid.
ParseStatus parseNumericText(std::u16string_view text, double& out) {
    const char16_t* p = text.data();
    const char16_t* end = p + text.size();
    while (p < end && isBlank(*p))
        ++p;
    while (end > p && isBlank(end[-1]))
        --end;
    bool neg = false;
    if (p < end && (*p == u'+' || *p == u'-')) {
        neg = *p == u'-';
        ++p;
    }
    if (p == end)
        return ParseStatus::Invalid;
    if (*p == u'&' && p + 1 < end) {
        const char16_t kind = p[1];
        int base = 0;
        if (kind == u'h' || kind == u'H')
            base = 16;
        else if (kind == u'o' || kind == u'O')
            base = 8;
        if (base == 0)
            return ParseStatus::Invalid;
        p += 2;
        if (p == end)
            return ParseStatus::Invalid;
        std::uint64_t v = 0;
        for (; p < end; ++p) {
            const int d = digitValue(*p);
            if (d >= base)
                return ParseStatus::Invalid;
            // Checking after each digit means v fits 32 bits before the next multiplication, so it
            // cannot wrap.
            v = v * base + d;
            if (v > 0xFFFFFFFFull)
                return ParseStatus::Overflow;
        }
        // Like the literals: 16-bit two's complement up to FFFF, else 32-bit.
        double r = v <= 0xFFFF ? static_cast<std::int16_t>(static_cast<std::uint16_t>(v))
                               : static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        // The sign applies after the two's complement reading: "-&HFFFF" is -(-1) = 1.
        out = neg ? -r : r;
        return ParseStatus::Ok;
    }
    double v = 0;
    ParseStatus s = parseDecimal(p, end, v);
    if (s != ParseStatus::Ok)
        return s;
    out = neg ? -v : v;
    return ParseStatus::Ok;
}

} // namespace korvel::engine::detail

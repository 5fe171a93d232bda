/*
 * Implements the built-in functions of the expression language and finds them by name.
 * findFunction resolves a name to an entry in a constant table, and callFunction checks the
 * argument count against that entry before jumping through its function pointer. An implementation
 * reads its arguments from an array, converts them with the shared helpers, and either stores its
 * result in r or leaves by throwing through fail. What lasts between calls is reached through
 * CallContext: the random generator and the remaining string budget. Null has no common rule, as
 * some functions pass it through and others refuse it.
 */
#include "engine/functions.h"

#include "engine/code_page.h"
#include "engine/conversions.h"
#include "engine/errors.h"
#include "engine/limits.h"
#include "engine/number_text.h"
#include "engine/text_case.h"
#include "engine/value_access.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace korvel::engine::detail {

namespace {

using A = ValueAccess;

bool isNull(const Value& v) {
    return v.type() == VarType::Null;
}

double numberArg(const Value& v) {
    return toDouble(v);
}

std::int32_t longArg(const Value& v) {
    if (isNull(v))
        fail(err::InvalidUseOfNull);
    return toLongRounded(v);
}

// Charges n characters to the budget. It is held by reference, so the charge lasts beyond this
// call. The test must come before the subtraction, because an unsigned budget would wrap to a huge
// value; a refused charge leaves it unchanged. Callers charge before they build the text, so an
// oversized result fails without being allocated.
void spend(CallContext& ctx, std::size_t n) {
    if (n > kMaxStringLength || n > ctx.stringBudget)
        fail(err::OutOfStringSpace);
    ctx.stringBudget -= n;
}

// Infinity and NaN are both reported as Overflow, so functions storing through here cannot return
// either one.
void setDouble(Value& r, double d) {
    if (!std::isfinite(d))
        fail(err::Overflow);
    r = Value::dbl(d);
}

// --- Math -------------------------------------------------------------------

void fnAbs(CallContext&, Value* a, int, Value& r) {
    const Value& x = a[0];
    switch (x.type()) {
    case VarType::Null:
        r = Value::null();
        return;
    case VarType::Empty:
        r = Value::integer(0);
        return;
    case VarType::Boolean:
    case VarType::Integer: {
        // The absolute value is taken as a double because 32768 does not fit an Integer: -32768
        // becomes Long 32768. True is held as -1 and gives Integer 1.
        const double n = std::fabs(x.number());
        r = n <= 32767 ? Value::integer(static_cast<std::int16_t>(n))
                       : Value::longValue(static_cast<std::int32_t>(n));
        return;
    }
    case VarType::Long: {
        // The same widening one size up: -2147483648 has no positive Long, so it comes back as
        // Double 2147483648.
        const double n = std::fabs(x.number());
        r = n <= 2147483647.0 ? Value::longValue(static_cast<std::int32_t>(n)) : Value::dbl(n);
        return;
    }
    case VarType::Byte:
        r = x;
        return;
    case VarType::Single:
        r = Value::single(std::fabs(static_cast<float>(x.number())));
        return;
    case VarType::Currency:
        // The lowest 64-bit value has no positive counterpart, and negating it would be undefined
        // behaviour, so it must be caught first.
        if (x.currencyScaled() == INT64_MIN)
            fail(err::Overflow);
        r = Value::currency(x.currencyScaled() < 0 ? -x.currencyScaled() : x.currencyScaled());
        return;
    default:
        r = Value::dbl(std::fabs(numberArg(x)));
        return;
    }
}

void fnSgn(CallContext&, Value* a, int, Value& r) {
    const double d = numberArg(a[0]);
    r = Value::integer(d > 0 ? 1 : (d < 0 ? -1 : 0));
}

// Fix and Int keep the subtype of floating and Currency arguments.
void wholePart(const Value& x, Value& r, bool floorIt) {
    switch (x.type()) {
    case VarType::Null:
        r = Value::null();
        return;
    case VarType::Empty:
        r = Value::integer(0);
        return;
    case VarType::Boolean:
        // True becomes Integer -1; the Boolean subtype is not kept, unlike in Round.
        r = Value::integer(static_cast<std::int16_t>(x.number()));
        return;
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
        r = x;
        return;
    case VarType::Single: {
        const float f = static_cast<float>(x.number());
        // The two modes differ for negative numbers with a fraction: -2.5 floors to -3 but
        // truncates to -2.
        r = Value::single(floorIt ? std::floor(f) : std::trunc(f));
        return;
    }
    case VarType::Currency: {
        std::int64_t c = x.currencyScaled();
        std::int64_t q = c / 10000;
        // Integer division drops the fraction towards zero, so flooring takes one more step down
        // when a negative remainder is left. For -2.5 the scaled value is -25000: q is -2, the
        // remainder -5000, and q becomes -3.
        if (floorIt && c % 10000 < 0)
            --q;
        r = Value::currency(q * 10000);
        return;
    }
    default: {
        const double d = numberArg(x);
        r = Value::dbl(floorIt ? std::floor(d) : std::trunc(d));
        return;
    }
    }
}

void fnFix(CallContext&, Value* a, int, Value& r) {
    wholePart(a[0], r, false);
}
void fnInt(CallContext&, Value* a, int, Value& r) {
    wholePart(a[0], r, true);
}

void fnSqr(CallContext&, Value* a, int, Value& r) {
    const double d = numberArg(a[0]);
    // Tested here so that a negative argument reports error 5. The square root would be NaN, which
    // setDouble would report as Overflow instead.
    if (d < 0)
        fail(err::InvalidCall);
    setDouble(r, std::sqrt(d));
}

void fnExp(CallContext&, Value* a, int, Value& r) {
    const double d = numberArg(a[0]);
    // The limit is about the natural logarithm of the largest double; beyond it the result would
    // be infinite.
    if (d > 709.782712893384)
        fail(err::Overflow);
    setDouble(r, std::exp(d));
}

void fnLog(CallContext&, Value* a, int, Value& r) {
    const double d = numberArg(a[0]);
    // Zero would give minus infinity and a negative number NaN, and setDouble would turn both into
    // Overflow rather than error 5.
    if (d <= 0)
        fail(err::InvalidCall);
    setDouble(r, std::log(d));
}

void fnSin(CallContext&, Value* a, int, Value& r) {
    setDouble(r, std::sin(numberArg(a[0])));
}
void fnCos(CallContext&, Value* a, int, Value& r) {
    setDouble(r, std::cos(numberArg(a[0])));
}
void fnTan(CallContext&, Value* a, int, Value& r) {
    setDouble(r, std::tan(numberArg(a[0])));
}
void fnAtn(CallContext&, Value* a, int, Value& r) {
    setDouble(r, std::atan(numberArg(a[0])));
}

// The sign of the argument picks the action: a negative number is passed to reseed before drawing,
// zero repeats the last number, and a positive or omitted argument draws the next one.
void fnRnd(CallContext& ctx, Value* a, int argc, Value& r) {
    if (argc == 0) {
        r = Value::single(ctx.rnd.next());
        return;
    }
    const double d = numberArg(a[0]);
    // The range is tested while the value is still a double, because converting one outside the
    // float range is undefined behaviour.
    if (std::fabs(d) > FLT_MAX)
        fail(err::Overflow);
    // The sign is judged after narrowing, so a tiny negative such as -1e-60 becomes zero as a
    // float and takes the repeat branch instead of reseeding.
    const float x = static_cast<float>(d);
    if (x < 0) {
        ctx.rnd.reseed(x);
        r = Value::single(ctx.rnd.next());
    } else if (x == 0) {
        r = Value::single(ctx.rnd.last());
    } else {
        r = Value::single(ctx.rnd.next());
    }
}

void fnRound(CallContext&, Value* a, int argc, Value& r) {
    int places = 0;
    // The places are checked before the value is looked at, so Round(Null, -1) fails with error 5
    // while Round(Null, 1) gives Null. Counts above 400 are not refused but treated as 400.
    if (argc == 2) {
        std::int32_t n = longArg(a[1]);
        if (n < 0)
            fail(err::InvalidCall);
        places = n > 400 ? 400 : n;
    }
    const Value& x = a[0];
    switch (x.type()) {
    case VarType::Null:
        r = Value::null();
        return;
    case VarType::Empty:
        r = Value::integer(0);
        return;
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
        r = x;
        return;
    case VarType::Single:
        r = Value::single(
            static_cast<float>(roundDecimalPlaces(static_cast<float>(x.number()), places)));
        return;
    case VarType::Currency: {
        // Currency holds four decimals, so from four places on there is nothing to round off.
        if (places >= 4) {
            r = x;
            return;
        }
        // The unit is the scaled size of the last digit kept: with 2 places the loop runs twice
        // and gives 100.
        std::int64_t unit = 1;
        for (int i = places; i < 4; ++i)
            unit *= 10;
        const std::int64_t c = x.currencyScaled();
        std::int64_t q = c / unit;
        const std::int64_t rem = c % unit;
        // Rounds halves to the even neighbour in exact integer arithmetic. With 0 places 2.5 is
        // 25000: q is 2, the remainder 5000 is exactly half, and the even q stays 2. For 3.5 the
        // odd q goes from 3 to 4. Remainders carry the sign of c, so negative amounts need the
        // mirrored branch, where -3.5 goes to -4.
        if (2 * rem > unit || (2 * rem == unit && (q & 1)))
            ++q;
        else if (2 * rem < -unit || (2 * rem == -unit && (q & 1)))
            --q;
        r = Value::currency(q * unit);
        return;
    }
    default:
        setDouble(r, roundDecimalPlaces(numberArg(x), places));
        return;
    }
}

// --- Conversions --------------------------------------------------------------

void fnCBool(CallContext&, Value* a, int, Value& r) {
    r = Value::boolean(toBoolean(a[0]));
}

void fnCByte(CallContext&, Value* a, int, Value& r) {
    const Value& x = a[0];
    if (isNull(x))
        fail(err::InvalidUseOfNull);
    if (x.type() == VarType::Boolean) { // True is all bits set
        r = Value::byte(x.number() != 0 ? 255 : 0);
        return;
    }
    // The byte range is tested on the rounded number, and before the cast, which would otherwise
    // wrap silently.
    const std::int32_t n = toLongRounded(x);
    if (n < 0 || n > 255)
        fail(err::Overflow);
    r = Value::byte(static_cast<std::uint8_t>(n));
}

void fnCCur(CallContext&, Value* a, int, Value& r) {
    const Value& x = a[0];
    if (isNull(x))
        fail(err::InvalidUseOfNull);
    switch (x.type()) {
    case VarType::Currency:
        r = x;
        return;
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
        // These subtypes hold whole numbers, so scaling is exact. The cast to 64 bits must come
        // before the multiplication, since Long 2147483647 scales to 21474836470000.
        r = Value::currency(static_cast<std::int64_t>(x.number()) * 10000);
        return;
    default:
        r = Value::currency(doubleToCurrency(toDouble(x)));
        return;
    }
}

void fnCDbl(CallContext&, Value* a, int, Value& r) {
    setDouble(r, numberArg(a[0]));
}

void fnCInt(CallContext&, Value* a, int, Value& r) {
    const std::int32_t n = longArg(a[0]);
    if (n < -32768 || n > 32767)
        fail(err::Overflow);
    r = Value::integer(static_cast<std::int16_t>(n));
}

void fnCLng(CallContext&, Value* a, int, Value& r) {
    r = Value::longValue(longArg(a[0]));
}

void fnCSng(CallContext&, Value* a, int, Value& r) {
    const double d = numberArg(a[0]);
    if (std::fabs(d) > FLT_MAX)
        fail(err::Overflow);
    r = Value::single(static_cast<float>(d));
}

void fnCStr(CallContext&, Value* a, int, Value& r) {
    r = Value::string(toText(a[0]));
}

// Writes the bit pattern in base 2^shift, so 4 gives hexadecimal and 3 octal. Each step takes the
// lowest digit, so the digits land in buf backwards and are then copied out in reverse: 26 in
// hexadecimal yields A, then 1, and reads "1A".
void radixText(const Value& x, Value& r, unsigned shift) {
    if (isNull(x)) {
        r = Value::null();
        return;
    }
    std::uint32_t bits = 0;
    // These subtypes are taken as 16 bits and the others as 32, which shows in negative numbers:
    // Integer -1 gives FFFF, Long -1 gives FFFFFFFF.
    if (x.type() == VarType::Integer || x.type() == VarType::Boolean || x.type() == VarType::Empty)
        bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(x.number()));
    else
        bits = static_cast<std::uint32_t>(toLongRounded(x));
    const char16_t* digits = u"0123456789ABCDEF";
    const std::uint32_t mask = (1u << shift) - 1;
    // The longest case is 32 bits in octal, 11 digits, so 16 places are enough. A smaller shift
    // would need a larger buffer.
    char16_t buf[16];
    int n = 0;
    // The body runs once before the test, so zero produces "0" instead of an empty text.
    do {
        buf[n++] = digits[bits & mask];
        bits >>= shift;
    } while (bits != 0);
    std::u16string s;
    while (n > 0)
        s.push_back(buf[--n]);
    r = Value::string(std::move(s));
}

void fnHex(CallContext&, Value* a, int, Value& r) {
    radixText(a[0], r, 4);
}
void fnOct(CallContext&, Value* a, int, Value& r) {
    radixText(a[0], r, 3);
}

// --- Inspection ---------------------------------------------------------------

void fnTypeName(CallContext&, Value* a, int, Value& r) {
    r = Value::string(std::u16string(typeNameOf(a[0].type())));
}

void fnVarType(CallContext&, Value* a, int, Value& r) {
    // The enumerators carry the language's own subtype numbers, so a cast is enough; renumbering
    // VarType would change this result.
    r = Value::integer(static_cast<std::int16_t>(a[0].type()));
}

// A String is judged by its content, other values by subtype. Empty is accepted by a separate test
// because it is not one of the subtypes listed for Value::isNumeric.
void fnIsNumeric(CallContext&, Value* a, int, Value& r) {
    const Value& x = a[0];
    bool yes = false;
    if (x.type() == VarType::String)
        yes = isNumericText(x.text());
    else
        yes = x.type() == VarType::Empty || x.isNumeric();
    r = Value::boolean(yes);
}

void fnIsEmpty(CallContext&, Value* a, int, Value& r) {
    r = Value::boolean(a[0].type() == VarType::Empty);
}

void fnIsNull(CallContext&, Value* a, int, Value& r) {
    r = Value::boolean(isNull(a[0]));
}

// --- Strings ------------------------------------------------------------------

void fnLen(CallContext&, Value* a, int, Value& r) {
    if (isNull(a[0])) {
        r = Value::null();
        return;
    }
    // The length counts UTF-16 units, so a character outside the basic plane counts as two. A
    // value that is not a String is measured by its text form.
    r = Value::longValue(static_cast<std::int32_t>(toText(a[0]).size()));
}

// Negative counts are refused before the cast, as -1 would turn into the largest size_t and pass
// for "everything".
std::size_t countArg(const Value& v) {
    const std::int32_t n = longArg(v);
    if (n < 0)
        fail(err::InvalidCall);
    return static_cast<std::size_t>(n);
}

// Positions are checked before the text is tested for Null, so Mid(Null, 0) fails with error 5
// while Mid(Null, 1) gives Null. Without a third argument, npos makes the result run to the end of
// the text.
void fnMid(CallContext&, Value* a, int argc, Value& r) {
    const std::int32_t start = longArg(a[1]);
    if (start < 1)
        fail(err::InvalidCall);
    std::size_t length = std::u16string::npos;
    if (argc == 3)
        length = countArg(a[2]);
    if (isNull(a[0])) {
        r = Value::null();
        return;
    }
    const std::u16string s = toText(a[0]);
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    // substr throws when the start lies beyond the end, so that case is answered with empty text.
    // A length that is too large is clipped: Mid("hello", 4, 10) starts at index 3 and gives "lo".
    r = Value::string(from >= s.size() ? std::u16string() : s.substr(from, length));
}

void fnLeft(CallContext&, Value* a, int, Value& r) {
    const std::size_t n = countArg(a[1]);
    if (isNull(a[0])) {
        r = Value::null();
        return;
    }
    r = Value::string(toText(a[0]).substr(0, n));
}

void fnRight(CallContext&, Value* a, int, Value& r) {
    const std::size_t n = countArg(a[1]);
    if (isNull(a[0])) {
        r = Value::null();
        return;
    }
    const std::u16string s = toText(a[0]);
    // The size comparison keeps the unsigned subtraction from wrapping when more characters are
    // asked for than exist. Right("abc", 2) takes substr(1), which is "bc".
    r = Value::string(n >= s.size() ? s : s.substr(s.size() - n));
}

void fnChr(CallContext&, Value* a, int, Value& r) {
    const std::int32_t n = longArg(a[0]);
    if (n < 0 || n > 255)
        fail(err::InvalidCall);
    // Codes are read by code page 1251, not as Unicode numbers, so those above 127 can give
    // Cyrillic letters. ChrW takes the UTF-16 code instead.
    r = Value::string(std::u16string(1, windows1251ToUnicode(static_cast<unsigned char>(n))));
}

void fnChrW(CallContext&, Value* a, int, Value& r) {
    const std::int32_t n = longArg(a[0]);
    if (n < -32768 || n > 65535)
        fail(err::InvalidCall);
    // Negative codes are the signed 16-bit form that AscW returns, so the two undo each other:
    // U+FFFD is 65533, AscW gives -3, and -3 + 65536 is 65533 again.
    r = Value::string(std::u16string(1, static_cast<char16_t>(n < 0 ? n + 65536 : n)));
}

std::u16string nonNullText(const Value& v) {
    if (isNull(v))
        fail(err::InvalidUseOfNull);
    return toText(v);
}

void fnAsc(CallContext&, Value* a, int, Value& r) {
    const std::u16string s = nonNullText(a[0]);
    if (s.empty())
        fail(err::InvalidCall);
    // Only the first UTF-16 unit counts. A negative result means it has no place in the code page,
    // and the question mark's code, 63, stands in for it.
    const int b = unicodeToWindows1251(s[0]);
    r = Value::integer(static_cast<std::int16_t>(b < 0 ? u'?' : b));
}

void fnAscW(CallContext&, Value* a, int, Value& r) {
    const std::u16string s = nonNullText(a[0]);
    if (s.empty())
        fail(err::InvalidCall);
    // An Integer holds 16 signed bits, so units from 32768 up come out negative.
    r = Value::integer(static_cast<std::int16_t>(s[0]));
}

// Null passes through without reaching the transform; other values are turned into text first, so
// the result is a String even for a number.
template <typename Transform> void textOrNull(const Value& x, Value& r, Transform t) {
    if (isNull(x)) {
        r = Value::null();
        return;
    }
    r = Value::string(t(toText(x)));
}

void fnUCase(CallContext&, Value* a, int, Value& r) {
    textOrNull(a[0], r, [](const std::u16string& s) { return upperCase(s); });
}

void fnLCase(CallContext&, Value* a, int, Value& r) {
    textOrNull(a[0], r, [](const std::u16string& s) { return lowerCase(s); });
}

// Only the ordinary space is cut, so tabs and no-break spaces stay. Both loops compare b with e,
// so a text of nothing but spaces ends with the two equal and gives an empty result.
std::u16string trimmed(const std::u16string& s, bool left, bool right) {
    std::size_t b = 0;
    std::size_t e = s.size();
    if (left)
        while (b < e && s[b] == u' ')
            ++b;
    if (right)
        while (e > b && s[e - 1] == u' ')
            --e;
    return s.substr(b, e - b);
}

void fnTrim(CallContext&, Value* a, int, Value& r) {
    textOrNull(a[0], r, [](const std::u16string& s) { return trimmed(s, true, true); });
}

void fnLTrim(CallContext&, Value* a, int, Value& r) {
    textOrNull(a[0], r, [](const std::u16string& s) { return trimmed(s, true, false); });
}

void fnRTrim(CallContext&, Value* a, int, Value& r) {
    textOrNull(a[0], r, [](const std::u16string& s) { return trimmed(s, false, true); });
}

// Substring search in linear time (Knuth-Morris-Pratt), so long repetitive
// texts cannot make InStr or Replace quadratic.
class TextSearcher {
public:
    // fail_[i] becomes the length of the longest proper prefix of the needle that also ends at
    // position i. For "abab" the table is 0, 0, 1, 2. On a mismatch k falls back through shorter
    // prefixes, so characters already matched are not compared from the start again.
    explicit TextSearcher(std::u16string_view needle) : needle_(needle), fail_(needle.size(), 0) {
        for (std::size_t i = 1, k = 0; i < needle_.size(); ++i) {
            while (k > 0 && needle_[i] != needle_[k])
                k = fail_[k - 1];
            if (needle_[i] == needle_[k])
                ++k;
            fail_[i] = k;
        }
    }

    // Position of the first match at or after `from`, or npos. `needle` is not empty.
    std::size_t find(std::u16string_view hay, std::size_t from) const {
        // i only moves forward; a mismatch shortens k instead. Searching "aab" (table 0, 1, 0) in
        // "aaab", k reaches 2, the third "a" drops it to 1 and matches again to 2, then "b"
        // completes it at i = 3, giving position 3 + 1 - 3 = 1.
        for (std::size_t i = from, k = 0; i < hay.size(); ++i) {
            while (k > 0 && hay[i] != needle_[k])
                k = fail_[k - 1];
            if (hay[i] == needle_[k])
                ++k;
            if (k == needle_.size())
                return i + 1 - k;
        }
        return std::u16string_view::npos;
    }

private:
    // This is a view, so the caller's needle must outlive the searcher and stay unchanged, since
    // the table in fail_ was computed from it.
    std::u16string_view needle_;
    std::vector<std::size_t> fail_;
};

bool textCompareArg(const Value& v) {
    const std::int32_t mode = longArg(v);
    if (mode != 0 && mode != 1)
        fail(err::InvalidCall);
    return mode == 1;
}

void fnInStr(CallContext&, Value* a, int argc, Value& r) {
    std::int32_t start = 1;
    int first = 0;
    bool textMode = false;
    // With two arguments these are the text and the needle. From three on a start position comes
    // first and shifts both by one, so a comparison mode can be given only together with a start.
    if (argc >= 3) {
        start = longArg(a[0]);
        if (start < 1)
            fail(err::InvalidCall);
        first = 1;
        if (argc == 4)
            textMode = textCompareArg(a[3]);
    }
    if (isNull(a[first]) || isNull(a[first + 1])) {
        r = Value::null();
        return;
    }
    std::u16string hay = toText(a[first]);
    std::u16string needle = toText(a[first + 1]);
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    std::int32_t pos = 0;
    // An empty text or a start beyond its end gives 0, even for an empty needle. Otherwise an
    // empty needle is found right at the start position, so InStr(3, "abcd", "") is 3.
    if (!hay.empty() && from < hay.size()) {
        if (needle.empty()) {
            pos = start;
        } else {
            if (textMode) {
                hay = lowerCase(hay);
                needle = lowerCase(needle);
            }
            const std::size_t at = TextSearcher(needle).find(hay, from);
            // Converts the index from 0 to the language's count from 1: InStr(3, "abcabc", "b")
            // searches from index 2, finds index 4 and gives 5.
            pos = at == std::u16string::npos ? 0 : static_cast<std::int32_t>(at) + 1;
        }
    }
    r = Value::longValue(pos);
}

void fnReplace(CallContext& ctx, Value* a, int argc, Value& r) {
    // Null in any of the three texts fails with error 94, unlike in InStr, where it makes the
    // result Null.
    const std::u16string text = nonNullText(a[0]);
    std::u16string find = nonNullText(a[1]);
    const std::u16string with = nonNullText(a[2]);
    std::int32_t start = 1;
    // -1 stands for no limit on the number of replacements, and it is the only negative count
    // accepted.
    std::int32_t count = -1;
    bool textMode = false;
    if (argc >= 4) {
        start = longArg(a[3]);
        if (start < 1)
            fail(err::InvalidCall);
    }
    if (argc >= 5) {
        count = longArg(a[4]);
        if (count < -1)
            fail(err::InvalidCall);
    }
    if (argc >= 6)
        textMode = textCompareArg(a[5]);
    const std::size_t from = static_cast<std::size_t>(start) - 1;
    if (from >= text.size()) {
        r = Value::string(u"");
        return;
    }
    // The result begins at the start position and what came before it is dropped:
    // Replace("abcabc", "b", "x", 3) works on "cabc" and gives "caxc".
    const std::u16string_view source = std::u16string_view(text).substr(from);
    if (find.empty() || count == 0) {
        r = Value::string(std::u16string(source));
        return;
    }
    std::u16string folded;
    std::u16string_view hay = source;
    // Matches are located in the lowered copy but the output is cut from source, to keep its
    // letter case. The offsets agree only as long as lowerCase keeps every character at its
    // position.
    if (textMode) {
        folded = lowerCase(source);
        hay = folded;
        find = lowerCase(find);
    }
    const TextSearcher searcher(find);
    std::u16string out;
    std::size_t pos = 0;
    std::int64_t done = 0;
    while (count < 0 || done < count) {
        const std::size_t at = searcher.find(hay, pos);
        if (at == std::u16string_view::npos)
            break;
        // The unchanged stretch and the replacement are charged before being appended, so a short
        // text with a long replacement stops at the budget instead of growing first.
        spend(ctx, (at - pos) + with.size());
        out.append(source.substr(pos, at - pos));
        out += with;
        // The search resumes after the match in the source, so matches do not overlap and inserted
        // text is not searched again. Replace("aaa", "aa", "b") matches at 0, finds nothing from 2
        // on, and gives "ba".
        pos = at + find.size();
        ++done;
    }
    spend(ctx, source.size() - pos);
    out.append(source.substr(pos));
    r = Value::string(std::move(out));
}

void fnSpace(CallContext& ctx, Value* a, int, Value& r) {
    const std::size_t n = countArg(a[0]);
    spend(ctx, n);
    r = Value::string(std::u16string(n, u' '));
}

void fnString(CallContext& ctx, Value* a, int, Value& r) {
    const std::size_t n = countArg(a[0]);
    const Value& ch = a[1];
    if (isNull(ch)) {
        r = Value::null();
        return;
    }
    char16_t c = 0;
    // A String supplies its first character; any other subtype is taken as a character code.
    if (ch.type() == VarType::String) {
        if (ch.text().empty())
            fail(err::InvalidCall);
        c = ch.text()[0];
    } else {
        const std::int32_t code = toLongRounded(ch);
        // The remainder of a negative number is negative in C++, so 256 is added before the second
        // remainder. Code -1 becomes 255, and 321 becomes 65, the letter A.
        c = windows1251ToUnicode(static_cast<unsigned char>(((code % 256) + 256) % 256));
    }
    spend(ctx, n);
    r = Value::string(std::u16string(n, c));
}

void fnStrReverse(CallContext&, Value* a, int, Value& r) {
    std::u16string s = nonNullText(a[0]);
    // The order is reversed by UTF-16 unit, so the two halves of a surrogate pair change places.
    r = Value::string(std::u16string(s.rbegin(), s.rend()));
}

void fnStrComp(CallContext&, Value* a, int argc, Value& r) {
    const bool textMode = argc == 3 && textCompareArg(a[2]);
    if (isNull(a[0]) || isNull(a[1])) {
        r = Value::null();
        return;
    }
    std::u16string x = toText(a[0]);
    std::u16string y = toText(a[1]);
    if (textMode) {
        x = lowerCase(x);
        y = lowerCase(y);
    }
    // Compares by UTF-16 unit value, not by dictionary order: "B" (66) sorts before "a" (97)
    // unless text mode lowers both. compare promises only a sign, so it is reduced to -1, 0 or 1.
    const int c = x.compare(y);
    r = Value::integer(static_cast<std::int16_t>(c < 0 ? -1 : (c > 0 ? 1 : 0)));
}

// Names in lower case (lookups fold ASCII case).
constexpr std::array kFunctions = {
    FunctionInfo{u"abs", 1, 1, fnAbs},
    FunctionInfo{u"asc", 1, 1, fnAsc},
    FunctionInfo{u"ascw", 1, 1, fnAscW},
    FunctionInfo{u"atn", 1, 1, fnAtn},
    FunctionInfo{u"cbool", 1, 1, fnCBool},
    FunctionInfo{u"cbyte", 1, 1, fnCByte},
    FunctionInfo{u"ccur", 1, 1, fnCCur},
    FunctionInfo{u"cdbl", 1, 1, fnCDbl},
    FunctionInfo{u"chr", 1, 1, fnChr},
    FunctionInfo{u"chrw", 1, 1, fnChrW},
    FunctionInfo{u"cint", 1, 1, fnCInt},
    FunctionInfo{u"clng", 1, 1, fnCLng},
    FunctionInfo{u"cos", 1, 1, fnCos},
    FunctionInfo{u"csng", 1, 1, fnCSng},
    FunctionInfo{u"cstr", 1, 1, fnCStr},
    FunctionInfo{u"exp", 1, 1, fnExp},
    FunctionInfo{u"fix", 1, 1, fnFix},
    FunctionInfo{u"hex", 1, 1, fnHex},
    FunctionInfo{u"instr", 2, 4, fnInStr},
    FunctionInfo{u"int", 1, 1, fnInt},
    FunctionInfo{u"isempty", 1, 1, fnIsEmpty},
    FunctionInfo{u"isnull", 1, 1, fnIsNull},
    FunctionInfo{u"isnumeric", 1, 1, fnIsNumeric},
    FunctionInfo{u"lcase", 1, 1, fnLCase},
    FunctionInfo{u"left", 2, 2, fnLeft},
    FunctionInfo{u"len", 1, 1, fnLen},
    FunctionInfo{u"log", 1, 1, fnLog},
    FunctionInfo{u"ltrim", 1, 1, fnLTrim},
    FunctionInfo{u"mid", 2, 3, fnMid},
    FunctionInfo{u"oct", 1, 1, fnOct},
    FunctionInfo{u"replace", 3, 6, fnReplace},
    FunctionInfo{u"right", 2, 2, fnRight},
    FunctionInfo{u"rnd", 0, 1, fnRnd},
    FunctionInfo{u"round", 1, 2, fnRound},
    FunctionInfo{u"rtrim", 1, 1, fnRTrim},
    FunctionInfo{u"sgn", 1, 1, fnSgn},
    FunctionInfo{u"sin", 1, 1, fnSin},
    FunctionInfo{u"space", 1, 1, fnSpace},
    FunctionInfo{u"sqr", 1, 1, fnSqr},
    FunctionInfo{u"strcomp", 2, 3, fnStrComp},
    FunctionInfo{u"string", 2, 2, fnString},
    FunctionInfo{u"strreverse", 1, 1, fnStrReverse},
    FunctionInfo{u"tan", 1, 1, fnTan},
    FunctionInfo{u"trim", 1, 1, fnTrim},
    FunctionInfo{u"typename", 1, 1, fnTypeName},
    FunctionInfo{u"ucase", 1, 1, fnUCase},
    FunctionInfo{u"vartype", 1, 1, fnVarType},
};

} // namespace

// Folds the name into a fixed buffer and scans the table, so the order of its entries does not
// matter. The pointer refers to constant static data and stays valid.
const FunctionInfo* findFunction(std::u16string_view name) {
    // This limit guards the buffer below, so the two sizes must change together. The longest name
    // in the table has 10 characters, so nothing callable is turned away.
    if (name.size() > 16)
        return nullptr;
    char16_t lower[16];
    for (std::size_t i = 0; i < name.size(); ++i) {
        char16_t c = name[i];
        lower[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    }
    const std::u16string_view key(lower, name.size());
    for (const FunctionInfo& f : kFunctions) {
        if (f.name == key)
            return &f;
    }
    return nullptr;
}

// Implementations index args without checking, so they rely on this test: fnMid reads a[2] only
// when argc is 3, for example. Limits in the table must therefore match what each function reads.
void callFunction(const FunctionInfo& f, CallContext& ctx, Value* args, int argc, Value& result) {
    if (argc < f.minArgs || argc > f.maxArgs)
        fail(err::WrongArgumentCount);
    f.impl(ctx, args, argc, result);
}

} // namespace korvel::engine::detail

/*
 * Turns expression text into tokens on demand, for UTF-16 and Latin-1 alike. The inline next() in
 * the header deals with blanks, plain numbers and one-character operators and falls back to scan()
 * here for the rest; peek() runs the same scan() and parks the result. They share the cursor p_,
 * which a finished token leaves just past its last unit. Names and strings are pointers into the
 * source, so the text must outlive its tokens. Bad characters, strings and names abort, while a
 * number out of range is only flagged in its token.
 */
#include "engine/lexer.h"

#include "engine/errors.h"
#include "engine/number_parse.h"
#include "engine/text_case.h"

#include <cstdint>

namespace korvel::engine::detail {

namespace {

inline bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A name held as a range of code units, either kind.
template <class Unit> struct Word {
    const Unit* data;
    std::size_t length;
    std::size_t size() const { return length; }
    char16_t operator[](std::size_t i) const { return data[i]; }
};

// Folds only A to Z, by adding 32 ('M' 77 becomes 'm' 109), so `lowerAscii` must already be in
// lower case: a capital in it could never match.
template <class Unit> bool equalsIgnoreCase(Word<Unit> a, std::u16string_view lowerAscii) {
    if (a.size() != lowerAscii.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char16_t c = a[i];
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        if (c != lowerAscii[i])
            return false;
    }
    return true;
}

// The length picks the few keywords worth comparing: "model" is tried against "false" and "empty"
// and stays a Name. A new keyword must go under its own length or it is not found.
template <class Unit> Tok keyword(Word<Unit> w) {
    switch (w.size()) {
    case 2:
        if (equalsIgnoreCase(w, u"or"))
            return Tok::Or;
        if (equalsIgnoreCase(w, u"is"))
            return Tok::Is;
        break;
    case 3:
        if (equalsIgnoreCase(w, u"mod"))
            return Tok::Mod;
        if (equalsIgnoreCase(w, u"not"))
            return Tok::Not;
        if (equalsIgnoreCase(w, u"and"))
            return Tok::And;
        if (equalsIgnoreCase(w, u"xor"))
            return Tok::Xor;
        if (equalsIgnoreCase(w, u"eqv"))
            return Tok::Eqv;
        if (equalsIgnoreCase(w, u"imp"))
            return Tok::Imp;
        break;
    case 4:
        if (equalsIgnoreCase(w, u"true"))
            return Tok::True;
        if (equalsIgnoreCase(w, u"null"))
            return Tok::Null;
        break;
    case 5:
        if (equalsIgnoreCase(w, u"false"))
            return Tok::False;
        if (equalsIgnoreCase(w, u"empty"))
            return Tok::Empty;
        break;
    case 7:
        if (equalsIgnoreCase(w, u"nothing"))
            return Tok::Nothing;
        break;
    default:
        break;
    }
    return Tok::Name;
}

constexpr std::size_t kMaxNameLength = 255;

} // namespace

// Scans at most once until the token is taken. p_ then already stands behind the peeked token, so
// next() must hand out ahead_ before touching the text, and dropPeeked() need only clear the flag.
template <class Unit> typename Lexer<Unit>::Token Lexer<Unit>::peek() {
    if (!peeked_) {
        ahead_ = scan();
        peeked_ = true;
    }
    return ahead_;
}

template <class Unit> typename Lexer<Unit>::Token Lexer<Unit>::scan() {
    skipBlanks();
    Token t;
    if (p_ == end_) {
        t.kind = Tok::End;
        return t;
    }
    const char16_t c = *p_;
    t.begin = p_;
    // Tested before p_ moves, because scanNumber() starts from the first character. A point counts
    // only with a digit behind it: ".5" is a number, a lone "." ends as an invalid character.
    if (isDigit(c) || (c == u'.' && p_ + 1 < end_ && isDigit(p_[1]))) {
        scanNumber(t);
        return t;
    }
    ++p_;
    // The table has 128 entries, so the range test must come first.
    if (c < 128 && singleCharToken(c) != Tok::End) {
        t.kind = singleCharToken(c);
        return t;
    }
    switch (c) {
    // skipBlanks() stops at line breaks, and "\r\n" yields two Newline tokens.
    case u'\r':
    case u'\n':
        t.kind = Tok::Newline;
        return t;
    case u':':
        t.kind = Tok::Colon;
        return t;
    case u'=':
        // "=>" and "=<" are accepted spellings of ">=" and "<=".
        if (p_ < end_ && *p_ == u'>') {
            ++p_;
            t.kind = Tok::Ge;
        } else if (p_ < end_ && *p_ == u'<') {
            ++p_;
            t.kind = Tok::Le;
        } else {
            t.kind = Tok::Eq;
        }
        return t;
    case u'<':
        if (p_ < end_ && *p_ == u'>') {
            ++p_;
            t.kind = Tok::Ne;
        } else if (p_ < end_ && *p_ == u'=') {
            ++p_;
            t.kind = Tok::Le;
        } else {
            t.kind = Tok::Lt;
        }
        return t;
    case u'>':
        if (p_ < end_ && *p_ == u'<') {
            ++p_;
            t.kind = Tok::Ne;
        } else if (p_ < end_ && *p_ == u'=') {
            ++p_;
            t.kind = Tok::Ge;
        } else {
            t.kind = Tok::Gt;
        }
        return t;
    case u'&':
        // A radix prefix needs a valid digit after its letter; otherwise '&' is an operator:
        // "&HFF" is a number, "&hz" is Amp followed by the name "hz".
        if (p_ + 1 < end_ && (*p_ == u'h' || *p_ == u'H') && digitValue(p_[1]) < 16) {
            scanRadix(t, 16);
            return t;
        }
        if (p_ + 1 < end_ && (*p_ == u'o' || *p_ == u'O') && digitValue(p_[1]) < 8) {
            scanRadix(t, 8);
            return t;
        }
        t.kind = Tok::Amp;
        return t;
    case u'"': {
        t.kind = Tok::String;
        t.begin = p_;
        for (;;) {
            if (p_ == end_ || *p_ == u'\n' || *p_ == u'\r')
                abortWith(err::UnterminatedString);
            if (*p_ == u'"') {
                // A doubled quote is stepped over as a pair, so its second half cannot close the
                // string. The pair stays in the token's text for its user to collapse.
                if (p_ + 1 < end_ && p_[1] == u'"') {
                    p_ += 2;
                    continue;
                }
                t.end = p_;
                ++p_;
                return t;
            }
            ++p_;
        }
    }
    default:
        break;
    }
    if (isNameLetter(c)) {
        while (p_ < end_ && (isNameLetter(*p_) || isDigit(*p_) || *p_ == u'_'))
            ++p_;
        t.end = p_;
        if (static_cast<std::size_t>(t.end - t.begin) > kMaxNameLength)
            abortWith(err::IdentifierTooLong);
        t.kind = keyword(Word<Unit>{t.begin, static_cast<std::size_t>(t.end - t.begin)});
        return t;
    }
    abortWith(err::InvalidCharacter);
}

// Expects p_ on a digit, or on a point with a digit after it. Success does not clear t.overflow:
// scan() passes a fresh token and plainNumber() resets the flag first.
template <class Unit> void Lexer<Unit>::scanNumber(Token& t) {
    t.kind = Tok::Number;
    const Unit* start = p_;
    // Up to 15 digits are gathered exactly; with a small power of ten the value
    // is then one correctly rounded multiplication or division. (Unsigned
    // arithmetic: longer digit runs may wrap, but then the slow path is taken.)
    std::uint64_t mantissa = 0;
    while (p_ < end_ && isDigit(*p_)) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p_ - u'0');
        ++p_;
    }
    std::ptrdiff_t digits = p_ - start;
    int scale = 0;
    bool decimal = false;
    if (p_ < end_ && *p_ == u'.') {
        decimal = true;
        const Unit* frac = ++p_;
        while (p_ < end_ && isDigit(*p_)) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*p_ - u'0');
            ++p_;
        }
        digits += p_ - frac;
        // The cap keeps the cast to int in range. It loses nothing, since so many digits take the
        // slow path anyway.
        scale = -static_cast<int>(p_ - frac < 1000 ? p_ - frac : 1000);
    }
    // An exponent needs digits; otherwise the letter starts the next token.
    if (p_ < end_ && (*p_ == u'e' || *p_ == u'E')) {
        const Unit* q = p_ + 1;
        if (q < end_ && (*q == u'+' || *q == u'-'))
            ++q;
        if (q < end_ && isDigit(*q)) {
            decimal = true;
            // q[-1] is the sign if one was read, else the letter itself, which counts as positive.
            const bool negative = q[-1] == u'-';
            int e = 0;
            p_ = q;
            while (p_ < end_ && isDigit(*p_)) {
                // Stops the growth below 1,000,000 so `e` cannot overflow, while the remaining
                // digits are still consumed as part of the literal.
                if (e < 100000)
                    e = e * 10 + (*p_ - u'0');
                ++p_;
            }
            scale += negative ? -e : e;
        }
    }
    t.end = p_;
    double v = 0;
    // "1.25E3" gives mantissa 125 and scale -2 + 3 = 1, hence 125 * 10 = 1250. The scale bounds
    // also keep the index inside kPow10, which ends at 1e22.
    if (digits <= 15 && scale >= -22 && scale <= 22) {
        const double m = static_cast<double>(mantissa);
        v = scale < 0 ? m / kPow10[-scale] : m * kPow10[scale];
    } else if (parseDecimal(start, p_, v) == ParseStatus::Overflow) {
        t.overflow = true;
        t.numType = VarType::Double;
        return;
    }
    t.num = v;
    // Whole literals are Integer or Long by magnitude; with a point or an
    // exponent always Double.
    if (!decimal && v <= 32767)
        t.numType = VarType::Integer;
    else if (!decimal && v <= 2147483647.0)
        t.numType = VarType::Long;
    else
        t.numType = VarType::Double;
}

template <class Unit> void Lexer<Unit>::scanRadix(Token& t, int base) {
    // `p_` is on the letter H or O; at least one digit follows.
    ++p_;
    t.kind = Tok::Number;
    std::uint64_t v = 0;
    while (p_ < end_ && digitValue(*p_) < base) {
        // Once v exceeds 32 bits it is left alone, which is enough to report overflow and keeps
        // the 64-bit product from wrapping. Leading zeros do not count towards the limit.
        if (v <= 0xFFFFFFFFull)
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(digitValue(*p_));
        ++p_;
    }
    bool suffix = false;
    // A '&' right after the digits is taken as the suffix, not as an operator: "&HFF&1" reads as
    // the number 255 and then the number 1.
    if (p_ < end_ && *p_ == u'&') {
        suffix = true;
        ++p_;
    }
    t.end = p_;
    if (v > 0xFFFFFFFFull) {
        t.overflow = true;
        t.numType = VarType::Long;
        return;
    }
    // Without '&' up to 16 bits read as a 16-bit two's complement Integer;
    // otherwise 32-bit two's complement, narrowed to Integer when it fits.
    std::int32_t n = 0;
    // &HFFFF is -1, but &HFFFF& is 65535 and so a Long; &HFFFFFFFF is -1 again and narrows to
    // Integer.
    if (!suffix && v <= 0xFFFF) {
        n = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    } else {
        n = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    t.numType = (n >= -32768 && n <= 32767) ? VarType::Integer : VarType::Long;
    t.num = n;
}

// The header declares these two instantiations extern, so the member bodies above are emitted
// here; another unit type would need its own line in both places.
template class Lexer<char16_t>;
template class Lexer<unsigned char>;

} // namespace korvel::engine::detail

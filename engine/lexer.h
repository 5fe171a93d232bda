// Splits an expression into tokens, one at a time, without copying the text.
// The text is UTF-16 or Latin-1 (one byte a character), read where it lies.
#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <string_view>

namespace korvel::engine::detail {

enum class Tok : std::uint8_t {
    End,
    Newline,
    Colon, // separates statements, which one expression cannot hold
    Number,
    String,
    Name,
    LParen,
    RParen,
    Comma,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Amp,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Mod,
    Not,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
    Is,
    True,
    False,
    Empty,
    Null,
    Nothing,
};

// Powers of ten a double holds exactly.
inline constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

template <class Unit> struct Token {
    Tok kind = Tok::End;
    // Number: the literal's subtype and value; `overflow` when out of range.
    VarType numType = VarType::Empty;
    bool overflow = false;
    double num = 0;
    // String: the text between the quotes (doubled quotes still doubled);
    // Name: the name as written.
    const Unit* begin = nullptr;
    const Unit* end = nullptr;
};

// Tokens made of one character that never starts a longer one.
struct SingleCharTable {
    Tok kinds[128] = {};
    constexpr SingleCharTable() {
        kinds[u'('] = Tok::LParen;
        kinds[u')'] = Tok::RParen;
        kinds[u','] = Tok::Comma;
        kinds[u'+'] = Tok::Plus;
        kinds[u'-'] = Tok::Minus;
        kinds[u'*'] = Tok::Star;
        kinds[u'/'] = Tok::Slash;
        kinds[u'\\'] = Tok::Backslash;
        kinds[u'^'] = Tok::Caret;
    }
};
inline constexpr SingleCharTable kSingleChar;

// The token of an ASCII character that is a whole token by itself, else Tok::End.
inline Tok singleCharToken(char16_t asciiChar) {
    return kSingleChar.kinds[asciiChar];
}

// `Unit` is char16_t (UTF-16) or unsigned char (Latin-1).
template <class Unit> class Lexer {
public:
    using Token = korvel::engine::detail::Token<Unit>;

    Lexer(const Unit* begin, const Unit* end) : p_(begin), end_(end) {}

    // Reads the next token into `t`. Only the fields its kind uses are set:
    // a token is rewritten in place, not built and copied, on every step.
    // `OperandDue` orders the tests for the likelier token (a number where an
    // operand is due, an operator otherwise); the token read is the same.
    // Throws AbortFault for characters and literals that cannot start a token.
    template <bool OperandDue = false> [[gnu::always_inline]] void next(Token& t) {
        if (peeked_) {
            peeked_ = false;
            t = ahead_;
            return;
        }
        // Blanks are rare between tokens: one test passes every other character.
        if (p_ < end_ && *p_ <= u' ')
            skipBlanks();
        if (p_ < end_ && *p_ < 128) {
            if (OperandDue && digit(*p_)) {
                plainNumber(t);
                return;
            }
            // Operator characters inline: they are every other token of arithmetic.
            const Tok k = singleCharToken(*p_);
            if (k != Tok::End) {
                t.kind = k;
                t.begin = p_++;
                return;
            }
            if (!OperandDue && digit(*p_)) {
                plainNumber(t);
                return;
            }
        }
        t = scan();
    }
    // The token after the current one, left to be read by next().
    Token peek();
    // Skips the token peek() returned.
    void dropPeeked() { peeked_ = false; }

private:
    static bool digit(Unit c) { return c >= u'0' && c <= u'9'; }
    void skipBlanks() {
        while (p_ < end_ && (*p_ == u' ' || *p_ == u'\t'))
            ++p_;
    }

    // The commonest literals, "digits" and "digits.digits" with at most 15
    // digits, read in one pass; anything longer or with an exponent goes to
    // scanNumber. `p_` is on a digit.
    [[gnu::always_inline]] void plainNumber(Token& t) {
        t.kind = Tok::Number;
        t.overflow = false;
        t.begin = p_;
        std::uint64_t m = 0;
        std::size_t fraction = 0; // digits after the point
        bool point = false;
        const Unit* q = p_;
        do
            m = m * 10 + static_cast<unsigned>(*q++ - u'0');
        while (q < end_ && digit(*q));
        const Unit* wholeEnd = q;
        point = q < end_ && *q == u'.';
        if (point) {
            ++q;
            while (q < end_ && digit(*q))
                m = m * 10 + static_cast<unsigned>(*q++ - u'0');
            fraction = static_cast<std::size_t>(q - wholeEnd - 1);
        }
        if ((q - p_) - point > 15) {
            scanNumber(t);
            return;
        }
        // Only E and e give 0x65 with the 0x20 bit set.
        if (q < end_ && (*q | 0x20) == u'e') {
            scanNumber(t);
            return;
        }
        p_ = q;
        t.end = q;
        // As scanNumber: the exact digits divided by an exact power of ten, one
        // correctly rounded operation (by 1 for a whole number). Whole literals
        // are Integer or Long by magnitude, with a point always Double.
        t.num = static_cast<double>(m) / kPow10[fraction];
        static constexpr VarType kTypes[] = {VarType::Integer, VarType::Long, VarType::Double,
                                             VarType::Double, VarType::Double};
        t.numType = kTypes[(m > 32767) + (m > 2147483647) + 2 * point];
    }

    Token scan();
    void scanNumber(Token& t);
    void scanRadix(Token& t, int base);

    const Unit* p_;
    const Unit* end_;
    bool peeked_ = false;
    Token ahead_;
};

extern template class Lexer<char16_t>;
extern template class Lexer<unsigned char>;

} // namespace korvel::engine::detail

// Splits an expression into tokens, one at a time, without copying the text.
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

struct Token {
    Tok kind = Tok::End;
    // Number: the literal's subtype and value; `overflow` when out of range.
    VarType numType = VarType::Empty;
    bool overflow = false;
    double num = 0;
    // String: the text between the quotes (doubled quotes still doubled);
    // Name: the name as written.
    const char16_t* begin = nullptr;
    const char16_t* end = nullptr;
    std::u16string_view text() const { return {begin, static_cast<std::size_t>(end - begin)}; }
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

class Lexer {
public:
    explicit Lexer(std::u16string_view source)
        : p_(source.data()), end_(source.data() + source.size()) {}

    // Throws AbortFault for characters and literals that cannot start a token.
    Token next() {
        if (peeked_) {
            peeked_ = false;
            return ahead_;
        }
        // Operator characters inline: they are every other token of arithmetic.
        while (p_ < end_ && (*p_ == u' ' || *p_ == u'\t'))
            ++p_;
        if (p_ < end_ && *p_ < 128) {
            const Tok k = singleCharToken(*p_);
            if (k != Tok::End) {
                Token t;
                t.kind = k;
                t.begin = p_++;
                return t;
            }
            if (*p_ >= u'0' && *p_ <= u'9') {
                Token t;
                t.begin = p_;
                // One or two digits standing alone: the commonest literal.
                const char16_t* q = p_ + 1;
                unsigned v = static_cast<unsigned>(*p_ - u'0');
                if (q < end_ && *q >= u'0' && *q <= u'9')
                    v = v * 10 + static_cast<unsigned>(*q++ - u'0');
                if (q == end_ ||
                    !((*q >= u'0' && *q <= u'9') || *q == u'.' || *q == u'e' || *q == u'E')) {
                    t.kind = Tok::Number;
                    t.numType = VarType::Integer;
                    t.num = v;
                    p_ = q;
                    t.end = q;
                    return t;
                }
                scanNumber(t);
                return t;
            }
        }
        return scan();
    }
    Token peek();

private:
    Token scan();
    void scanNumber(Token& t);
    void scanRadix(Token& t, int base);

    const char16_t* p_;
    const char16_t* end_;
    bool peeked_ = false;
    Token ahead_;
};

} // namespace korvel::engine::detail

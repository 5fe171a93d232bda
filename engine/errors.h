// Error numbers and English descriptions as the script engine reports them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvel::engine::detail {

namespace err {
inline constexpr std::int32_t InvalidCall = 5;
inline constexpr std::int32_t Overflow = 6;
inline constexpr std::int32_t OutOfMemory = 7;
inline constexpr std::int32_t DivisionByZero = 11;
inline constexpr std::int32_t TypeMismatch = 13;
inline constexpr std::int32_t OutOfStringSpace = 14;
inline constexpr std::int32_t OutOfStackSpace = 28;
inline constexpr std::int32_t InvalidUseOfNull = 94;
inline constexpr std::int32_t ObjectRequired = 424;
inline constexpr std::int32_t WrongArgumentCount = 450;
inline constexpr std::int32_t VariableUndefined = 500;
inline constexpr std::int32_t SyntaxError = 1002;
inline constexpr std::int32_t ExpectedRightParen = 1006;
inline constexpr std::int32_t ExpectedEndOfStatement = 1025;
inline constexpr std::int32_t IdentifierTooLong = 1030;
inline constexpr std::int32_t InvalidNumber = 1031;
inline constexpr std::int32_t InvalidCharacter = 1032;
inline constexpr std::int32_t UnterminatedString = 1033;
} // namespace err

std::u16string_view describe(std::int32_t number);

// A run-time failure of one operation. Parsing goes on after it, because a
// syntax error anywhere in the text takes precedence (the text is compiled first).
struct RuntimeFault {
    std::int32_t number;
    std::u16string description;
};

// A failure that ends the evaluation at once: a syntax error or exhausted resources.
struct AbortFault {
    std::int32_t number;
};

[[noreturn]] void fail(std::int32_t number);
// Fails with "<description>: '<name>'".
[[noreturn]] void failNamed(std::int32_t number, std::u16string_view name);
[[noreturn]] void abortWith(std::int32_t number);

} // namespace korvel::engine::detail

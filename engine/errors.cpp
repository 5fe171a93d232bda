/*
 * Turns error numbers into thrown faults with English wording. Both fail and failNamed take their
 * text from describe and throw a RuntimeFault that owns a copy of it, while abortWith throws just
 * the number and leaves the wording to whoever catches it.
 */
#include "engine/errors.h"

namespace korvel::engine::detail {

// The views point at string literals, so they stay valid for the whole run. An unlisted number
// gets general wording instead of a failure, so a constant added to err also needs a case here.
std::u16string_view describe(std::int32_t number) {
    switch (number) {
    case err::InvalidCall:
        return u"Invalid procedure call or argument";
    case err::Overflow:
        return u"Overflow";
    case err::OutOfMemory:
        return u"Out of memory";
    case err::DivisionByZero:
        return u"Division by zero";
    case err::TypeMismatch:
        return u"Type mismatch";
    case err::OutOfStringSpace:
        return u"Out of string space";
    case err::OutOfStackSpace:
        return u"Out of stack space";
    case err::InvalidUseOfNull:
        return u"Invalid use of Null";
    case err::ObjectRequired:
        return u"Object required";
    case err::WrongArgumentCount:
        return u"Wrong number of arguments or invalid property assignment";
    case err::VariableUndefined:
        return u"Variable is undefined";
    case err::SyntaxError:
        return u"Syntax error";
    case err::ExpectedRightParen:
        return u"Expected ')'";
    case err::ExpectedEndOfStatement:
        return u"Expected end of statement";
    case err::IdentifierTooLong:
        return u"Identifier too long";
    case err::InvalidNumber:
        return u"Invalid number";
    case err::InvalidCharacter:
        return u"Invalid character";
    case err::UnterminatedString:
        return u"Unterminated string constant";
    default:
        return u"Unknown runtime error";
    }
}

void fail(std::int32_t number) {
    throw RuntimeFault{number, std::u16string(describe(number))};
}

void failNamed(std::int32_t number, std::u16string_view name) {
    // The text is built as an owned string because the fault may outlive the storage behind name.
    // Number 500 with name x gives "Variable is undefined: 'x'".
    std::u16string text(describe(number));
    text += u": '";
    text += name;
    text += u'\'';
    throw RuntimeFault{number, std::move(text)};
}

void abortWith(std::int32_t number) {
    throw AbortFault{number};
}

} // namespace korvel::engine::detail

// Literals and names as the lexer reads them.
#include "eval_support.h"

namespace korvel::engine::testing {
namespace {

// A literal takes the first of Integer, Long and Double that holds it. The minus sign is applied
// afterwards, so -2147483648 is Double because 2147483648 already was. Leading zeros neither mean
// octal nor count towards the size.
TEST(Literals, WholeNumbersAreTypedByMagnitude) {
    expectRows({
        {"13", "13|Integer"},
        {"010", "10|Integer"},
        {"32767", "32767|Integer"},
        {"32768", "32768|Long"},
        {"2147483647", "2147483647|Long"},
        {"2147483648", "2147483648|Double"},
        {"-32767", "-32767|Integer"},
        {"-2147483648", "-2147483648|Double"},
        {"000000000000000000000042", "42|Integer"},
        {"123456789012345678901234567890", "1.23456789012346E+29|Double"},
    });
}

// The form decides, not the value: 1e0 is a Double though it prints as 1. Digits may be missing on
// one side of the point, and an exponent far too small gives 0 without an error.
TEST(Literals, PointOrExponentMakesADouble) {
    expectRows({
        {"0.0", "0|Double"},
        {".5", "0.5|Double"},
        {"10.", "10|Double"},
        {"1e0", "1|Double"},
        {"1e2", "100|Double"},
        {"0.1e2", "10|Double"},
        {"34e5", "3400000|Double"},
        {"34e+5", "3400000|Double"},
        {"56.789e-2", "0.56789|Double"},
        {".5e1", "5|Double"},
        {"34E1", "340|Double"},
        {"1.5E-07", "0.00000015|Double"},
        {"1e-94938484", "0|Double"},
        {"0.1", "0.1|Double"},
        {"3.14159265358979", "3.14159265358979|Double"},
    });
}

TEST(Literals, ExponentAboveRangeOverflows) {
    expectRows({
        {"1e400", "error 6"},
        {"1.7976931348623157e308", "1.79769313486232E+308|Double"},
    });
}

// Digits are read as a bit pattern. Without a trailing &, up to 16 bits make a signed Integer, so
// &hffff is 65535 - 65536 = -1. With it the pattern is read as 32 bits, so &hffFF& is 65535, but a
// value that fits still comes out as Integer. Nine hex digits overflow.
TEST(Literals, HexAndOctal) {
    expectRows({
        {"&hff", "255|Integer"},
        {"&Hff", "255|Integer"},
        {"&hffff", "-1|Integer"},
        {"&hfffe", "-2|Integer"},
        {"&h10&", "16|Integer"},
        {"&hffF&", "4095|Integer"},
        {"&hffFF&", "65535|Long"},
        {"&h10000&", "65536|Long"},
        {"&hffFFffFF&", "-1|Integer"},
        {"&hffFFffFE&", "-2|Integer"},
        {"&h10000", "65536|Long"},
        {"&H8000", "-32768|Integer"},
        {"(&h01or&h02)", "3|Integer"},
        {"&O10", "8|Integer"},
        {"&o177777", "-1|Integer"},
        {"&H123456789", "error 6"},
    });
}

// Only h or o after the & starts a hex or octal literal, so a digit there leaves it as the
// operator.
TEST(Literals, AmpersandBeforeDigitsIsConcatenation) {
    expectRows({
        {"\"a\"&17", "a17|String"},
        {"1&2", "12|String"},
    });
}

TEST(Literals, StringsDoubleTheirQuotes) {
    expectRows({
        {"\"abc\"", "abc|String"},
        {"\"\"", "|String"},
        {"\"say \"\"hi\"\"\"", "say \"hi\"|String"},
        {"\"Привет\"", "Привет|String"},
    });
}

TEST(Literals, KeywordsAndNamesInAnyCase) {
    expectRows({
        {"True", "True|Boolean"},
        {"TRUE", "True|Boolean"},
        {"false", "False|Boolean"},
        {"true = -1", "True|Boolean"},
        {"false = 0", "True|Boolean"},
        {"Empty", "|Empty"},
        {"NULL", "Null|Null"},
        {"7 MOD 4", "3|Integer"},
        {"SQR(4)", "2|Double"},
        {"sQr(4)", "2|Double"},
    });
}

// The reversed spellings mean the same operators: => is >=, =< is <= and >< is <>.
TEST(Literals, AlternativeComparisonSpellings) {
    expectRows({
        {"2 => 1", "True|Boolean"},
        {"2 =< 1", "False|Boolean"},
        {"2 >< 1", "True|Boolean"},
        {"2 >= 2", "True|Boolean"},
        {"2 <= 1", "False|Boolean"},
        {"2 <> 2", "False|Boolean"},
    });
}

// Blank text evaluates to Empty, and line ends after a complete expression are ignored. A second
// expression on a new line, or a colon, is error 1025.
TEST(Literals, BlanksAndLineEnds) {
    expectRows({
        {"", "|Empty"},
        {"   ", "|Empty"},
        {"\n", "|Empty"},
        {"  1 +\t2  ", "3|Integer"},
        {"1 + 2\n", "3|Integer"},
        {"1 + 2\r\n\r\n", "3|Integer"},
        {"1\n3", "error 1025"},
        {"1:", "error 1025"},
    });
}

// Error 500 shows that 255 characters were accepted as a name and merely not found; one more is
// refused with 1030.
TEST(Literals, NameLengthIsLimited) {
    EXPECT_EQ(outcome(std::string(255, 'x')), "error 500");
    EXPECT_EQ(outcome(std::string(256, 'x')), "error 1030");
}

} // namespace
} // namespace korvel::engine::testing

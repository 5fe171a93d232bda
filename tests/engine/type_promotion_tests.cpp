// Result subtypes of the arithmetic operators, one test per rule of the table.
#include "eval_support.h"

namespace korvel::engine::testing {
namespace {

// Feeds small expressions to the engine and checks both the value and the subtype that come back.
// Each test hands a table to expectRows, which evaluates every row in a fresh Engine and compares
// text such as "4|Integer" or "error 6", so rows share no state and their order is free. A failing
// row doesn't stop the rows after it. Expected texts are display forms: a Double of exactly 2
// reads "2|Double", so only the part after the bar tells it from an Integer.
TEST(TypePromotion, AddSubtractMultiplyTakeTheWidestOperand) {
    expectRows({
        {"2+2", "4|Integer"},
        {"2+32768", "32770|Long"},
        {"2+0.5", "2.5|Double"},
        {"CByte(2)+CByte(3)", "5|Byte"},
        {"CByte(2)+2", "4|Integer"},
        {"CByte(2)*Empty", "0|Byte"},
        {"CSng(1.5)+2", "3.5|Single"},
        {"CSng(1.5)+32768", "32769.5|Double"}, // Single with Long
        {"CSng(1.5)*2.0", "3|Double"},
        {"CCur(1.5)+2", "3.5|Currency"},
        {"CCur(1.5)+0.25", "1.75|Currency"}, // Currency beats Double for +
        {"CCur(1.5)-0.25", "1.25|Currency"},
        {"CCur(1.5)*0.5", "0.75|Double"}, // Double beats Currency for *
        {"CCur(1.5)*CCur(2)", "3|Currency"},
        {"3-5", "-2|Integer"},
        {"3*5", "15|Integer"},
    });
}

// A result that doesn't fit moves to a wider subtype instead of failing. In the product chains 7!
// = 5040 is still an Integer, 8! = 40320 needs Long, 12! = 479001600 still fits Long, and 13! =
// 6227020800 becomes Double. Byte has no negatives, so 1 - 2 gives an Integer.
TEST(TypePromotion, IntegerOverflowPromotes) {
    expectRows({
        {"32767 + 32767", "65534|Long"},
        {"32767 * 32767", "1073676289|Long"},
        {"-32767 - 2", "-32769|Long"},
        {"2147483647 + 2147483647", "4294967294|Double"},
        {"2147483647 * 2", "4294967294|Double"},
        {"CByte(200)+CByte(100)", "300|Integer"},
        {"CByte(1)-CByte(2)", "-1|Integer"},
        {"1*2*3*4*5*6*7*8", "40320|Long"},
        {"1*2*3*4*5*6*7*8*9*10*11*12*13", "6227020800|Double"},
    });
}

TEST(TypePromotion, DivisionIsDouble) {
    expectRows({
        {"3/2", "1.5|Double"},
        {"4/2", "2|Double"},
        {"CByte(4)/CByte(2)", "2|Double"},
        {"CCur(3)/2", "1.5|Double"},
        {"CSng(3)/2", "1.5|Single"}, // Single with Integer stays Single
        {"CSng(3)/CByte(2)", "1.5|Single"},
        {"CSng(3)/32768", "0.000091552734375|Double"},
        {"CSng(3)/2.0", "1.5|Double"},
    });
}

TEST(TypePromotion, IntegerDivisionRoundsOperandsHalfToEven) {
    expectRows({
        {"4.6 \\ 1.5", "2|Long"},
        {"4.6 \\ 1.49", "5|Long"},
        {"7 \\ 2", "3|Integer"},
        {"-7 \\ 2", "-3|Integer"}, // truncates toward zero
        {"2.5 \\ 1", "2|Long"},
        {"3.5 \\ 1", "4|Long"},
        {"CByte(7) \\ CByte(2)", "3|Byte"},
        {"CByte(7) \\ 2", "3|Integer"},
        {"True \\ 1", "-1|Integer"},
        {"70000 \\ 2", "35000|Long"},
        {"\"9\" \\ 2", "4|Long"},
        {"CCur(9) \\ 2", "4|Long"},
        {"CInt(-32768) \\ -1", "32768|Long"},
    });
}

TEST(TypePromotion, ModRoundsOperandsLikeIntegerDivision) {
    expectRows({
        {"11.6 Mod 5.5", "0|Long"}, // 12 Mod 6
        {"19 Mod 6.7", "5|Long"},
        {"12.6 Mod 5", "3|Long"},
        {"-7 Mod 3", "-1|Integer"}, // sign of the dividend
        {"7 Mod -3", "1|Integer"},
        {"CByte(7) Mod CByte(4)", "3|Byte"},
        {"7 Mod 4", "3|Integer"},
    });
}

// Unlike + and *, these operators don't go on to Double. The tie 2147483647.5 rounds to the even
// 2147483648, one past Long, but -2147483648.5 rounds to -2147483648, which just fits.
TEST(TypePromotion, LongRangeLimitsIntegerDivisionAndMod) {
    expectRows({
        {"2147483648 Mod 7", "error 6"},
        {"2147483647.5 \\ 1", "error 6"},
        {"-2147483648.5 \\ 1", "-2147483648|Long"},
        {"(CLng(-2147483647) - 1) \\ -1", "error 6"}, // the quotient leaves Long
    });
}

// A negative base needs a whole exponent: -8 cubed works, its cube root is error 5. Null is the
// one operand here whose result isn't a Double.
TEST(TypePromotion, PowerIsAlwaysDouble) {
    expectRows({
        {"2^2", "4|Double"},
        {"2^Empty", "1|Double"},
        {"Empty^2", "0|Double"},
        {"CByte(2)^CByte(3)", "8|Double"},
        {"\"2\"^2", "4|Double"},
        {"(-8)^(1/3)", "error 5"},
        {"(-8)^3", "-512|Double"},
        {"0^0", "1|Double"},
        {"0^-1", "error 5"},
        {"10^400", "error 6"},
        {"Null^2", "Null|Null"},
    });
}

// The minus is applied after the literal has its subtype: 32768 is already Long, so -32768 stays
// Long. CInt(-32768) is an Integer whose negation no longer fits, so that one widens.
TEST(TypePromotion, UnaryMinusKeepsTheSubtype) {
    expectRows({
        {"-Empty", "0|Integer"},
        {"-Null", "Null|Null"},
        {"-True", "1|Integer"},
        {"-CByte(5)", "-5|Integer"},
        {"-(32767)", "-32767|Integer"},
        {"-CInt(-32768)", "32768|Long"},
        {"-32768", "-32768|Long"},
        {"-CLng(-2147483647 - 1)", "2147483648|Double"},
        {"-CSng(1.5)", "-1.5|Single"},
        {"-CCur(1.5)", "-1.5|Currency"},
        {"-\"3\"", "-3|Double"},
        {"-0.5", "-0.5|Double"},
    });
}

TEST(TypePromotion, EmptyActsAsZero) {
    expectRows({
        {"2+empty", "2|Integer"},
        {"2-empty", "2|Integer"},
        {"Empty+Empty", "0|Integer"},
        {"Empty*2.5", "0|Double"},
        {"Empty-32768", "-32768|Long"},
        {"Empty & \"x\"", "x|String"},
        {"Empty = 0", "True|Boolean"},
    });
}

// Null wins over the other operand in comparisons and string joining with + too; null = null is
// Null, not True.
TEST(TypePromotion, NullPropagates) {
    expectRows({
        {"2+null", "Null|Null"},
        {"2-null", "Null|Null"},
        {"2*null", "Null|Null"},
        {"null/2", "Null|Null"},
        {"2\\null", "Null|Null"},
        {"2 mod null", "Null|Null"},
        {"null mod 2", "Null|Null"},
        {"null = null", "Null|Null"},
        {"\"a\" + null", "Null|Null"},
    });
}

// True counts as -1, so 3+5-true is 8 + 1 = 9.
TEST(TypePromotion, BooleansAreMinusOneAndZero) {
    expectRows({
        {"false + 6 + true", "5|Integer"},
        {"3+5-true", "9|Integer"},
        {"True+True", "-2|Integer"},
        {"True*2.5", "-2.5|Double"},
        {"True+CByte(1)", "0|Integer"},
    });
}

// Two strings are joined, but a string beside a number is parsed to Double first. Four hex digits
// are read as a signed 16-bit value, hence -1 for &HFFFF. Text that isn't a number is error 13; a
// well-formed number too large for Double is error 6.
TEST(TypePromotion, StringsWithPlusConcatenateOrAdd) {
    expectRows({
        {"\"12\" + \"12\"", "1212|String"}, {"\"12\" + 4", "16|Double"},
        {"4 + \"12\"", "16|Double"},        {"\"12\" * \"12\"", "144|Double"},
        {"\"12\" - \"2\"", "10|Double"},    {"\"12\" / \"4\"", "3|Double"},
        {"\"12\" + Empty", "12|String"},    {"Empty + \"12\"", "12|String"},
        {"\" 1.5 \" + 1", "2.5|Double"},    {"\"&H10\" + 0", "16|Double"},
        {"\"&hfF\" + 0", "255|Double"},     {"\"&HFFFF\" + 0", "-1|Double"},
        {"\"&O17\" + 0", "15|Double"},      {"\"&O18\" + 0", "error 13"}, // 8 is no octal digit
        {"\"&H1G\" + 0", "error 13"},       {"\"&H\" + 0", "error 13"},
        {"\"abc\" + 1", "error 13"},        {"\"\" + 1", "error 13"},
        {"\"true\" + 1", "error 13"},       {"\"1e400\" + 1", "error 6"},
    });
}

// Only overflow is an error; underflow quietly gives 0. Currency doesn't widen to Double when
// multiplied by an Integer. The last row asks for TypeName so that it doesn't depend on the
// inexact digits of 3e38 held as a Single.
TEST(TypePromotion, DoubleOverflowRaisesInsteadOfInfinity) {
    expectRows({
        {"1e308 * 10", "error 6"},
        {"1e308 + 1e308", "error 6"},
        {"-1e308 - 1e308", "error 6"},
        {"1e308 / 1e-308", "error 6"},
        {"1e-300 * 1e-300", "0|Double"},
        {"CCur(922337203685477) * 10", "error 6"},
        {"TypeName(CSng(3e38) * 10)", "Double|String"}, // Single leaves its range as Double
    });
}

} // namespace
} // namespace korvel::engine::testing

// Comparisons, logical operators and concatenation.
#include "eval_support.h"

namespace korvel::engine::testing {
namespace {

// Feeds small expressions in source form to the engine and compares each outcome, written as
// value|subtype or as an error number, with a fixed text. The tables go through expectRows, while
// loops and generated expressions call outcome directly. The last two tests build very long
// expressions, one leaning left and one nested to the right, to pin down the cost of joining text
// as well as its result.
TEST(Comparison, NumbersStringsEmptyAndNull) {
    expectRows({
        {"false > true", "True|Boolean"},
        {"0 > true", "True|Boolean"},
        {"true >= 2", "False|Boolean"},
        {"1 = 1.0", "True|Boolean"},
        {"CCur(1.5) = 1.5", "True|Boolean"},
        {"empty = \"\"", "True|Boolean"},
        {"empty = 0", "True|Boolean"},
        {"empty = empty", "True|Boolean"},
        {"\"a\" > empty", "True|Boolean"},
        {"\"ABC\" < \"abc\"", "True|Boolean"}, // binary comparison
        {"\"b\" > \"abc\"", "True|Boolean"},
        {"\"true\" <> true", "True|Boolean"},
        {"1 < \"0\"", "True|Boolean"}, // a number sorts before any string
        {"\"12\" = 12", "False|Boolean"},
    });
    // With Null on either side, each of the six operators yields Null rather than True or False.
    // The streamed op names the operator that failed.
    for (const char* op : {"=", "<>", "<", ">", "<=", ">="}) {
        EXPECT_EQ(outcome(std::string("1 ") + op + " null"), "Null|Null") << op;
        EXPECT_EQ(outcome(std::string("null ") + op + " \"a\""), "Null|Null") << op;
    }
}

// Eqv is True when both sides agree, and Imp is False just for True Imp False.
TEST(Logic, BooleanTruthTables) {
    expectRows({
        {"True And False", "False|Boolean"},
        {"True Or False", "True|Boolean"},
        {"True Xor True", "False|Boolean"},
        {"True Eqv False", "False|Boolean"},
        {"False Eqv False", "True|Boolean"},
        {"True Imp False", "False|Boolean"},
        {"False Imp False", "True|Boolean"},
        {"Not True", "False|Boolean"},
    });
}

// The result is known only when the other operand settles it alone: False or 0 for And, True for
// Or. Null And 5 stays Null because the unknown side could still change the bits, and Empty does
// not count as a deciding 0 here.
TEST(Logic, NullIsThreeValued) {
    expectRows({
        {"Null And False", "False|Boolean"},
        {"Null And True", "Null|Null"},
        {"Null Or True", "True|Boolean"},
        {"Null Or False", "Null|Null"},
        {"Null Xor True", "Null|Null"},
        {"False Eqv Null", "Null|Null"},
        {"False Imp Null", "True|Boolean"},
        {"True Imp Null", "Null|Null"},
        {"Null Imp True", "True|Boolean"},
        {"Null Imp False", "Null|Null"},
        {"Not Null", "Null|Null"},
        {"Null And 0", "0|Integer"},
        {"Null And 5", "Null|Null"},
        {"Null Or 0", "Null|Null"},
        {"Null Or 1", "1|Integer"},
        {"Null And Empty", "Null|Null"},
    });
}

// Bits of 12 are 1100 and of 10 are 1010, so Xor gives 0110 = 6. Eqv inverts that, giving -7 as
// Integer but 255 - 6 = 249 as Byte, which has no sign. Imp is (Not 12) Or 10, that is -13 Or 10 =
// -5. Fractions round first: Not 1.5 becomes Not 2 = -3.
TEST(Logic, NumbersWorkBitwise) {
    expectRows({
        {"Not 10", "-11|Integer"},
        {"Not 70000", "-70001|Long"},
        {"Not 1.5", "-3|Long"},
        {"Not Empty", "-1|Integer"},
        {"Not CByte(1)", "254|Byte"},
        {"12 And 10", "8|Integer"},
        {"12 Or 10", "14|Integer"},
        {"12 Xor 10", "6|Integer"},
        {"12 Eqv 10", "-7|Integer"},
        {"12 Imp 10", "-5|Integer"},
        {"true and CByte(255)", "255|Integer"},
        {"-1 and -1.0", "-1|Long"},
        {"CByte(12) And CByte(10)", "8|Byte"},
        {"CByte(12) Eqv CByte(10)", "249|Byte"},
        {"Empty Or Empty", "0|Integer"},
        {"Empty Or 3.0", "3|Long"},
        {"True And 70000", "70000|Long"},
        {"2147483648 And 1", "error 6"},
        {"\"True\" And \"False\"", "False|Boolean"},
        {"\"6\" And 3", "2|Long"},
        {"\"x\" And 1", "error 13"},
    });
}

// A single Null counts as empty text, and only Null on both sides gives Null.
TEST(Concatenation, ConvertsBothSides) {
    expectRows({
        {"1 & 100000", "1100000|String"},
        {"\"ab \" & null", "ab |String"},
        {"null & \"ab\"", "ab|String"},
        {"null & null", "Null|Null"},
        {"empty & empty", "|String"},
        {"true & \"\"", "True|String"},
        {"1.5 & \"\"", "1.5|String"},
        {"1/3 & \"\"", "0.333333333333333|String"},
        {"CCur(2.5) & \"\"", "2.5|String"},
        {"CSng(0.1) & \"\"", "0.1|String"},
        {"+\"true\"", "true|String"}, // unary plus converts nothing
        {"+true", "True|Boolean"},
    });
}

TEST(Concatenation, LongChainsStayLinear) {
    // A left-leaning chain appends in place instead of copying the growing text.
    std::string expr = "\"\"";
    for (int i = 0; i < 200000; ++i)
        expr += " & \"ab\"";
    Engine e(0);
    const EvalResult r = e.eval(fromUtf8(expr));
    // The assertion ends the test on a failed evaluation, before its value is read as text.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value.text().size(), 400000u);
}

TEST(Concatenation, RightNestedChainsAreBounded) {
    // Each level copies the text built inside it; past a fixed amount of copying
    // the evaluation stops with "Out of string space" instead of running for hours.
    std::string shallow;
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        shallow += "\"ab\" & (";
    for (int i = 0; i < 200000; ++i)
        deep += "\"ab\" & (";
    // 1000 levels add two characters each around the one-character core: 1000 * 2 + 1 = 2001.
    EXPECT_EQ(outcome("Len(" + shallow + "\"x\"" + std::string(1000, ')') + ")"), "2001|Long");
    // Copying the inner text at each level adds 1 + 3 + 5 and so on, which is n * n characters for
    // n levels. That makes 1,000,000 for the shallow chain but 40,000,000,000 for this one, so it
    // must end in error 14.
    EXPECT_EQ(outcome("Len(" + deep + "\"x\"" + std::string(200000, ')') + ")"), "error 14");
}

} // namespace
} // namespace korvel::engine::testing

// Operator precedence and associativity, one group per level of the table.
#include "eval_support.h"

namespace korvel::engine::testing {
namespace {

// Checks how the parser groups operators by evaluating expressions whose value depends on the
// grouping. The tests walk from the tightest operators to the loosest, then cover brackets and the
// evaluation of both operands. Each row also fixes the result subtype, so a change in the
// arithmetic rules can fail a row here although the grouping is intact.
TEST(Precedence, UnaryMinusBindsTighterThanPower) {
    expectRows({
        {"-3^2", "9|Double"},
        {"-2^2", "4|Double"},
        {"2^-1", "0.5|Double"},
        {"2^-3^2", "0.015625|Double"}, // (2^-3)^2
        {"+--+-+1", "-1|Integer"},
        {"--1", "1|Integer"},
        {"-2^0.5", "error 5"}, // (-2)^0.5
    });
}

// 2^3^2 is (2^3)^2 = 8^2 = 64; grouping from the right would give 2^9 = 512.
TEST(Precedence, PowerIsLeftAssociativeAndBeforeMultiplication) {
    expectRows({
        {"2^3^2", "64|Double"},
        {"3^3^3", "19683|Double"},
        {"2*3^2", "18|Double"},
        {"2^2*3", "12|Double"},
    });
}

TEST(Precedence, MultiplicationAndDivisionShareALevel) {
    expectRows({
        {"12/3*2", "8|Double"},
        {"12*3/2", "18|Double"},
        {"2*3/4", "1.5|Double"},
    });
}

// The backslash has a level of its own: 7\2*3 is 7\6 = 1, where plain left to right would give 9.
// Among themselves they run from the left, so 100\10\3 is 10\3 = 3.
TEST(Precedence, IntegerDivisionAfterDivisionBeforeMod) {
    expectRows({
        {"5\\4/2", "2|Long"},        // 5\(4/2)
        {"12/3\\2", "2|Long"},       // (12/3)\2
        {"7\\2*3", "1|Integer"},     // 7\(2*3)
        {"7 Mod 5\\2", "1|Integer"}, // 7 Mod (5\2)
        {"100\\10\\3", "3|Integer"},
    });
}

// 7 Mod 4+2 is 3 + 2 = 5, while adding first would give 7 Mod 6 = 1.
TEST(Precedence, ModBeforeAdditionAndSubtraction) {
    expectRows({
        {"7 Mod 4+2", "5|Integer"},
        {"2+7 Mod 4", "5|Integer"},
        {"2+3\\4", "2|Integer"},
        {"10-7 mod 4", "7|Integer"},
    });
}

TEST(Precedence, AdditionBeforeConcatenation) {
    expectRows({
        {"1+2 & 3+4", "37|String"},
        {"\"a\" & 1-2", "a-1|String"},
        {"10-4-3", "3|Integer"}, // left to right
    });
}

// In the second row the joined text "12" is compared with "13"; comparing first would join 1 to a
// Boolean instead.
TEST(Precedence, ConcatenationBeforeComparison) {
    expectRows({
        {"\"1\" & \"2\" = \"12\"", "True|Boolean"},
        {"1 & 2 < \"13\"", "True|Boolean"},
    });
}

// In the second row the empty string is not equal to True, and that False then equals the final
// False, so the chain is True.
TEST(Precedence, ComparisonsShareALevelAndChainLeftToRight) {
    expectRows({
        {"1 = 1 < 0", "True|Boolean"}, // (1=1) < 0: True is -1
        {"\"\" = true = false", "True|Boolean"},
        {"3 > 2 > 1", "False|Boolean"}, // True > 1 is False
        {"1 <> 2 = True", "True|Boolean"},
        {"1 + 1 = 2", "True|Boolean"},
    });
}

// Not 1 = 0 negates the whole comparison and gives True; (Not 1) = 0 would compare -2 with 0 and
// give False.
TEST(Precedence, NotBelowComparisons) {
    expectRows({
        {"not 1 = 0", "True|Boolean"},
        {"Not 1 = 1", "False|Boolean"},
        {"Not True And False", "False|Boolean"}, // (Not True) And False
        {"Not False And False", "False|Boolean"},
        {"Not Not 5", "5|Integer"},
    });
}

// True Or False Xor True is True Xor True = False. With Xor first it would be True.
TEST(Precedence, AndBeforeOrBeforeXor) {
    expectRows({
        {"true or false and false", "True|Boolean"},
        {"true or false xor true", "False|Boolean"},
        {"true xor false or true", "False|Boolean"},
        {"false and true or true", "True|Boolean"},
    });
}

// The last row tells the two levels apart: with Imp first it would be True Eqv False, which is
// False.
TEST(Precedence, EqvAndImpAreLoosest) {
    expectRows({
        {"true xor true eqv false", "True|Boolean"},    // (True Xor True) Eqv False
        {"false eqv false imp false", "False|Boolean"}, // (False Eqv False) Imp False
        {"10 > 8 Imp 6 > 8", "False|Boolean"},
        {"false imp false eqv false", "True|Boolean"}, // False Imp (False Eqv False)
    });
}

TEST(Precedence, BracketsOverrideEverything) {
    expectRows({
        {"(1 + 7) * 2 - 3", "13|Integer"},
        {"(-3)^2", "9|Double"},
        {"-(3^2)", "-9|Double"},
        {"2*(3+4)", "14|Integer"},
        {"((((5))))", "5|Integer"},
    });
}

// The left operand alone would settle both results, yet the error from the right side must still
// surface.
TEST(Precedence, NoShortCircuit) {
    // Every operand is evaluated, so the failing right side is reported.
    expectRows({
        {"false and 1/0", "error 11"},
        {"true or sqr(-1)", "error 5"},
    });
}

} // namespace
} // namespace korvel::engine::testing

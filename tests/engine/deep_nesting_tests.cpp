// Deep nesting evaluates or fails cleanly; nothing recurses natively per level.
#include "eval_support.h"

namespace korvel::engine::testing {
namespace {

// Puts depth copies of open before inner and depth copies of close after it: nested(2, "1+(", "1",
// ")") gives "1+(1+(1))".
std::u16string nested(std::size_t depth, std::u16string_view open, std::u16string_view inner,
                      std::u16string_view close) {
    std::u16string s;
    // Reserves the exact final length, so the appends need no reallocation; ten million bracket
    // pairs around one digit take 20000001 characters.
    s.reserve(depth * (open.size() + close.size()) + inner.size());
    for (std::size_t i = 0; i < depth; ++i)
        s += open;
    s += inner;
    for (std::size_t i = 0; i < depth; ++i)
        s += close;
    return s;
}

TEST(DeepNesting, AMillionBracketsAroundOne) {
    Engine e(0);
    const EvalResult r = e.eval(nested(1000000, u"(", u"1", u")"));
    ASSERT_TRUE(r.ok) << toUtf8(r.error.description);
    EXPECT_EQ(r.value.type(), VarType::Integer);
    EXPECT_EQ(r.value.number(), 1);
}

TEST(DeepNesting, AMillionNestedCallsAndOperators) {
    Engine e(0);
    const EvalResult calls = e.eval(nested(1000000, u"Abs(", u"-1", u")"));
    ASSERT_TRUE(calls.ok);
    EXPECT_EQ(calls.value.number(), 1);
    // Each level adds 1 to the innermost 1, so the sum is 1000001 and a dropped level would show
    // in it.
    const EvalResult sums = e.eval(nested(1000000, u"1+(", u"1", u")"));
    ASSERT_TRUE(sums.ok);
    EXPECT_EQ(sums.value.number(), 1000001);
    // The count of signs is even, so they cancel out to 1.
    const EvalResult signs = e.eval(std::u16string(1000000, u'-') + u"1");
    ASSERT_TRUE(signs.ok);
    EXPECT_EQ(signs.value.number(), 1);
}

TEST(DeepNesting, FarDeeperInputFailsWithOutOfStackSpace) {
    Engine e(0);
    // The depth limit lies between the one million levels accepted above and these ten million;
    // the exact point is not fixed here.
    const EvalResult brackets = e.eval(nested(10000000, u"(", u"1", u")"));
    EXPECT_FALSE(brackets.ok);
    EXPECT_EQ(brackets.error.number, 28);
    EXPECT_EQ(toUtf8(brackets.error.description), "Out of stack space");
    const EvalResult unary = e.eval(std::u16string(10000000, u'-') + u"1");
    EXPECT_EQ(unary.error.number, 28);
    // Unbalanced deep input is still a syntax error, not a crash.
    const EvalResult open = e.eval(std::u16string(1000000, u'(') + u"1");
    EXPECT_EQ(open.error.number, 1006);
    // And the engine works normally afterwards.
    EXPECT_EQ(outcome(e, "(2)*3"), "6|Integer");
}

// Each step adds 1.5 and takes 0.5, both exact in binary, so the total is exactly 1000000 with no
// rounding drift.
TEST(DeepNesting, LongFlatExpressions) {
    std::u16string s = u"0";
    for (int i = 0; i < 1000000; ++i)
        s += u"+1.5-0.5";
    Engine e(0);
    const EvalResult r = e.eval(s);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value.number(), 1000000);
}

} // namespace
} // namespace korvel::engine::testing

// The Rnd generator and its argument rules.
#include "eval_support.h"

#include <set>

namespace korvel::engine::testing {
namespace {

// Checks the sequence of Rnd, which lives in an Engine and moves on with each draw. Most tests
// therefore keep one engine across several evaluations, and the order of the calls matters. Rnd(0)
// reads the current value without advancing, so it can show the state between draws.
TEST(Rnd, FreshEngineStartsFromTheLanguagesInitialState) {
    Engine e(0);
    const EvalResult repeat = e.eval(u"Rnd(0)");
    EXPECT_EQ(repeat.value.type(), VarType::Single);
    EXPECT_EQ(repeat.value.number(), 0.01953125);
    EXPECT_EQ(toUtf8(toDisplayString(repeat.value)), "1.953125E-02"); // 7 digits
    EXPECT_EQ(outcome(e, "Rnd"), "0.7055475|Single");
    EXPECT_EQ(outcome(e, "Rnd(0)"), "0.7055475|Single"); // repeats the last value
    EXPECT_EQ(outcome(e, "Rnd(1)"), "0.533424|Single");
}

TEST(Rnd, ExactGeneratorValues) {
    Engine e(0);
    // Compares the unrounded number, since display text would hide differences past seven digits.
    // The divisor is 2 to the power 24.
    EXPECT_EQ(e.eval(u"Rnd").value.number(), 11837123.0 / 16777216.0);
}

// A negative argument sets the state from that argument alone, whatever was drawn before. The draw
// after Rnd(-5) is therefore repeatable too.
TEST(Rnd, NegativeArgumentReseedsDeterministically) {
    Engine e(0);
    EXPECT_EQ(outcome(e, "Rnd(-1)"), "0.224007|Single");
    EXPECT_EQ(outcome(e, "Rnd(-1)"), "0.224007|Single");
    EXPECT_EQ(outcome(e, "Rnd(-2) = Rnd(-2)"), "True|Boolean");
    EXPECT_EQ(outcome(e, "Rnd(-1) <> Rnd(-2)"), "True|Boolean");
    const std::string afterSeed = outcome(e, "Rnd(-5) + Rnd");
    EXPECT_EQ(outcome(e, "Rnd(-5) + Rnd"), afterSeed);
}

TEST(Rnd, StatePersistsBetweenEvaluations) {
    Engine a(0);
    Engine b(0);
    a.eval(u"Rnd");
    // Engine a has already used its first draw, so its second is compared with the first of b.
    EXPECT_NE(outcome(a, "Rnd"), outcome(b, "Rnd"));
}

TEST(Rnd, SeededEnginesDifferFromTheInitialState) {
    std::set<std::string> firsts;
    for (std::uint32_t seed : {1u, 2u, 3u, 0xFFFFFFFFu}) {
        Engine e(seed);
        EXPECT_NE(outcome(e, "Rnd(0)"), "0.01953125|Single") << seed;
        firsts.insert(outcome(e, "Rnd"));
    }
    // A set drops duplicates, so a size of 4 proves that the four first draws differ.
    EXPECT_EQ(firsts.size(), 4u);
}

TEST(Rnd, ValuesStayInTheUnitInterval) {
    Engine e(7);
    for (int i = 0; i < 2000; ++i) {
        const double v = e.eval(u"Rnd").value.number();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Rnd, ArgumentErrors) {
    expectRows({
        {"Rnd(Null)", "error 94"},
        {"Rnd(\"x\")", "error 13"},
        {"Rnd(1, 2)", "error 450"},
        {"TypeName(Rnd(5))", "Single|String"},
    });
}

} // namespace
} // namespace korvel::engine::testing

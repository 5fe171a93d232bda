/*
 * Checks the quadratic equation command by feeding it scripted coefficients and comparing the
 * boxes shown and the text appended. The case table moves from ordinary equations through refused
 * entries and number formats to coefficients that overflow a double. The shared runner executes
 * the table, and two direct tests then check how a block joins an empty pane and a previous block.
 * The expected root lines are deliberately uneven: X1 shows -B and D with one decimal, X2 in
 * general form.
 */
#include "algebra/quadratic_equation.h"

#include "algebra_test_support.h"

namespace korvel::algebra::testing {
namespace {

const QString PromptA = QStringLiteral("Введите коэффицент A квадратного уравнения");
const QString PromptB = QStringLiteral("Введите коэффицент B квадратного уравнения");
const QString PromptC = QStringLiteral("Введите коэффицент C квадратного уравнения");
// The boxes are built from the prompt strings above, so they must stay below them: objects in one
// source file are initialized in order of definition.
const ExpectedBox AskA = input(PromptA);
const ExpectedBox AskB = input(PromptB);
const ExpectedBox AskC = input(PromptC);

std::vector<SolverCase> quadraticCases() {
    std::vector<SolverCase> cases;
    // The worked examples: two roots, a double root, no real root.
    addBoth(cases, {"TwoRoots",
                    {},
                    {"1", "-3", "2"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"1x^2-3x+2=0", "Уравнение имеет два корня:",
                           "X1=(3.0+sqr(1.0))/(2)~2.0000", "X2=(3-sqr(1))/(2)~1.0000"})});
    // D is 4-4=0, which is written as a single line with the fraction -B/(2A), here 2/2. There is
    // no sqr term and no X1 label.
    addBoth(cases, {"DoubleRoot",
                    {},
                    {"1", "-2", "1"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"1x^2-2x+1=0", "Уравнение имеет два совпавших корня :2/2~1.0000"})});
    // D is 0-4=-4. Both a message box after the C prompt and a line in the results are expected;
    // the zero middle term is left out of the echo.
    addBoth(cases, {"NegativeDiscriminant",
                    {},
                    {"1", "0", "1"},
                    {},
                    {AskA, AskB, AskC, message(NegativeD)},
                    lines({"1x^2+1=0", "Уравнение не имеет решения в действительных числах"})});
    // Zero, Cancel, empty and non-numbers for A; Cancel for B and C: each box comes back.
    addBoth(cases, {"RefusedEntriesAskAgain",
                    {},
                    {"0", std::nullopt, "", "abc", "1", std::nullopt, "0", std::nullopt, "-4"},
                    {},
                    {AskA, AskA, AskA, AskA, AskA, AskB, AskB, AskC, AskC},
                    lines({"1x^2-4=0", "Уравнение имеет два корня:",
                           "X1=(0.0+sqr(16.0))/(2)~2.0000", "X2=(0-sqr(16))/(2)~-2.0000"})});
    // Zero is refused for A only; B and C accept it. Both terms disappear from the echo, and the
    // double root is 0/2.
    addBoth(cases, {"NoMiddleOrConstantTerm",
                    {},
                    {"1", "0", "0"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"1x^2=0", "Уравнение имеет два совпавших корня :0/2~0.0000"})});
    // In floating point, 0 divided by -2 is negative zero, and negating a zero B gives one too.
    // The text must show plain 0 and 0.0000, with the minus sign kept only on the divisor -2.
    addBoth(cases, {"NegativeLeadingNoMinusZero",
                    {},
                    {"-1", "0", "0"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"-1x^2=0", "Уравнение имеет два совпавших корня :0/-2~0.0000"})});
    // Negative coefficients must not produce a plus followed by a minus in the echo. D is 9+40=49,
    // so the roots are (3+7)/4=2.5 and (3-7)/4=-1.
    addBoth(cases, {"NegativeTermsBringOwnSign",
                    {},
                    {"2", "-3", "-5"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"2x^2-3x-5=0", "Уравнение имеет два корня:",
                           "X1=(3.0+sqr(49.0))/(4)~2.5000", "X2=(3-sqr(49))/(4)~-1.0000"})});
    // For A < 0 the root labelled X1 is the smaller one.
    addBoth(cases, {"NegativeLeadingX1Smaller",
                    {},
                    {"-1", "3", "-2"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"-1x^2+3x-2=0", "Уравнение имеет два корня:",
                           "X1=(-3.0+sqr(1.0))/(-2)~1.0000", "X2=(-3-sqr(1))/(-2)~2.0000"})});
    // D is 1+4=5, so the fraction keeps sqr(5) and the decimal value is rounded to four places:
    // (1+2.23607)/2 gives 1.6180.
    addBoth(cases, {"IrrationalRoots",
                    {},
                    {"1", "-1", "-1"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"1x^2-1x-1=0", "Уравнение имеет два корня:",
                           "X1=(1.0+sqr(5.0))/(2)~1.6180", "X2=(1-sqr(5))/(2)~-0.6180"})});
    // One decimal in the X1 line (0.25 rounds half away to 0.3), general form in X2.
    cases.push_back({"DecimalEntries",
                     Separator::Point,
                     {"0.5", "-1.5", "1"},
                     {},
                     {AskA, AskB, AskC},
                     lines({"0.5x^2-1.5x+1=0", "Уравнение имеет два корня:",
                            "X1=(1.5+sqr(0.3))/(1)~2.0000", "X2=(1.5-sqr(0.25))/(1)~1.0000"})});
    // Under a decimal comma 0,5 reads as 0 (refused for A), 1.5 is no number, -1,5 reads -1.
    cases.push_back({"CommaEntriesReadTheirWholePart",
                     Separator::Comma,
                     {"0,5", "1.5", "2", "-1,5", "0"},
                     {},
                     {AskA, AskA, AskA, AskB, AskC},
                     lines({"2x^2-1x=0", "Уравнение имеет два корня:",
                            "X1=(1,0+sqr(1,0))/(4)~0,5000", "X2=(1-sqr(1))/(4)~0,0000"})});
    // Exponent notation is accepted with either letter case, and the echo shows the parsed values
    // 2, -3 and 1 instead of the typed text. D is 9-8=1, giving (3+1)/4=1 and (3-1)/4=0.5.
    addBoth(cases, {"ExponentEntries",
                    {},
                    {"2E0", "-3e0", "1e0"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"2x^2-3x+1=0", "Уравнение имеет два корня:",
                           "X1=(3.0+sqr(1.0))/(4)~1.0000", "X2=(3-sqr(1))/(4)~0.5000"})});
    // Extreme coefficients: a discriminant that overflows leaves only the echo; a root that
    // overflows leaves out its own line; neither shows a message.
    addBoth(cases, {"DiscriminantOverflows",
                    {},
                    {"1", "1e200", "1"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"1x^2+1E+200x+1=0", ""})});
    // The product A*C is 1e600, beyond a double, so D would become negative infinity. That must
    // not count as an ordinary negative discriminant: the box list has no message and the text has
    // no verdict.
    addBoth(cases, {"DiscriminantOverflowsNegative",
                    {},
                    {"1e300", "1", "1e300"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"1E+300x^2+1x+1E+300=0", ""})});
    // D is 1e20 and still finite. X1 is (-1e10+1e10)/2e-300=0 and is written, while X2 would be
    // -2e10/2e-300=-1e310 and is dropped. The heading still announces two roots.
    addBoth(cases, {"RootOverflows",
                    {},
                    {"1e-300", "1e10", "0"},
                    {},
                    {AskA, AskB, AskC},
                    lines({"1E-300x^2+10000000000x=0", "Уравнение имеет два корня:",
                           "X1=(-10000000000.0+sqr(100000000000000000000.0))/(2E-300)~0.0000"})});
    return cases;
}

class QuadraticEquationTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(QuadraticEquationTest, ShowsEveryBoxAndAppendsTheBlock) {
    // The runner takes the command as a function pointer, so a change of its signature has to be
    // made in step with the biquadratic and inequality commands.
    runCase(&solveQuadraticEquation, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Runs, QuadraticEquationTest, ::testing::ValuesIn(quadraticCases()),
                         caseName);

// One line break precedes the echo even with nothing in the pane. The biquadratic command expects
// two at this point.
TEST(QuadraticEquation, EmptyPaneBeginsWithEmptyLine) {
    FakePrompts prompts;
    prompts.inputAnswers = {"1", "-2", "1"};
    TextSink results;
    // The regional settings affect number formatting, not the language: the Russian sentence is
    // expected under English settings as well.
    solveQuadraticEquation(prompts, results, Regional::english());
    EXPECT_EQ(results.content,
              QStringLiteral("\r\n1x^2-2x+1=0\r\nУравнение имеет два совпавших корня :2/2~1.0000"));
}

TEST(QuadraticEquation, NextBlockStartsOnNewLine) {
    FakePrompts prompts;
    // Six entries serve two runs on the same prompts object; the second run takes up the script at
    // the fourth entry.
    prompts.inputAnswers = {"1", "-2", "1", "1", "0", "0"};
    TextSink results;
    solveQuadraticEquation(prompts, results, Regional::english());
    solveQuadraticEquation(prompts, results, Regional::english());
    // The blocks are separated by a single line break, with no empty line between them. Only the
    // very first line is empty, because the pane was.
    EXPECT_EQ(results.content,
              lines({"", "1x^2-2x+1=0", "Уравнение имеет два совпавших корня :2/2~1.0000", "1x^2=0",
                     "Уравнение имеет два совпавших корня :0/2~0.0000"}));
}

} // namespace
} // namespace korvel::algebra::testing

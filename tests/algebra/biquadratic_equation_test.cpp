/*
 * Runs the fourth-degree solver against scripted input boxes and compares the boxes it shows and
 * the text it appends with fixed expectations. A case pairs the typed entries with the expected
 * box list and a finished text block, and a parameterized test hands it to a shared runner. The
 * expected texts follow the substitution t = x^2: a positive t gives a pair of opposite roots, and
 * the pairs are numbered in the order they are written. A separate test pins the line breaks on an
 * empty pane, which differ from those of the plain quadratic solver.
 */
#include "algebra/biquadratic_equation.h"

#include "algebra_test_support.h"

namespace korvel::algebra::testing {
namespace {

// The biquadratic solver asks with the quadratic equation's prompts.
const ExpectedBox AskA = input(QStringLiteral("Введите коэффицент A квадратного уравнения"));
const ExpectedBox AskB = input(QStringLiteral("Введите коэффицент B квадратного уравнения"));
const ExpectedBox AskC = input(QStringLiteral("Введите коэффицент C квадратного уравнения"));
// Written both for a negative discriminant and when no t is positive. The two situations differ in
// the boxes: a negative discriminant also expects message(NegativeD).
const QString NoSolution = QStringLiteral("Уравнение не имеет решения в действительных числах");

// For 1, -5, 4 the discriminant is 25-16=9, so t is (5+3)/2=4 and (5-3)/2=1, giving roots of plus
// and minus 2, then plus and minus 1. The list is shared by three entry sequences that must end in
// the same equation.
const QStringList FourRootsLines{"1x^4-5x^2+4=0",
                                 "Уравнение имеет четыре корня:",
                                 "X1=-sqr((5+sqr(9))/(2))~-2.0000",
                                 "X2=sqr((5+sqr(9))/(2))~2.0000",
                                 "X3=-sqr((5-sqr(9))/(2))~-1.0000",
                                 "X4=sqr((5-sqr(9))/(2))~1.0000"};

// Every block begins with a line break of its own: an empty line before the echo.
QString block(const QStringList& body) {
    return lines(QStringList{""} + body);
}

std::vector<SolverCase> biquadraticCases() {
    std::vector<SolverCase> cases;
    addBoth(cases,
            {"FourRoots", {}, {"1", "-5", "4"}, {}, {AskA, AskB, AskC}, block(FourRootsLines)});
    // D is 1, so the first t is (-1+1)/(-2)=0 and gives no pair, while the second is
    // (-1-1)/(-2)=1. Numbering follows the written lines, so this second pair is labelled X1 and
    // X2.
    addBoth(cases, {"SecondPairOnly",
                    {},
                    {"-1", "1", "0"},
                    {},
                    {AskA, AskB, AskC},
                    block({"-1x^4+1x^2=0",
                           "Уравнение имеет два корня:", "X1=-sqr((-1-sqr(1))/(-2))~-1.0000",
                           "X2=sqr((-1-sqr(1))/(-2))~1.0000"})});
    // t2 = 0: the root x = 0 is not reported.
    addBoth(cases, {"FirstPairOnlyZeroLeftOut",
                    {},
                    {"1", "-1", "0"},
                    {},
                    {AskA, AskB, AskC},
                    block({"1x^4-1x^2=0", "Уравнение имеет два корня:",
                           "X1=-sqr((1+sqr(1))/(2))~-1.0000", "X2=sqr((1+sqr(1))/(2))~1.0000"})});
    // D and both values of t are 0, so no pair is left and the text says there is no real
    // solution. The box list ends after the C prompt, which pins that no message appears.
    addBoth(cases, {"OnlyZeroRootNoMessage",
                    {},
                    {"1", "0", "0"},
                    {},
                    {AskA, AskB, AskC},
                    block({"1x^4=0", NoSolution})});
    // D = 0 with t > 0: both pairs, X3 equal to X1 and X4 to X2.
    addBoth(cases, {"DoubleTGivesFourLines",
                    {},
                    {"1", "-2", "1"},
                    {},
                    {AskA, AskB, AskC},
                    block({"1x^4-2x^2+1=0", "Уравнение имеет четыре корня:",
                           "X1=-sqr((2+sqr(0))/(2))~-1.0000", "X2=sqr((2+sqr(0))/(2))~1.0000",
                           "X3=-sqr((2-sqr(0))/(2))~-1.0000", "X4=sqr((2-sqr(0))/(2))~1.0000"})});
    // D is 9-8=1, but t is -1 and -2, and neither has a real square root. The outcome matches a
    // negative discriminant in the text, but not in the boxes.
    addBoth(cases, {"NoPositiveTNoMessage",
                    {},
                    {"1", "3", "2"},
                    {},
                    {AskA, AskB, AskC},
                    block({"1x^4+3x^2+2=0", NoSolution})});
    // D is 0-4=-4. The message must come after the last coefficient box, since the boxes are
    // listed in order.
    addBoth(cases, {"NegativeDiscriminant",
                    {},
                    {"1", "0", "1"},
                    {},
                    {AskA, AskB, AskC, message(NegativeD)},
                    block({"1x^4+1=0", NoSolution})});
    // The values of t are about 2.618 and 0.382, whose square roots are 1.6180 and 0.6180. The
    // exact form keeps sqr(5), as 5 is no perfect square.
    addBoth(cases, {"IrrationalRoots",
                    {},
                    {"1", "-3", "1"},
                    {},
                    {AskA, AskB, AskC},
                    block({"1x^4-3x^2+1=0", "Уравнение имеет четыре корня:",
                           "X1=-sqr((3+sqr(5))/(2))~-1.6180", "X2=sqr((3+sqr(5))/(2))~1.6180",
                           "X3=-sqr((3-sqr(5))/(2))~-0.6180", "X4=sqr((3-sqr(5))/(2))~0.6180"})});
    // A takes three boxes (zero, Cancel, then 1), B three (Cancel, empty, then -5) and C two (x,
    // then 4). A refusal repeats the current prompt and keeps the coefficients already read.
    addBoth(cases, {"RefusedEntriesAskAgain",
                    {},
                    {"0", std::nullopt, "1", std::nullopt, "", "-5", "x", "4"},
                    {},
                    {AskA, AskA, AskA, AskB, AskB, AskB, AskC, AskC},
                    block(FourRootsLines)});
    // General form everywhere, also for fractions.
    cases.push_back(
        {"DecimalEntries",
         Separator::Point,
         {"0.5", "-2.5", "2"},
         {},
         {AskA, AskB, AskC},
         block({"0.5x^4-2.5x^2+2=0", "Уравнение имеет четыре корня:",
                "X1=-sqr((2.5+sqr(2.25))/(1))~-2.0000", "X2=sqr((2.5+sqr(2.25))/(1))~2.0000",
                "X3=-sqr((2.5-sqr(2.25))/(1))~-1.0000", "X4=sqr((2.5-sqr(2.25))/(1))~1.0000"})});
    // Here 0,9 reads as 0 and is refused for A, -5,9 reads as -5 and 4,2 as 4. The equation is
    // therefore that of FourRoots, with the decimal separators of the expected text changed to
    // commas.
    cases.push_back({"CommaEntriesReadTheirWholePart",
                     Separator::Comma,
                     {"0,9", "1", "-5,9", "4,2"},
                     {},
                     {AskA, AskA, AskB, AskC},
                     withSeparator(block(FourRootsLines), Separator::Comma)});
    // Extreme coefficients: without a discriminant, or with a t that overflows, only the
    // echo is written.
    addBoth(cases, {"DiscriminantOverflows",
                    {},
                    {"1", "1e200", "1"},
                    {},
                    {AskA, AskB, AskC},
                    block({"1x^4+1E+200x^2+1=0", ""})});
    // D is 1e20, so the first t is 2e10/2e-300=1e310, beyond the range of a double, and the second
    // is 0. No root line may appear, and neither may the no-solution line.
    addBoth(cases, {"TOverflows",
                    {},
                    {"1e-300", "-1e10", "0"},
                    {},
                    {AskA, AskB, AskC},
                    block({"1E-300x^4-10000000000x^2=0", ""})});
    return cases;
}

class BiquadraticEquationTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(BiquadraticEquationTest, ShowsEveryBoxAndAppendsTheBlock) {
    // The solver is passed as a function pointer, so the same runner also serves the quadratic
    // equation and inequality suites.
    runCase(&solveBiquadraticEquation, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Runs, BiquadraticEquationTest, ::testing::ValuesIn(biquadraticCases()),
                         caseName);

// Two line breaks precede the echo: one starts the new text even on an empty pane, the other is
// the empty line that opens a biquadratic block.
TEST(BiquadraticEquation, EmptyPaneShowsEmptyLinesBeforeEcho) {
    FakePrompts prompts;
    prompts.inputAnswers = {"1", "0", "0"};
    TextSink results;
    solveBiquadraticEquation(prompts, results, Regional::russian());
    EXPECT_EQ(results.content, QStringLiteral("\r\n\r\n1x^4=0\r\n") + NoSolution);
}

} // namespace
} // namespace korvel::algebra::testing

/*
 * Tests the quadratic inequality command, which reads three coefficients, asks for the sign with
 * up to four yes-or-no questions and writes a root block followed by a solution set. Reusable
 * answer scripts and box lists are combined so that a case states which sign is chosen and how
 * many questions that takes. Boxes, text and order are checked for selected inputs, and a separate
 * table test covers the final line for the four signs against six coefficient sets. In contrast to
 * the quadratic equation, X1 takes the minus sign before the root and X2 the plus sign.
 */
#include "algebra/quadratic_inequality.h"

#include "algebra_test_support.h"

namespace korvel::algebra::testing {
namespace {

const ExpectedBox AskA = input(QStringLiteral("Введите коэффицент A квадратного неравенства"));
const ExpectedBox AskB = input(QStringLiteral("Введите коэффицент B квадратного неравенства"));
const ExpectedBox AskC = input(QStringLiteral("Введите коэффицент C квадратного неравенства"));
const ExpectedBox IsGreater = question(QStringLiteral("Является ли знак '>' знаком неравенства?"));
const ExpectedBox IsGreaterOrEqual =
    question(QStringLiteral("Является ли знак '>=' знаком неравенства?"));
const ExpectedBox IsLess = question(QStringLiteral("Является ли знак '<' знаком неравенства?"));
const ExpectedBox IsLessOrEqual =
    question(QStringLiteral("Является ли знак '<=' знаком неравенства?"));

constexpr MsgResult Yes = MsgResult::Yes;
constexpr MsgResult No = MsgResult::No;
// The position of Yes selects the sign, since the questions come in the fixed order >, >=, <, <=.
// Each script must be paired with the box list of the same length, for example ChooseLess with
// UpToLess, which has three questions.
const std::vector<MsgResult> ChooseGreater{Yes};
const std::vector<MsgResult> ChooseGreaterOrEqual{No, Yes};
const std::vector<MsgResult> ChooseLess{No, No, Yes};
const std::vector<MsgResult> ChooseLessOrEqual{No, No, No, Yes};

// Gives a braced list a type. A bare braced list cannot be an operand of +, so boxes({...}) is
// needed wherever a case adds single boxes to a ready-made sequence.
std::vector<ExpectedBox> boxes(std::vector<ExpectedBox> list) {
    return list;
}
// The left operand is taken by value and extended, so the shared constants stay unchanged when
// cases build on them. Chained sums append from left to right, which is the order in which the
// boxes are expected.
std::vector<ExpectedBox> operator+(std::vector<ExpectedBox> a, const std::vector<ExpectedBox>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// These lists copy the boxes defined above, so they must stay below them; otherwise they would
// copy objects that are not yet initialized.
const std::vector<ExpectedBox> Coefficients{AskA, AskB, AskC};
const std::vector<ExpectedBox> UpToGreater{IsGreater};
const std::vector<ExpectedBox> UpToGreaterOrEqual{IsGreater, IsGreaterOrEqual};
const std::vector<ExpectedBox> UpToLess{IsGreater, IsGreaterOrEqual, IsLess};
// Also stands for one full round without a Yes: the four questions are the same whether the last
// answer is Yes or No.
const std::vector<ExpectedBox> UpToLessOrEqual{IsGreater, IsGreaterOrEqual, IsLess, IsLessOrEqual};

std::vector<SolverCase> inequalityCases() {
    std::vector<SolverCase> cases;
    // The worked examples.
    addBoth(cases,
            {"TwoRootsGreater",
             {},
             {"1", "-3", "2"},
             ChooseGreater,
             Coefficients + UpToGreater,
             lines({"1x^2-3x+2=0", "Уравнение имеет два корня:", "X1=(3-sqr(1.0))/(2)~1.0000",
                    "X2=(3+sqr(1.0))/(2)~2.0000", "", "1x^2-3x+2>0", "(-inf;x1)U(x2;+inf)"})});
    // The message comes after the sign questions, before anything is written.
    addBoth(cases, {"NegativeDiscriminantLessOrEqual",
                    {},
                    {"1", "0", "1"},
                    ChooseLessOrEqual,
                    Coefficients + UpToLessOrEqual + boxes({message(NegativeD)}),
                    lines({"1x^2+1=0", "Уравнение не имеет решения в действительных числах", "",
                           "1x^2+1<=0", "Пустое множество"})});
    // No to all four questions starts again with the first.
    addBoth(cases,
            {"FourthNoStartsAgain",
             {},
             {"1", "-3", "2"},
             {No, No, No, No, No, Yes},
             Coefficients + UpToLessOrEqual + UpToGreaterOrEqual,
             lines({"1x^2-3x+2=0", "Уравнение имеет два корня:", "X1=(3-sqr(1.0))/(2)~1.0000",
                    "X2=(3+sqr(1.0))/(2)~2.0000", "", "1x^2-3x+2>=0", "(-inf;x1]U[x2;+inf)"})});
    // Eight No answers use up two full rounds, and No, No, Yes then picks < in the third. That
    // makes 4+4+3=11 questions, and the coefficients are not asked again.
    addBoth(cases,
            {"FourthNoTwiceThenLess",
             {},
             {"1", "-3", "2"},
             {No, No, No, No, No, No, No, No, No, No, Yes},
             Coefficients + UpToLessOrEqual + UpToLessOrEqual + UpToLess,
             lines({"1x^2-3x+2=0", "Уравнение имеет два корня:", "X1=(3-sqr(1.0))/(2)~1.0000",
                    "X2=(3+sqr(1.0))/(2)~2.0000", "", "1x^2-3x+2<0", "(x1;x2)"})});
    // With A < 0, X1 is the greater root, and the sets still name x1 first.
    addBoth(cases,
            {"NegativeLeadingGreater",
             {},
             {"-1", "3", "-2"},
             ChooseGreater,
             Coefficients + UpToGreater,
             lines({"-1x^2+3x-2=0", "Уравнение имеет два корня:", "X1=(-3-sqr(1.0))/(-2)~2.0000",
                    "X2=(-3+sqr(1.0))/(-2)~1.0000", "", "-1x^2+3x-2>0", "(x1;x2)"})});
    // X1 is (-3-1)/(-2)=2 and X2 is (-3+1)/(-2)=1. A negative A turns the parabola downwards, so
    // <= selects the two outer rays, where a positive A would select the interval between the
    // roots.
    addBoth(cases,
            {"NegativeLeadingLessOrEqual",
             {},
             {"-1", "3", "-2"},
             ChooseLessOrEqual,
             Coefficients + UpToLessOrEqual,
             lines({"-1x^2+3x-2=0", "Уравнение имеет два корня:", "X1=(-3-sqr(1.0))/(-2)~2.0000",
                    "X2=(-3+sqr(1.0))/(-2)~1.0000", "", "-1x^2+3x-2<=0", "(-inf;x1]U[x2;+inf)"})});
    // A double root: the single point X1, or both open rays around it.
    addBoth(cases, {"DoubleRootLessOrEqual",
                    {},
                    {"1", "-2", "1"},
                    ChooseLessOrEqual,
                    Coefficients + UpToLessOrEqual,
                    lines({"1x^2-2x+1=0", "Уравнение имеет два совпавших корня :2/2~1.0000", "",
                           "1x^2-2x+1<=0", "X1"})});
    // The left side is -(x-1)^2, which reaches zero only at x=1, so >= leaves that single point.
    // The negative divisor stays visible in -2/-2.
    addBoth(cases, {"DoubleRootNegativeLeadingGreaterOrEqual",
                    {},
                    {"-1", "2", "-1"},
                    ChooseGreaterOrEqual,
                    Coefficients + UpToGreaterOrEqual,
                    lines({"-1x^2+2x-1=0", "Уравнение имеет два совпавших корня :-2/-2~1.0000", "",
                           "-1x^2+2x-1>=0", "X1"})});
    // The left side is (x-1)^2, positive everywhere except at 1. The set names x1 and x2 although
    // the root block has one double root; both stand for the same point.
    addBoth(cases, {"DoubleRootGreater",
                    {},
                    {"1", "-2", "1"},
                    ChooseGreater,
                    Coefficients + UpToGreater,
                    lines({"1x^2-2x+1=0", "Уравнение имеет два совпавших корня :2/2~1.0000", "",
                           "1x^2-2x+1>0", "(-inf;x1)U(x2;+inf)"})});
    // x^2+1 is positive for every real x, so the full set is expected even though the equation
    // part reports no real solution. The message still appears, after the second sign question.
    addBoth(cases, {"NegativeDiscriminantGreaterOrEqual",
                    {},
                    {"1", "0", "1"},
                    ChooseGreaterOrEqual,
                    Coefficients + UpToGreaterOrEqual + boxes({message(NegativeD)}),
                    lines({"1x^2+1=0", "Уравнение не имеет решения в действительных числах", "",
                           "1x^2+1>=0", "Все рациональные числа"})});
    // A needs three boxes (Cancel, zero, then 1), B two (empty, then -3) and C two (Cancel, then
    // 2). The sign question must not appear before C has been accepted.
    addBoth(cases,
            {"RefusedEntriesAskAgain",
             {},
             {std::nullopt, "0", "1", "", "-3", std::nullopt, "2"},
             ChooseGreater,
             boxes({AskA, AskA, AskA, AskB, AskB, AskC, AskC}) + UpToGreater,
             lines({"1x^2-3x+2=0", "Уравнение имеет два корня:", "X1=(3-sqr(1.0))/(2)~1.0000",
                    "X2=(3+sqr(1.0))/(2)~2.0000", "", "1x^2-3x+2>0", "(-inf;x1)U(x2;+inf)"})});
    // General form for -B, one decimal for D in both root lines.
    cases.push_back(
        {"DecimalEntries",
         Separator::Point,
         {"0.5", "-1.5", "1"},
         ChooseLess,
         Coefficients + UpToLess,
         lines({"0.5x^2-1.5x+1=0", "Уравнение имеет два корня:", "X1=(1.5-sqr(0.3))/(1)~1.0000",
                "X2=(1.5+sqr(0.3))/(1)~2.0000", "", "0.5x^2-1.5x+1<0", "(x1;x2)"})});
    // 0,5 reads as 0 and is refused for A, and -3,7 reads as -3, so the equation becomes
    // 1x^2-3x+2=0. The comma then appears in the discriminant and in the root values, while the
    // whole coefficients carry no separator.
    cases.push_back(
        {"CommaEntriesReadTheirWholePart",
         Separator::Comma,
         {"0,5", "1", "-3,7", "2"},
         ChooseLess,
         boxes({AskA, AskA, AskB, AskC}) + UpToLess,
         lines({"1x^2-3x+2=0", "Уравнение имеет два корня:", "X1=(3-sqr(1,0))/(2)~1,0000",
                "X2=(3+sqr(1,0))/(2)~2,0000", "", "1x^2-3x+2<0", "(x1;x2)"})});
    // Extreme coefficients: without a discriminant neither part gets its verdict; a root
    // that overflows leaves out its own line only.
    addBoth(cases, {"DiscriminantOverflows",
                    {},
                    {"1", "1e200", "1"},
                    ChooseGreater,
                    Coefficients + UpToGreater,
                    lines({"1x^2+1E+200x+1=0", "", "", "1x^2+1E+200x+1>0", ""})});
    // D is 1e20 and finite, so the set is still chosen from its sign. X1 would be
    // (-1e10-1e10)/2e-300=-1e310 and loses its line, yet the set goes on naming x1. X2 is 0 and
    // keeps its label.
    addBoth(cases, {"RootOverflows",
                    {},
                    {"1e-300", "1e10", "0"},
                    ChooseGreater,
                    Coefficients + UpToGreater,
                    lines({"1E-300x^2+10000000000x=0", "Уравнение имеет два корня:",
                           "X2=(-10000000000+sqr(100000000000000000000.0))/(2E-300)~0.0000", "",
                           "1E-300x^2+10000000000x>0", "(-inf;x1)U(x2;+inf)"})});
    return cases;
}

class QuadraticInequalityTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(QuadraticInequalityTest, ShowsEveryBoxAndAppendsTheBlock) {
    // Unlike the two equation suites, these cases also fill the message answers, which the sign
    // questions consume.
    runCase(&solveQuadraticInequality, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Runs, QuadraticInequalityTest, ::testing::ValuesIn(inequalityCases()),
                         caseName);

// Every cell of the solution-set table, through the whole command.
TEST(QuadraticInequality, SolutionSetForEverySignAndCase) {
    // Coefficients are kept as text because they are used as typed entries and also in the trace
    // message.
    struct Column {
        const char* a;
        const char* b;
        const char* c;
    };
    // A > 0 with D < 0, D = 0, D > 0, then A < 0 with D < 0, D = 0, D > 0.
    const Column columns[6] = {{"1", "0", "1"},   {"1", "-2", "1"},  {"1", "-3", "2"},
                               {"-1", "0", "-1"}, {"-1", "2", "-1"}, {"-1", "3", "-2"}};
    // The six results in a row follow the order of columns, so adding or moving a column means
    // changing all four rows. For example, the fifth entry of the >= row belongs to -1, 2, -1 and
    // is X1, the same point the table case for that inequality expects.
    const struct {
        std::vector<MsgResult> answers;
        const char* expected[6];
    } rows[4] = {
        {ChooseGreater,
         {"Все рациональные числа", "(-inf;x1)U(x2;+inf)", "(-inf;x1)U(x2;+inf)",
          "Пустое множество", "Пустое множество", "(x1;x2)"}},
        {ChooseGreaterOrEqual,
         {"Все рациональные числа", "Все рациональные числа", "(-inf;x1]U[x2;+inf)",
          "Пустое множество", "X1", "[x1;x2]"}},
        {ChooseLess,
         {"Пустое множество", "Пустое множество", "(x1;x2)", "Все рациональные числа",
          "(-inf;x1)U(x2;+inf)", "(-inf;x1)U(x2;+inf)"}},
        {ChooseLessOrEqual,
         {"Пустое множество", "X1", "[x1;x2]", "Все рациональные числа", "Все рациональные числа",
          "(-inf;x1]U[x2;+inf)"}},
    };
    for (const auto& row : rows) {
        // Four signs by six columns make 24 complete runs of the command.
        for (int i = 0; i < 6; ++i) {
            // Names the expected set and the coefficients on failure. Without it, a failed
            // comparison inside the loops would not show which cell it came from.
            SCOPED_TRACE(std::string(row.expected[i]) + " for " + columns[i].a + "," +
                         columns[i].b + "," + columns[i].c);
            // Prompts and results are new for each cell, so unused answers or earlier text cannot
            // carry over into the next one.
            FakePrompts prompts;
            prompts.inputAnswers = {columns[i].a, columns[i].b, columns[i].c};
            // Holds the sign answers only. The message shown for a negative discriminant needs no
            // scripted answer, so the first and fourth columns use the same script as the others.
            prompts.messageAnswers.assign(row.answers.begin(), row.answers.end());
            TextSink results;
            solveQuadraticInequality(prompts, results, Regional::russian());
            const QStringList written = results.content.split(QStringLiteral("\r\n"));
            // The solution set is the last line of the block, so comparing that one line leaves
            // the echo and root lines to the parameterized cases.
            EXPECT_EQ(written.back(), QString::fromUtf8(row.expected[i]));
        }
    }
}

// Checks just the start of the text: one line break before the echo and one after it, as with the
// plain quadratic equation. The Yes answer is still needed, because the sign is asked before
// anything is written.
TEST(QuadraticInequality, EmptyPaneBeginsWithEmptyLine) {
    FakePrompts prompts;
    prompts.inputAnswers = {"1", "-2", "1"};
    prompts.messageAnswers = {MsgResult::Yes};
    TextSink results;
    solveQuadraticInequality(prompts, results, Regional::english());
    EXPECT_TRUE(results.content.startsWith(QStringLiteral("\r\n1x^2-2x+1=0\r\n")));
}

} // namespace
} // namespace korvel::algebra::testing

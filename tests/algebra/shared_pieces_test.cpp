/*
 * Checks how a polynomial is written as text, how answer lines are built and appended to a results
 * pane, which computed numbers are dropped, and how a coefficient is read from an input box. The
 * text checks call the functions directly and compare strings, with a TextSink holding the pane's
 * content in memory. The coefficient test runs from a table: each row scripts its entries into
 * FakePrompts, and the boxes recorded there are then compared by expectBoxes. The separator is
 * passed in as a Regional, so both conventions are tested in one process.
 */
#include "algebra/answer_block.h"
#include "algebra/ask_coefficient.h"
#include "algebra/polynomial_text.h"

#include "algebra_test_support.h"

#include <limits>

namespace korvel::algebra::testing {
namespace {

TEST(PolynomialText, SignsAndMissingTerms) {
    const Regional point = Regional::english();
    const Regional comma = Regional::russian();
    const QString sq = QStringLiteral("x^2");
    const QString x = QStringLiteral("x");
    EXPECT_EQ(polynomialText(2, -3, 0, sq, x, point), QStringLiteral("2x^2-3x"));
    // A zero term vanishes together with its sign, but a coefficient of 1 is still written, so 1,
    // 0, -4 gives 1x^2-4 and not x^2-4.
    EXPECT_EQ(polynomialText(1, 0, -4, sq, x, point), QStringLiteral("1x^2-4"));
    EXPECT_EQ(polynomialText(-1, 1, 0, QStringLiteral("x^4"), sq, point),
              QStringLiteral("-1x^4+1x^2"));
    EXPECT_EQ(polynomialText(1, 0, 0, sq, x, point), QStringLiteral("1x^2"));
    EXPECT_EQ(polynomialText(0.5, -1.5, 2.25, sq, x, point), QStringLiteral("0.5x^2-1.5x+2.25"));
    EXPECT_EQ(polynomialText(0.5, -1.5, 2.25, sq, x, comma), QStringLiteral("0,5x^2-1,5x+2,25"));
    // The separator also applies inside an exponent form: -1.5e20 becomes -1,5E+20.
    EXPECT_EQ(polynomialText(1e20, 1e-5, -1.5e20, sq, x, comma),
              QStringLiteral("1E+20x^2+1E-05x-1,5E+20"));
}

TEST(AppendToResults, LineBreakBeforeEveryBlock) {
    TextSink results;
    appendToResults(results, QStringLiteral("a"));
    appendToResults(results, QStringLiteral("b\r\nc"));
    // The break comes first even in an empty pane, so the content begins with CR LF; the break
    // inside "b\r\nc" stays as it is.
    EXPECT_EQ(results.content, QStringLiteral("\r\na\r\nb\r\nc"));
}

TEST(Computed, OverflowAndInvalidResultsAreSkipped) {
    EXPECT_FALSE(computed(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(computed(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(computed(std::numeric_limits<double>::quiet_NaN()));
    // -0.0 compares equal to 0.0, so only the sign bit shows that a negative zero came back as a
    // plain one.
    EXPECT_FALSE(std::signbit(*computed(-0.0)));
    EXPECT_EQ(*computed(-2.5), -2.5);
}

TEST(AnswerLine, MissingNumberSpoilsTheLine) {
    const Regional point = Regional::english();
    AnswerLine whole(point);
    whole.text(QStringLiteral("X="))
        .number(1.5)
        .text(QStringLiteral("~"))
        .pattern(2.0, QStringLiteral("###0.0000"));
    EXPECT_EQ(whole.line(), QStringLiteral("X=1.5~2.0000"));
    AnswerLine spoilt(point);
    // One missing number makes the whole line nullopt, even though text is added before and after
    // it.
    spoilt.text(QStringLiteral("X=")).number(std::nullopt).text(QStringLiteral("~"));
    EXPECT_EQ(spoilt.line(), std::nullopt);
}

// In each row boxes equals the number of entries, refused ones included, and value is what the
// last entry yields.
struct CoefficientCase {
    const char* name;
    Separator separator;
    ZeroPolicy zero;
    std::vector<std::optional<QString>> entries;
    int boxes;
    double value;
};

class AskCoefficientTest : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(AskCoefficientTest, AsksUntilAcceptedAndReadsLocaleIndependently) {
    const CoefficientCase& c = GetParam();
    FakePrompts prompts;
    prompts.inputAnswers.assign(c.entries.begin(), c.entries.end());
    const QString prompt = QStringLiteral("Введите коэффицент A квадратного уравнения");
    EXPECT_EQ(askCoefficient(prompts, prompt, c.zero, regionalFor(c.separator)), c.value);
    expectBoxes(prompts,
                std::vector<ExpectedBox>(static_cast<std::size_t>(c.boxes), input(prompt)));
}

// Under the comma "1,5" is read as 1 and "0,5" as 0, so with zero refused the entries "0,5", "0"
// and "-0" are each asked again before 3 is taken.
INSTANTIATE_TEST_SUITE_P(
    Entries, AskCoefficientTest,
    ::testing::Values(
        CoefficientCase{
            "CommaReadsWholePart", Separator::Comma, ZeroPolicy::Allowed, {"1,5"}, 1, 1},
        CoefficientCase{
            "PointIsNoNumberUnderComma", Separator::Comma, ZeroPolicy::Allowed, {"1.5", "2"}, 2, 2},
        CoefficientCase{
            "PointReadsFraction", Separator::Point, ZeroPolicy::Allowed, {"1.5"}, 1, 1.5},
        CoefficientCase{"ZeroCommaFiveIsZero",
                        Separator::Comma,
                        ZeroPolicy::Refused,
                        {"0,5", "0", "-0", "3"},
                        4,
                        3},
        CoefficientCase{"ZeroAllowed", Separator::Comma, ZeroPolicy::Allowed, {"0"}, 1, 0},
        CoefficientCase{"CancelEmptyAndTextAskAgain",
                        Separator::Point,
                        ZeroPolicy::Allowed,
                        {std::nullopt, "", "x1", "-7"},
                        4,
                        -7},
        CoefficientCase{"BlanksAroundAndExponent",
                        Separator::Point,
                        ZeroPolicy::Allowed,
                        {" -2.5e3 "},
                        1,
                        -2500},
        CoefficientCase{
            "OverflowIsNoNumber", Separator::Point, ZeroPolicy::Allowed, {"1e400", "5"}, 2, 5}),
    [](const ::testing::TestParamInfo<CoefficientCase>& info) {
        // GoogleTest allows only letters, digits and underscores here, and each name must be
        // unique within the suite.
        return std::string(info.param.name);
    });

} // namespace
} // namespace korvel::algebra::testing

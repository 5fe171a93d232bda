// The whole evaluation with the real expression engine.
#include "calc/constants_file.h"
#include "calc/evaluation.h"
#include "pane_after.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace korvel {
namespace {

// Runs a pane text through the evaluator with a real engine. Each test gets a new folder, so it
// starts without constants and sees those it appends itself.
class EvaluationTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    engine::Engine engine{0};
    // A new Evaluator is made for each run while the engine is kept for the whole test, so what a
    // run leaves behind in the engine would show up in the next one.
    EvaluationOutcome run(const QString& pane, bool degrees,
                          const Regional& r = Regional::russian()) {
        return Evaluator(engine, dir.path(), r).evaluate(pane, degrees);
    }
};

// Each text is evaluated under both regional settings, and only the decimal sign of the result may
// differ; the typed text comes back as it was, so "2,5*2" works with a decimal point too. An old
// answer is cut at the first "=": "12=5+7" evaluates 12, not 5+7. Degrees apply to the lower-case
// sin but not to SIN, where 30 is taken as radians and gives -0,988. Fifteen nines are still
// written in full, while one more switches to 1*10^15.
TEST_F(EvaluationTest, MainPaneBeforeAndAfter) {
    const struct {
        bool degrees;
        const char* before;
        const char* comma;
        const char* point;
    } cases[] = {
        {false, "2+3", "2+3=5,0", "2+3=5.0"},
        {false, "2+3=5,0", "2+3=5,0", "2+3=5.0"},
        {false, "12=5+7", "12=12,0", "12=12.0"},
        {true, "sin(30)", "sin(30)=0,5", "sin(30)=0.5"},
        {true, "tg(45)", "tg(45)=1,0", "tg(45)=1.0"},
        {false, "(5)!", "(5)!=120,0", "(5)!=120.0"},
        {false, "2,5*2", "2,5*2=5,0", "2,5*2=5.0"},
        {false, "999999999999999+1", "999999999999999+1=1*10^15", "999999999999999+1=1*10^15"},
        {false, "999999999999999", "999999999999999=999999999999999,0",
         "999999999999999=999999999999999.0"},
        {true, "2+3*sin(30)", "2+3*sin(30)=3,5", "2+3*sin(30)=3.5"},
        {true, "SIN(30)", "SIN(30)=-0,988", "SIN(30)=-0.988"},
        {false, "1/3", "1/3=0,3333", "1/3=0.3333"},
        {false, "7\\2+7 mod 4", "7\\2+7 mod 4=6,0", "7\\2+7 mod 4=6.0"},
        {false, "sqr(16)^2", "sqr(16)^2=16,0", "sqr(16)^2=16.0"},
        {false, "1E+20", "1E+20=1*10^20", "1E+20=1*10^20"},
        {false, "1234500000000000000", "1234500000000000000=12345*10^14",
         "1234500000000000000=12345*10^14"},
        {false, "1203000000000000000", "1203000000000000000=120,3*10^16",
         "1203000000000000000=120.3*10^16"},
        {false, "-2,5", "-2,5=-2,5", "-2,5=-2.5"},
    };
    for (const auto& c : cases) {
        const auto comma = run(QString::fromUtf8(c.before), c.degrees);
        EXPECT_TRUE(comma.ok) << c.before << ": " << comma.failureDescription.toStdString();
        // Compares the whole pane, the kept expression together with its answer, not the answer
        // alone.
        EXPECT_EQ(paneAfter(comma), QString::fromUtf8(c.comma)) << c.before;
        const auto point = run(QString::fromUtf8(c.before), c.degrees, Regional::english());
        EXPECT_EQ(paneAfter(point), QString::fromUtf8(c.point)) << c.before;
    }
}

// A failed evaluation still drops the old answer: "1/0=3" leaves "1/0" in the pane, with nothing
// put after it. The factorial of 171 is an overflow and not a factorial error, because 170 is the
// largest whole number whose factorial fits in a double.
TEST_F(EvaluationTest, FailuresKeepTheCutPane) {
    const struct {
        const char* before;
        int number;
        const char* description;
        const char* pane;
    } cases[] = {
        {"(0)!", -1, "Factorial error", "(0)!"},     {"5!=120,0", -1, "Factorial error", "5!"},
        {"(2,5)!", -1, "Factorial error", "(2,5)!"}, {"(171)!", 6, "Overflow", "(171)!"},
        {"1/0=3", 11, "Division by zero", "1/0"},
    };
    for (const auto& c : cases) {
        const auto o = run(QString::fromUtf8(c.before), false);
        EXPECT_FALSE(o.ok) << c.before;
        EXPECT_EQ(o.failureNumber, c.number) << c.before;
        EXPECT_EQ(o.failureDescription, QString::fromUtf8(c.description)) << c.before;
        EXPECT_EQ(paneAfter(o), QString::fromUtf8(c.pane));
        EXPECT_TRUE(o.answer.isEmpty());
    }
    // A syntax error comes back with the engine's own number.
    const auto bad = run(QStringLiteral("2+"), false);
    // The number and text belong to the engine, so the test asks only that both are there.
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.failureNumber, 0);
    EXPECT_FALSE(bad.failureDescription.isEmpty());
}

// Answers that would have shown an infinity, or thrown out of the command.
TEST_F(EvaluationTest, AnswersPastTheDoubleRangeFailWithOverflow) {
    // A 1 followed by 309 zeros is 1e309, just past the largest double, about 1.8e308.
    const QString zeros = QString(309, QLatin1Char('0'));
    // The & operator joins texts, so the 5 in "1e300&5" lands behind the exponent, which becomes
    // 3005, and the result no longer fits in a double.
    const struct {
        QString pane;
        bool commaOnly; // a number (or a large-number answer) only with a decimal comma
    } cases[] = {
        {QStringLiteral("1e300&5"), false},
        {QStringLiteral("-1e300&5"), false},
        {QStringLiteral("\"1e400\""), false},
        // Chr(44): a comma the decimal-point step does not turn.
        {QStringLiteral("\"1") + zeros + QStringLiteral("\" & Chr(44) & \"0\""), true},
        // A text answer ending in ",0": its power of ten is past the double range.
        {QStringLiteral("\"1000000000000000x") + zeros + QStringLiteral("\" & Chr(44) & \"0\""),
         true},
    };
    for (const auto& [pane, commaOnly] : cases) {
        for (const Regional& r : {Regional::russian(), Regional::english()}) {
            // With a decimal point the comma from Chr(44) does not make the text a number, so the
            // overflow expected here does not apply.
            if (commaOnly && r.decimal != QLatin1Char(','))
                continue;
            const auto o = run(pane, false, r);
            EXPECT_FALSE(o.ok) << pane.left(40).toStdString();
            EXPECT_EQ(o.failureNumber, 6) << pane.left(40).toStdString();
            // These panes hold no "=", so the text has to come back whole.
            EXPECT_EQ(paneAfter(o), pane);
        }
    }
}

// The constant is stored as "pi" and used as "PI": 2*3.1415926 is 6.2831852, shown with four
// decimals as 6,2832. The answer field holds that number without the expression.
TEST_F(EvaluationTest, ConstantsInAnyCase) {
    ConstantsFile file(dir.path());
    file.append({QStringLiteral("pi"), 3.1415926, QStringLiteral("число пи")});
    auto o = run(QStringLiteral("2*PI"), false);
    EXPECT_EQ(paneAfter(o), QStringLiteral("2*PI=6,2832"));
    EXPECT_EQ(o.answer, QStringLiteral("6,2832"));
    EXPECT_EQ(o.constantCount, 1);
    o = run(QStringLiteral("2*PI"), false, Regional::english());
    EXPECT_EQ(paneAfter(o), QStringLiteral("2*PI=6.2832"));
    // "s" also replaces the s of sin: the engine then sees 2in(1).
    file.append({QStringLiteral("s"), 2, {}});
    o = run(QStringLiteral("sin(1)"), false);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(paneAfter(o), QStringLiteral("sin(1)"));
    // The count is that of the constants in the file, "pi" included although this expression does
    // not use it, and it is set even when the evaluation fails.
    EXPECT_EQ(o.constantCount, 2);
}

// An empty pane is no error: it counts as zero and gives "=0,0".
TEST_F(EvaluationTest, EmptyPaneAndRepeatedEvaluation) {
    const auto empty = run(QString(), false);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(paneAfter(empty), QStringLiteral("=0,0"));
    auto o = run(QStringLiteral("2^10"), false);
    // Feeds the finished pane "2^10=1024,0" back in. The old answer is cut off before evaluating,
    // so a repeated run gives the same pane instead of growing it.
    o = run(paneAfter(o), false);
    EXPECT_EQ(paneAfter(o), QStringLiteral("2^10=1024,0"));
}

} // namespace
} // namespace korvel

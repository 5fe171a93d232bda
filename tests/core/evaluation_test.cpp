// The pipeline with a scripted engine: what reaches the engine and what the pane shows.
#include "adversarial_constants.h"
#include "calc/constants_file.h"
#include "calc/evaluation.h"
#include "core_files.h"
#include "pane_after.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace korvel {
namespace {

using engine::EvalResult;
using engine::Value;

// Stands in for the expression engine: it keeps each text it is handed, in call order, and returns
// whatever `next` holds without working anything out. A test's expression and the answer it
// expects therefore need not agree.
class ScriptedEngine {
public:
    std::vector<QString> seen;
    EvalResult next{true, Value::dbl(0), {}};
    // The callable holds `this`, so it must not outlive the engine. It reads `next` at the time of
    // the call, so a new answer also counts for a callable made earlier.
    EngineCall call() {
        return [this](std::u16string_view e) {
            seen.push_back(QString::fromStdU16String(std::u16string(e)));
            return next;
        };
    }
};

class PipelineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts in an empty folder: no
    // constants file is there until the test or the pipeline writes one.
    QTemporaryDir dir;
    ScriptedEngine engine;
    EvaluationOutcome run(const QString& pane, bool degrees = false,
                          const Regional& regional = Regional::russian()) {
        return evaluateText(engine.call(), dir.path(), regional, pane, degrees);
    }
    void answerWith(Value v) { engine.next = {true, std::move(v), {}}; }
};

TEST_F(PipelineTest, RewrittenExpressionReachesTheEngine) {
    ConstantsFile(dir.path()).append({QStringLiteral("pi"), 3.1415926, {}});
    // The pane is cut at the first "=", decimal commas become points, and with degrees on a trig
    // argument is wrapped: "tg(45)" turns into "tan((45)/180*3.1415926)". Constant names match in
    // any case, so "PI" finds "pi", but trig names do not: "SIN(30)" passes unchanged.
    const struct {
        const char* pane;
        bool degrees;
        const char* expression;
    } cases[] = {
        {"2+3*sin(30)", true, "2+3*sin((30)/180*3.1415926)"},
        {"2+3=5,0", false, "2+3"},
        {"tg(45)", true, "tan((45)/180*3.1415926)"},
        {"SIN(30)", true, "SIN(30)"},
        {"(5)!", false, "(1*2*3*4*5)"},
        {"2,5*2", false, "2.5*2"},
        {"2*PI", false, "2*3.1415926"},
        {"sin(pi)", true, "sin((3.1415926)/180*3.1415926)"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        engine.seen.clear();
        const auto o = run(QString::fromUtf8(c.pane), c.degrees);
        EXPECT_TRUE(o.ok) << c.pane;
        ASSERT_EQ(engine.seen.size(), 1u) << c.pane;
        EXPECT_EQ(engine.seen[0], QString::fromUtf8(c.expression)) << c.pane;
        // The count is of the constants in the file, not of substitutions: it is 1 for "2+3" too.
        EXPECT_EQ(o.constantCount, 1);
    }
}

TEST_F(PipelineTest, AnswersAndLargeNumbers) {
    // Fractions are rounded to four places. From 1e15 up a positive value turns into digits times
    // a power of ten: 1.2345e18 is 12345 times 10^14. -1e15 stays written out, and
    // 123456789012345.67 is rounded to 15 significant digits, ending in 346.
    const struct {
        double value;
        const char* comma;
        const char* point;
    } cases[] = {
        {5, "5,0", "5.0"},
        {3.5, "3,5", "3.5"},
        {1.0 / 3, "0,3333", "0.3333"},
        {6.2831852, "6,2832", "6.2832"},
        {1e15, "1*10^15", "1*10^15"},
        {1.2345e18, "12345*10^14", "12345*10^14"},
        {1.203e18, "120,3*10^16", "120.3*10^16"},
        {999999999999999, "999999999999999,0", "999999999999999.0"},
        {1e20, "1*10^20", "1*10^20"},
        {1000000000000000.5, "1*10^15", "1*10^15"},
        {-1e15, "-1000000000000000,0", "-1000000000000000.0"},
        {123456789012345.67, "123456789012346,0", "123456789012346.0"},
        {1e15 + 0.25, "1*10^15", "1*10^15"}, // 15 significant digits, then zeros
    };
    for (const auto& c : cases) {
        answerWith(Value::dbl(c.value));
        const auto comma = run(QStringLiteral("x=old"));
        EXPECT_EQ(paneAfter(comma), QStringLiteral("x=") + QString::fromUtf8(c.comma)) << c.value;
        EXPECT_EQ(comma.answer, QString::fromUtf8(c.comma));
        const auto point = run(QStringLiteral("x"), false, Regional::english());
        EXPECT_EQ(point.answer, QString::fromUtf8(c.point)) << c.value;
    }
}

// The outcome's parts, which the callers write one after the other: the
// expression is the text before the first "=", the very text when it has none
// (a long pane is not copied), and the answer comes without the "=".
TEST_F(PipelineTest, TheOutcomeIsTheExpressionAndTheAnswer) {
    answerWith(Value::dbl(5));
    const QString plain = QString(100000, QLatin1Char('1'));
    auto o = run(plain);
    EXPECT_TRUE(o.ok);
    // Compares buffer addresses, not text: a copy would hold equal characters and pass a text
    // comparison. QString shares its buffer until one side is modified, and constData() does not
    // detach it.
    EXPECT_EQ(o.expression.constData(), plain.constData());
    EXPECT_EQ(o.answer, QStringLiteral("5,0"));
    o = run(QStringLiteral("2+3=5,0=x"));
    EXPECT_EQ(o.expression, QStringLiteral("2+3"));
    EXPECT_EQ(o.answer, QStringLiteral("5,0"));
    engine.next = {false, {}, {11, u"Division by zero"}};
    o = run(QStringLiteral("1/0=2"));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.expression, QStringLiteral("1/0"));
    EXPECT_TRUE(o.answer.isEmpty());
}

TEST_F(PipelineTest, ValuesThatAreNotNumbers) {
    // True is -1, and currency is a whole number of ten-thousandths, so 12345678 reads 1234,5678.
    // A string of digits takes the large-number form as a number does. An empty string gives an
    // empty answer, unlike the empty value, which gives 0,0.
    const struct {
        Value value;
        const char* answer;
    } cases[] = {
        {Value::empty(), "0,0"},
        {Value::boolean(true), "-1,0"},
        {Value::boolean(false), "0,0"},
        {Value::string(u"2,5"), "2,5"},
        {Value::string(u"abc"), "abc"},
        {Value::string(u""), ""},
        {Value::string(u"1000000000000000"), "1*10^15"},
        {Value::integer(-7), "-7,0"},
        {Value::longValue(100000), "100000,0"},
        {Value::byte(255), "255,0"},
        {Value::currency(12345678), "1234,5678"},
        {Value::currency(-9223372036854775807LL), "-922337203685477,5807"},
        {Value::single(0.5f), "0,5"},
    };
    for (const auto& c : cases) {
        answerWith(c.value);
        const auto o = run(QStringLiteral("v"));
        EXPECT_TRUE(o.ok);
        EXPECT_EQ(o.answer, QString::fromUtf8(c.answer)) << c.answer;
    }
    // The engine reports success here; it is the pipeline that turns a Null value into failure 94.
    answerWith(Value::null());
    const auto o = run(QStringLiteral("null=1"));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.failureNumber, 94);
    EXPECT_EQ(o.failureDescription, QStringLiteral("Invalid use of Null"));
    EXPECT_EQ(paneAfter(o), QStringLiteral("null"));
    EXPECT_TRUE(o.answer.isEmpty());
}

TEST_F(PipelineTest, FailuresLeaveTheCutPane) {
    // Only a whole number from 1 to 999 in parentheses is expanded, and a "!" left over is the
    // failure. In "((3)!)!" the inner part becomes (1*2*3), which leaves "((1*2*3))!", and that no
    // longer holds a plain number.
    for (const char* pane : {"(0)!=1", "5!", "(2,5)!", "((3)!)!"}) {
        engine.seen.clear();
        const auto o = run(QString::fromUtf8(pane));
        EXPECT_FALSE(o.ok) << pane;
        EXPECT_EQ(o.failureNumber, -1);
        EXPECT_EQ(o.failureDescription, QStringLiteral("Factorial error"));
        EXPECT_EQ(paneAfter(o), QString::fromUtf8(pane).section(QLatin1Char('='), 0, 0));
        EXPECT_TRUE(engine.seen.empty());
    }
    engine.next = {false, {}, {11, u"Division by zero"}};
    auto o = run(QStringLiteral("1/0=5"));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.failureNumber, 11);
    EXPECT_EQ(o.failureDescription, QStringLiteral("Division by zero"));
    EXPECT_EQ(paneAfter(o), QStringLiteral("1/0"));
    engine.next = {false, {}, {-2147467259, u"Unspecified error"}};
    o = run(QStringLiteral("x"));
    EXPECT_EQ(o.failureNumber, -2147467259);
}

TEST_F(PipelineTest, ConstantsFileProblemsFailThePipeline) {
    // The header holds the record count as a double. NaN is no count, so reading the file fails
    // with 6 before the engine is asked.
    testing::writeBytes(dir.filePath(QStringLiteral("constants.calc")),
                        testing::headerRecord(std::numeric_limits<double>::quiet_NaN()));
    const auto o = run(QStringLiteral("2+3=5,0"));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.failureNumber, 6);
    EXPECT_EQ(paneAfter(o), QStringLiteral("2+3"));
    EXPECT_TRUE(engine.seen.empty());
    // A missing folder is a failure, while a missing constants file in an existing folder is
    // simply created.
    const auto missing = evaluateText(engine.call(), dir.filePath(QStringLiteral("nope")),
                                      Regional::russian(), QStringLiteral("1"), false);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.failureNumber, 76);
}

TEST_F(PipelineTest, AdversarialConstantsFileFailsWithOutOfStringSpace) {
    {
        // The enclosing block closes the file before the run, which writes out what QFile still
        // buffers.
        QFile file(dir.filePath(ConstantsFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::vector<Constant> constants = testing::adversarialConstants(2);
        file.write(testing::headerRecord(static_cast<double>(constants.size())));
        for (const Constant& c : constants)
            file.write(encodeConstant(c));
    }
    const auto o = run(QStringLiteral("2+3*4=14,0"));
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.failureNumber, 14);
    EXPECT_EQ(o.failureDescription, QStringLiteral("Out of string space"));
    EXPECT_EQ(paneAfter(o), QStringLiteral("2+3*4"));
    EXPECT_TRUE(engine.seen.empty());
}

TEST_F(PipelineTest, EmptyPaneCreatesTheConstantsFile) {
    answerWith(Value::empty());
    // Even an empty expression is sent to the engine, and the evaluation creates the missing
    // constants file with no constants in it.
    const auto o = run(QString());
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(paneAfter(o), QStringLiteral("=0,0"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("constants.calc"))));
    EXPECT_EQ(o.constantCount, 0);
}

} // namespace
} // namespace korvel

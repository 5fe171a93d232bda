// Every error the engine reports, with number and description.
#include "eval_support.h"

namespace korvel::engine::testing {
namespace {

// The description is compared as whole text, so a quoted name must come back spelled as in the
// expression.
struct ErrorRow {
    const char* expression;
    std::int32_t number;
    const char* description;
};

TEST(Errors, NumbersAndDescriptions) {
    // Where the parser stops decides the syntax error. A missing operand gives 1002, as in "1+". A
    // complete operand inside an open bracket that is followed by anything but ")" gives 1006, as
    // in "(1 2)". The same leftover outside brackets gives 1025, as in "1 2". Among the run-time
    // rows, 0/0 is an overflow while 1/0 is a division by zero.
    const ErrorRow rows[] = {
        {"1+", 1002, "Syntax error"},
        {"*2", 1002, "Syntax error"},
        {"()", 1002, "Syntax error"},
        {"Mid(\"abc\",,1)", 1002, "Syntax error"},
        {"Left(\"abc\",1,)", 1002, "Syntax error"},
        {"(1", 1006, "Expected ')'"},
        {"((1)", 1006, "Expected ')'"},
        {"(1 2)", 1006, "Expected ')'"},
        {"(1, 2)", 1006, "Expected ')'"},
        {"sin(30", 1006, "Expected ')'"},
        {"1 2", 1025, "Expected end of statement"},
        {"1)", 1025, "Expected end of statement"},
        {"1, 2", 1025, "Expected end of statement"},
        {"sin(3/180*3.1415926)0", 1025, "Expected end of statement"},
        {"2sin(1)", 1025, "Expected end of statement"},
        {"$", 1032, "Invalid character"},
        {"1 # 2", 1032, "Invalid character"},
        {"\"abc", 1033, "Unterminated string constant"},
        {"Sqr(-1)", 5, "Invalid procedure call or argument"},
        {"1e308*10", 6, "Overflow"},
        {"0/0", 6, "Overflow"},
        {"1/0", 11, "Division by zero"},
        {"1\\0", 11, "Division by zero"},
        {"5 Mod 0", 11, "Division by zero"},
        {"5 Mod Empty", 11, "Division by zero"},
        {"1/Empty", 11, "Division by zero"},
        {"\"abc\" * 2", 13, "Type mismatch"},
        {"Sgn(Null)", 94, "Invalid use of Null"},
        {"Sin()", 450, "Wrong number of arguments or invalid property assignment"},
        {"Sin(1, 2)", 450, "Wrong number of arguments or invalid property assignment"},
        {"Sin", 450, "Wrong number of arguments or invalid property assignment"},
        {"foo", 500, "Variable is undefined: 'foo'"},
        {"Pi * 2", 500, "Variable is undefined: 'Pi'"},
        {"Format(1)", 500, "Variable is undefined: 'Format'"},
        {"CreateObject(\"WScript.Shell\")", 500, "Variable is undefined: 'CreateObject'"},
        {"Nothing", 424, "Object required: 'Nothing'"},
        {"1 Is 1", 424, "Object required"},
    };
    for (const ErrorRow& row : rows) {
        // A new engine for each row keeps one failure from influencing the next; reuse after an
        // error has its own test below.
        Engine e(0);
        const EvalResult r = e.eval(fromUtf8(row.expression));
        EXPECT_FALSE(r.ok) << row.expression;
        EXPECT_EQ(r.error.number, row.number) << row.expression;
        EXPECT_EQ(toUtf8(r.error.description), row.description) << row.expression;
    }
}

// Each row starts with a run-time fault that would report 11, 500 or 5 if evaluation began before
// the whole text had been parsed.
TEST(Errors, SyntaxErrorsOutrankRunTimeErrors) {
    // The text is compiled before it runs, wherever the syntax error stands.
    expectRows({
        {"1/0 + )", "error 1002"},
        {"foo + (1", "error 1006"},
        {"Sqr(-1) 2", "error 1025"},
        {"1/0 + \"abc", "error 1033"},
    });
}

// The first two rows hold the same two faults in swapped order, which shows that the left operand
// is evaluated first. An undefined name also fails only when its turn comes, so it wins here
// because it stands on the left.
TEST(Errors, FirstRunTimeErrorInEvaluationOrderWins) {
    expectRows({
        {"1/0 + Sqr(-1)", "error 11"},
        {"Sqr(-1) + 1/0", "error 5"},
        {"foo(1/0)", "error 11"}, // arguments are evaluated before the call
        {"undefinedName + 1/0", "error 500"},
    });
}

// The engine is shared on purpose: a run-time error and then a syntax error must leave no state
// behind that spoils the last expression.
TEST(Errors, EngineStaysUsableAfterAnError) {
    Engine e(0);
    EXPECT_EQ(outcome(e, "1/0"), "error 11");
    EXPECT_EQ(outcome(e, "(1"), "error 1006");
    EXPECT_EQ(outcome(e, "1+1"), "2|Integer");
}

} // namespace
} // namespace korvel::engine::testing

// Whatever escapes a command is reported as the command's failure; the window and
// its panes live on.
#include "services/command_guard.h"
#include "services/failure.h"
#include "window_fixture.h"

#include <stdexcept>

namespace korvel::testing {
namespace {

struct RecordingReporter : FailureReporter {
    int number = 0;
    QString description;
    QString procedure;
    bool throws = false;
    void writeerror(int n, const QString& d, const QString& p) override {
        if (throws)
            throw std::runtime_error("no box");
        number = n;
        description = d;
        procedure = p;
    }
};

TEST(RunGuarded, TurnsEveryEscapeIntoAReport) {
    const struct {
        std::function<void()> command;
        int number;
        const char* description;
    } cases[] = {
        {[] { throw Failure(53, QStringLiteral("File not found")); }, 53, "File not found"},
        {[] { throw std::bad_alloc(); }, 7, "Out of memory"},
        {[] { throw std::out_of_range("stod"); }, 51, "Internal error"},
        {[] { throw 42; }, 51, "Internal error"},
    };
    for (const auto& c : cases) {
        RecordingReporter reporter;
        runGuarded(
            c.command, [&]() -> FailureReporter& { return reporter; },
            QStringLiteral("Command1_click"));
        EXPECT_EQ(reporter.number, c.number);
        EXPECT_EQ(reporter.description, QString::fromUtf8(c.description));
        EXPECT_EQ(reporter.procedure, QStringLiteral("Command1_click"));
    }
    // A report that fails itself is swallowed too.
    RecordingReporter failing;
    failing.throws = true;
    runGuarded([] { throw std::runtime_error("x"); }, [&]() -> FailureReporter& { return failing; },
               QStringLiteral("x"));
    // The reporter is not even asked for when nothing failed.
    bool asked = false;
    RecordingReporter unused;
    runGuarded([] {},
               [&]() -> FailureReporter& {
                   asked = true;
                   return unused;
               },
               QStringLiteral("x"));
    EXPECT_FALSE(asked);
}

class CommandGuard : public WindowTest {};

TEST_F(CommandGuard, AnExceptionInsideAMenuCommandIsLoggedAndThePanesStay) {
    MainWindow& w = mainWindow();
    mainPane(w)->setPlainText(QStringLiteral("2+3"));
    const QString results = resultsPane(w)->toPlainText();
    // No scripted answer: the fake input box throws a plain std::exception, as an
    // unforeseen fault deep inside a command would.
    trigger("mnuaddconst");
    const auto boxes = fake.prompts.messages();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, QStringLiteral("Error: 51\r\nInternal error"));
    EXPECT_TRUE(fileBytes(QStringLiteral("error.txt"))
                    .contains("  mnuaddconst_click  00051 . Internal error\r\n"));
    EXPECT_EQ(mainPane(w)->toPlainText(), QStringLiteral("2+3"));
    EXPECT_EQ(resultsPane(w)->toPlainText(), results);
    // The window goes on working.
    trigger("mnueval");
    EXPECT_EQ(mainPane(w)->toPlainText(), QStringLiteral("2+3=5,0"));
}

} // namespace
} // namespace korvel::testing

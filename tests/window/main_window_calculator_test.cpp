// "Вычислить" and its neighbours, driven through the menu items.
#include "window_fixture.h"

#include "calc/constants_file.h"
#include "services/qt/pane_text.h"

#include <QTextBlock>

namespace korvel::testing {
namespace {

// One run of the command: the text put into the main pane and the whole text expected there
// afterwards, both in UTF-8. When degrees is false no angle command is given.
struct EvalRow {
    bool degrees;
    const char* before;
    const char* after;
};

// Shared by the table-driven test and, through the alias Evaluation, by the plain tests below.
// Those must not call GetParam, which has a value only inside a parameterized test.
class Evaluate : public WindowTest, public ::testing::WithParamInterface<EvalRow> {
protected:
    // Replaces the whole pane before the command runs, so nothing from an earlier evaluation
    // remains. The window must have been created with mainWindow() first.
    void evaluate(const QString& text) {
        form->setMainText(text);
        trigger("mnueval");
    }
    // Picks out the critical boxes, so questions and notices do not count as errors. The boxes
    // pile up over a test until it clears prompts.shown.
    QStringList errors() const {
        QStringList texts;
        for (const ShownBox& b : fake.prompts.messages())
            if (b.icon == MsgIcon::Critical)
                texts << b.text;
        return texts;
    }
};

TEST_P(Evaluate, TheMainPaneBeforeAndAfter) {
    MainWindow& w = mainWindow();
    if (GetParam().degrees)
        trigger("mnudeg");
    evaluate(QString::fromUtf8(GetParam().before));
    EXPECT_EQ(w.mainText(), QString::fromUtf8(GetParam().after));
    EXPECT_TRUE(errors().isEmpty()) << errors().join('|').toStdString();
}

// What follows "=" is discarded before evaluation, so "12=5+7" yields 12 and not a comparison.
// Fifteen nines are still written out in full, while adding 1 gives 10^15, which switches to the
// power form.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Evaluate,
    ::testing::Values(EvalRow{false, "2+3", "2+3=5,0"}, EvalRow{false, "2+3=5,0", "2+3=5,0"},
                      EvalRow{false, "12=5+7", "12=12,0"}, EvalRow{true, "sin(30)", "sin(30)=0,5"},
                      EvalRow{true, "tg(45)", "tg(45)=1,0"}, EvalRow{false, "(5)!", "(5)!=120,0"},
                      EvalRow{false, "2,5*2", "2,5*2=5,0"},
                      EvalRow{false, "999999999999999+1", "999999999999999+1=1*10^15"},
                      EvalRow{false, "999999999999999", "999999999999999=999999999999999,0"},
                      // Upper case is not converted: the sine of 30 radians.
                      EvalRow{true, "SIN(30)", "SIN(30)=-0,988"}));

using Evaluation = Evaluate;

TEST_F(Evaluation, RepeatedEvaluationGivesTheSameAnswerAndKeepsTheLastAnswer) {
    MainWindow& w = mainWindow();
    evaluate(QStringLiteral("1/3"));
    EXPECT_EQ(w.mainText(), QStringLiteral("1/3=0,3333"));
    // The pane now reads "1/3=0,3333". The second run must evaluate the part before "=" and
    // replace the old answer, not append another one.
    trigger("mnueval");
    EXPECT_EQ(w.mainText(), QStringLiteral("1/3=0,3333"));
    EXPECT_EQ(w.lastAnswer(), QStringLiteral("0,3333"));
    trigger("mnucopyresulttoclipboard");
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("0,3333"));
}

TEST_F(Evaluation, FactorialsThatCannotBeExpandedFailAndAppendNothing) {
    MainWindow& w = mainWindow();
    for (const char* text : {"(0)!", "5!", "(2,5)!"}) {
        SCOPED_TRACE(text);
        // Without this, errors() would still hold the boxes of the previous texts and the
        // comparison with a single message would fail.
        fake.prompts.shown.clear();
        evaluate(QString::fromUtf8(text) + QStringLiteral("=old"));
        // The old answer "=old" is removed although the evaluation fails, so a stale result never
        // stays beside an expression that has none.
        EXPECT_EQ(w.mainText(), QString::fromUtf8(text));
        EXPECT_EQ(errors(), QStringList{QStringLiteral(
                                "Error: Unknown number (Non standard)\r\nFactorial error")});
    }
    // The failure is also written to error.txt with its procedure name and number, besides being
    // shown in a box.
    EXPECT_TRUE(
        fileBytes(QStringLiteral("error.txt")).contains("Mnueval_click  -00001 . Factorial error"));
}

TEST_F(Evaluation, OverflowInTheEngineIsReported) {
    MainWindow& w = mainWindow();
    // 171! is about 1.2e309, beyond the largest double of about 1.8e308, while 170! would still
    // fit.
    evaluate(QStringLiteral("(171)!"));
    EXPECT_EQ(w.mainText(), QStringLiteral("(171)!"));
    ASSERT_EQ(errors().size(), 1);
    EXPECT_EQ(errors()[0], QStringLiteral("Error: 6\r\nOverflow"));
}

TEST_F(Evaluation, AFailureKeepsThePreviousLastAnswer) {
    MainWindow& w = mainWindow();
    evaluate(QStringLiteral("2+3"));
    evaluate(QStringLiteral("1/0"));
    EXPECT_EQ(w.mainText(), QStringLiteral("1/0"));
    EXPECT_EQ(errors().size(), 1);
    EXPECT_EQ(w.lastAnswer(), QStringLiteral("5,0"));
}

TEST_F(Evaluation, ConstantsMatchInAnyCaseAndReplaceInsideNames) {
    ConstantsFile constants(folder);
    constants.append(Constant{QStringLiteral("pi"), 3.1415926, QStringLiteral("число пи")});
    MainWindow& w = mainWindow();
    // The constant is written in lower case and used in upper case. 2 * 3.1415926 is 6.2831852,
    // shown with four decimals as 6,2832.
    evaluate(QStringLiteral("2*PI"));
    EXPECT_EQ(w.mainText(), QStringLiteral("2*PI=6,2832"));
    EXPECT_EQ(program->settings.ConstantCount, 1);

    // A constant named s also replaces the s of sin: the engine sees 2in(0).
    constants.append(Constant{QStringLiteral("s"), 2, QStringLiteral("два")});
    // The second constant was added to the file while the window was already open, and this
    // evaluation uses it without a restart or a reload command.
    evaluate(QStringLiteral("sin(0)"));
    EXPECT_EQ(w.mainText(), QStringLiteral("sin(0)"));
    EXPECT_EQ(errors().size(), 1);
}

TEST_F(Evaluation, AnEmptyPaneIsHandedToTheEngineLikeAnyOther) {
    MainWindow& w = mainWindow();
    w.showPane(Pane::Main);
    evaluate(QString());
    // Whatever the engine makes of it is either an answer or a reported failure.
    if (errors().isEmpty())
        EXPECT_TRUE(w.mainText().startsWith(QLatin1Char('='))) << w.mainText().toStdString();
    else
        EXPECT_EQ(w.mainText(), QString());
}

TEST_F(Evaluation, CopyingTheAnswerBeforeAnyEvaluationPutsAnEmptyText) {
    mainWindow();
    fake.clipboard.content = QStringLiteral("old");
    trigger("mnucopyresulttoclipboard");
    // The last answer is empty until an evaluation succeeds. The command still writes it, so the
    // former clipboard text is lost rather than kept.
    EXPECT_EQ(fake.clipboard.content, QString());
}

TEST_F(Evaluation, AngleCommandsKeepMarksAndMeasureInStep) {
    MainWindow& w = mainWindow();
    trigger("mnudeg");
    EXPECT_TRUE(menuItem(w, "mnudeg")->isChecked());
    EXPECT_FALSE(menuItem(w, "mnurad")->isChecked());
    EXPECT_EQ(program->settings.AngleMeasure, toFlag(true));
    trigger("mnudeg"); // choosing it again keeps it checked
    EXPECT_TRUE(menuItem(w, "mnudeg")->isChecked());
    trigger("mnurad");
    EXPECT_TRUE(menuItem(w, "mnurad")->isChecked());
    EXPECT_FALSE(menuItem(w, "mnudeg")->isChecked());
    EXPECT_EQ(program->settings.AngleMeasure, toFlag(false));
    // Besides the check marks and the flag, the evaluator must use the measure: in degrees the
    // answer would be 0,5, and in radians it is -0,988.
    evaluate(QStringLiteral("sin(30)"));
    EXPECT_EQ(w.mainText(), QStringLiteral("sin(30)=-0,988"));
}

TEST_F(Evaluation, CopyToTheResultsPaneOnlyFromTheMainPane) {
    MainWindow& w = mainWindow();
    w.setResultsText(QString());
    w.showPane(Pane::Main);
    evaluate(QStringLiteral("2+3"));
    trigger("mnucopyvichtowind");
    // The line break comes first, also into an empty pane.
    EXPECT_EQ(w.resultsText(), QStringLiteral("\r\n2+3=5,0"));
    // The command does three things at once: it appends to the results pane, puts the same text on
    // the clipboard without the line break, and brings the results pane to the front.
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("2+3=5,0"));
    EXPECT_EQ(w.frontPane(), Pane::Results);
    // With the results pane in front the command does nothing.
    fake.clipboard.content = QStringLiteral("keep");
    trigger("mnucopyvichtowind");
    EXPECT_EQ(w.resultsText(), QStringLiteral("\r\n2+3=5,0"));
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("keep"));
}

TEST_F(Evaluation, AMegabyteExpressionIsEvaluatedAndHeldInShortBlocks) {
    // Qt lays out a whole block at every change: a block of megabytes takes seconds.
    MainWindow& w = mainWindow();
    w.showPane(Pane::Main);
    // There are 131072 repeats. The first adds 7, each later one adds 5 because the minus before
    // it applies to its 1, and the final 1 is subtracted: 7 + 5 * 131071 - 1 = 655361.
    QString expression = QStringLiteral("1+2*3-").repeated(1 << 17) + QLatin1Char('1');
    evaluate(expression);
    // The pane splits the text into blocks, but mainText must return it unbroken. Comparing inside
    // EXPECT_TRUE keeps a mismatch from printing hundreds of thousands of characters.
    EXPECT_TRUE(w.mainText() == expression + QStringLiteral("=655361,0"));
    trigger("mnucopyvichtowind");
    EXPECT_TRUE(w.resultsText().endsWith(QStringLiteral("\r\n") + expression +
                                         QStringLiteral("=655361,0")));
    for (QPlainTextEdit* pane : {mainPane(w), resultsPane(w)}) {
        // A block's length includes its separator, so one is taken off before comparing with the
        // limit.
        for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
            ASSERT_LE(b.length() - 1, LongestPaneBlock) << pane->objectName().toStdString();
    }
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

using AlgebraTools = WindowTest;

TEST_F(AlgebraTools, SolversWriteIntoTheResultsPaneAndShowIt) {
    MainWindow& w = mainWindow();
    w.showPane(Pane::Main);
    fake.prompts.inputAnswers = {QStringLiteral("360")};
    trigger("mnurazlogenie");
    EXPECT_TRUE(w.resultsText().endsWith(QStringLiteral("\r\n360=2*2*2*3*3*5")))
        << w.resultsText().toStdString();
    EXPECT_EQ(w.frontPane(), Pane::Results);
    EXPECT_FALSE(busyBanner(w)->isVisible());
    // A null override cursor means that every wait cursor set during the work has been taken back;
    // one left over would stay over the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AlgebraTools, ASecondFactorizationAndClosingWaitForTheFirst) {
    MainWindow& w = mainWindow();
    int entries = 0;
    fake.prompts.inputAnswers = {QStringLiteral("999999")};
    fake.prompts.onShow = [&](const ShownBox& box) {
        // The hook also runs for the exit question that comes later. By then the factorization is
        // over, so the checks below would fail for that box.
        if (box.kind != ShownBox::Input)
            return;
        ++entries;
        // While the first one asks for its number, the user tries again and closes.
        EXPECT_TRUE(w.factorizing());
        EXPECT_TRUE(busyBanner(w)->isVisible());
        EXPECT_EQ(busyBanner(w)->text(), QStringLiteral("Please wait ..."));
        // Triggered from inside the first command's input box. The second command must return
        // without asking, which the count of one input box confirms at the end.
        menuItem(w, "mnurazlogenie")->trigger();
        w.close();
        EXPECT_TRUE(w.isVisible());
    };
    // Answers the postponed exit question. No keeps the window open, so its text and visibility
    // can still be checked.
    fake.prompts.messageAnswers = {MsgResult::No};
    trigger("mnurazlogenie");
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(w.factorizing());
    EXPECT_TRUE(w.resultsText().endsWith(QStringLiteral("999999=3*3*3*7*11*13*37")));
    // The close asked for meanwhile ran afterwards, with its question.
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].text,
              QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(AlgebraTools, TheEquationSolversAreWired) {
    MainWindow& w = mainWindow();
    for (const char* item : {"mnucalccvadr", "mnucalcbicvadr", "mnusolvecvadrnerav"}) {
        SCOPED_TRACE(item);
        // Taken anew for each solver, because the pane still holds the output of the previous one.
        // The test checks that the item asks and writes something, not that the roots are right.
        const QString before = w.resultsText();
        fake.prompts.shown.clear();
        fake.prompts.inputAnswers = {QStringLiteral("1"), QStringLiteral("-3"),
                                     QStringLiteral("2")};
        trigger(item);
        EXPECT_FALSE(fake.prompts.shown.empty());
        EXPECT_NE(w.resultsText(), before);
    }
}

} // namespace
} // namespace korvel::testing

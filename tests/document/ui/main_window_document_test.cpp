// The document and editing commands through the real main window: its menu items,
// its text panes (one separator per line break) and its clock.
#include "common/main_window_controls.h"
#include "document/document_file.h"
#include "document/ui/clock_face.h"
#include "fakes/fake_platform.h"
#include "window/ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::testing;

namespace {

// Drives the real main window over a fake platform and a temporary folder. A test queues dialog
// and prompt answers first, since the window consumes them while a menu action runs, then triggers
// the action by its object name. Results are read from the panes, the files on disk, the caption
// and the fake clipboard.
class MainWindowDocument : public ::testing::Test {
protected:
    MainWindowDocument() : program(fake.platform(), Regional::russian(), dir.path()) {
        form = std::make_unique<MainWindow>(program);
    }
    // This body runs before the members are destroyed, so the flag is already set when the window
    // goes.
    ~MainWindowDocument() override { program.SkipExitQuestions = true; }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // A file that can't be opened gives a marker text, so a failed comparison tells it from an
    // empty file.
    static QByteArray readBytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<missing>");
    }
    void trigger(const char* name) {
        auto* action = form->findChild<QAction*>(QLatin1String(name));
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    static void select(QPlainTextEdit* pane, int start, int end) {
        QTextCursor c = pane->textCursor();
        // The first call moves the anchor too, the second only the caret; equal ends give a bare
        // caret.
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        pane->setTextCursor(c);
    }

    // Members are built in this order and destroyed in reverse: program needs the folder and the
    // platform, and the window needs program.
    QTemporaryDir dir;
    FakePlatform fake;
    Program program;
    std::unique_ptr<MainWindow> form;
};

} // namespace

TEST_F(MainWindowDocument, SaveAsAndOpenRoundTripTwoLinesThroughThePane) {
    resultsPane(*form)->setPlainText(QStringLiteral("2+2=4\nОтвет: 5"));
    fake.dialogs.saveAnswers.push_back(path("report"));
    trigger("mnusaveas");

    const QString file = path("report.txt");
    // The pane's single "\n" becomes CR LF, a final CR LF is added, and each Cyrillic letter is
    // one Windows-1251 byte.
    EXPECT_EQ(readBytes(file), QByteArray("2+2=4\r\n\xCE\xF2\xE2\xE5\xF2: 5\r\n"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Калькулятор - ") + file);

    resultsPane(*form)->setPlainText(QStringLiteral("something else"));
    fake.dialogs.openAnswers.push_back(file);
    trigger("mnuopen");
    // The final CR LF written by the save comes back as a trailing line break.
    EXPECT_EQ(resultsPane(*form)->toPlainText(), QStringLiteral("2+2=4\nОтвет: 5\n"));
    EXPECT_EQ(form->frontPane(), Pane::Results);
    EXPECT_TRUE(fake.prompts.shown.empty());
}

TEST_F(MainWindowDocument, OpenThenSaveKeepsEveryLineBreakAsItWas) {
    const QByteArray bytes("a\r\nb\nc\rd\r\n\n\r");
    const QString file = path("mixed.txt");
    {
        // The inner block closes the file, so its bytes are written out before the open command
        // reads them.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    fake.dialogs.openAnswers.push_back(file);
    trigger("mnuopen");
    // resultsText keeps CR LF, LF and CR apart, which toPlainText can't show, as it gives "\n" for
    // each break.
    EXPECT_EQ(form->resultsText(), QString::fromLatin1(bytes));
    trigger("mnusave");
    // Saving adds its one final CR LF; nothing else changes.
    EXPECT_EQ(readBytes(file), bytes + "\r\n");
    // Nor after edits beside them: a typed break and its removal, then the
    // removal of the CR LF after "a".
    QTextCursor c = resultsPane(*form)->textCursor();
    c.setPosition(1);
    resultsPane(*form)->setTextCursor(c);
    QTest::keyClick(resultsPane(*form), Qt::Key_Return);
    QTest::keyClick(resultsPane(*form), Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClick(resultsPane(*form), Qt::Key_Delete, Qt::ControlModifier);
    trigger("mnusave");
    // One CR LF at the end, not two: the break added by the first save went to the file and not
    // into the pane.
    EXPECT_EQ(readBytes(file), QByteArray("ab\nc\rd\r\n\n\r\r\n"));
}

TEST_F(MainWindowDocument, NewLeavesOnlyTheDateLineUntitledAndAnEmptyClipboard) {
    fake.dialogs.saveAnswers.push_back(path("kept"));
    resultsPane(*form)->setPlainText(QStringLiteral("answers"));
    mainPane(*form)->setPlainText(QStringLiteral("1+1"));
    fake.clipboard.content = QStringLiteral("clip");
    // Yes leads to the save dialog, whose queued answer "kept" becomes kept.txt; only the results
    // text goes into it.
    fake.prompts.messageAnswers = {MsgResult::Yes};
    trigger("mnunew");

    EXPECT_EQ(readBytes(path("kept.txt")), QByteArray("answers\r\n"));
    EXPECT_EQ(mainPane(*form)->toPlainText(), QString());
    EXPECT_EQ(resultsPane(*form)->toPlainText(), QStringLiteral("05.03.2004  .  14:07:31\n"));
    EXPECT_EQ(fake.clipboard.content, QString());
    EXPECT_TRUE(isUntitled(program.settings.DocumentPath));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Калькулятор - без названия"));
    EXPECT_EQ(form->frontPane(), Pane::Results);
}

TEST_F(MainWindowDocument, PasteOfTwoLinesIntoTheMainPaneLeavesOneLine) {
    trigger("mnumainwindow");
    mainPane(*form)->setPlainText(QStringLiteral("2+3"));
    // The caret stands after "2", so the paste gives "2" + "*4-1" + "+3" once its CR LF is
    // dropped.
    select(mainPane(*form), 1, 1);
    fake.clipboard.content = QStringLiteral("*4\r\n-1");
    trigger("mnupaste");
    EXPECT_EQ(mainPane(*form)->toPlainText(), QStringLiteral("2*4-1+3"));
}

TEST_F(MainWindowDocument, CutAndCopyTakeTheSelectionOfTheResultsPane) {
    resultsPane(*form)->setPlainText(QStringLiteral("first\nsecond"));
    trigger("mnuresultwindow");
    select(resultsPane(*form), 3, 8); // "st\nse"
    trigger("mnucopy");
    // The clipboard gets CR LF for the pane's single separator; cutting the same five positions
    // then joins "fir" and "cond".
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("st\r\nse"));
    trigger("mnucut");
    EXPECT_EQ(resultsPane(*form)->toPlainText(), QStringLiteral("fircond"));
}

TEST_F(MainWindowDocument, TimeItemShowsTheResultsPaneAndTheTickSetsTheCaptions) {
    trigger("mnumainwindow");
    // Without the main pane in front here, the later check for the results pane would prove
    // nothing.
    ASSERT_EQ(form->frontPane(), Pane::Main);
    resultsPane(*form)->setPlainText(QStringLiteral("x=1"));
    fake.clock.current = QDateTime(QDate(2026, 1, 9), QTime(9, 5, 7));
    trigger("mnutime");
    EXPECT_EQ(resultsPane(*form)->toPlainText(), QStringLiteral("x=1\n09:05:07"));
    EXPECT_EQ(form->frontPane(), Pane::Results);
    EXPECT_TRUE(menuItem(*form, "mnuresultwindow")->isChecked());

    fake.clock.current = QDateTime(QDate(2026, 1, 9), QTime(15, 30, 0));
    // Emitting the signal directly runs the tick at once; the fake time must be set before it.
    ASSERT_TRUE(QMetaObject::invokeMethod(clockTimer(*form), "timeout")); // one clock tick
    EXPECT_TRUE(menuItem(*form, "mnutime")->text().contains(QStringLiteral("15:30:00")));
    EXPECT_TRUE(menuItem(*form, "mnudate")->text().contains(QStringLiteral("09.01.2026")));
    EXPECT_EQ(clockFace(*form)->hands().hour, clockHandsAt(QTime(15, 30, 0)).hour);
}

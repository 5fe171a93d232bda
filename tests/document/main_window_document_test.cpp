// The document and editing commands through the real main window: its menu items,
// its text panes (one separator per line break) and its clock.
#include "document/clock_face.h"
#include "document/document_file.h"
#include "fakes/fake_platform.h"
#include "window/ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::testing;

namespace {

class Form1Document : public ::testing::Test {
protected:
    // The form is built in the body, once the program it refers to is complete.
    Form1Document() : program(fake.platform(), Regional::russian(), dir.path()) {
        form = std::make_unique<Form1>(program);
    }
    // Runs before any member is destroyed, so the flag is already set when the form goes away.
    ~Form1Document() override { program.SkipExitQuestions = true; }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The marker text makes an absent file differ from an empty one in a failed comparison.
    static QByteArray readBytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<missing>");
    }
    // Finds the menu item by its object name. The assertion guards the call below but leaves only
    // this helper, so the test itself goes on.
    void trigger(const char* name) {
        auto* action = form->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // Equal positions just place the caret. textCursor() returns a copy, so the changed cursor has
    // to be set back on the pane.
    static void select(QPlainTextEdit* pane, int start, int end) {
        QTextCursor c = pane->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        pane->setTextCursor(c);
    }

    // The order matters: the program is constructed from the folder and the platform, so they come
    // first, and the form is destroyed before all of them.
    QTemporaryDir dir;
    FakePlatform fake;
    Program program;
    std::unique_ptr<Form1> form;
};

} // namespace

TEST_F(Form1Document, SaveAsAndOpenRoundTripTwoLinesThroughThePane) {
    form->Text2->setPlainText(QStringLiteral("2+2=4\nОтвет: 5"));
    // The dialog's answer has no extension; the save has to add .txt.
    fake.dialogs.saveAnswers.push_back(path("report"));
    trigger("mnusaveas");

    const QString file = path("report.txt");
    EXPECT_EQ(readBytes(file), QByteArray("2+2=4\r\n\xCE\xF2\xE2\xE5\xF2: 5\r\n"));
    EXPECT_EQ(form->windowTitle().trimmed(), QStringLiteral("Калькулятор - ") + file);

    // Different text is put in first, so the check after opening can't pass on what was left in
    // the pane.
    form->Text2->setPlainText(QStringLiteral("something else"));
    fake.dialogs.openAnswers.push_back(file);
    trigger("mnuopen");
    // The line end added by the save comes back as one more break at the end of the pane.
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("2+2=4\nОтвет: 5\n"));
    EXPECT_EQ(form->frontFrame(), form->Frame2);
    EXPECT_TRUE(fake.prompts.shown.empty());
}

TEST_F(Form1Document, NewLeavesOnlyTheDateLineUntitledAndAnEmptyClipboard) {
    fake.dialogs.saveAnswers.push_back(path("kept"));
    form->Text2->setPlainText(QStringLiteral("answers"));
    form->Text1->setPlainText(QStringLiteral("1+1"));
    fake.clipboard.content = QStringLiteral("clip");
    // Yes leads to the save dialog, whose answer is queued above, so the old results reach
    // kept.txt before the pane is cleared.
    fake.prompts.messageAnswers = {MsgResult::Yes};
    trigger("mnunew");

    EXPECT_EQ(readBytes(path("kept.txt")), QByteArray("answers\r\n"));
    EXPECT_EQ(form->Text1->toPlainText(), QString());
    // This test sets no time, so the expected line relies on the fake clock's initial value.
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("05.03.2004  .  14:07:31\n"));
    EXPECT_EQ(fake.clipboard.content, QString());
    EXPECT_TRUE(isUntitled(program.settings.DocumentPath));
    EXPECT_EQ(form->windowTitle().trimmed(), QStringLiteral("Калькулятор - без названия"));
    EXPECT_EQ(form->frontFrame(), form->Frame2);
}

TEST_F(Form1Document, PasteOfTwoLinesIntoTheMainPaneLeavesOneLine) {
    trigger("mnumainwindow");
    form->Text1->setPlainText(QStringLiteral("2+3"));
    // The caret stands between "2" and "+3", and the pasted "*4" and "-1" join up there without
    // the line break.
    select(form->Text1, 1, 1);
    fake.clipboard.content = QStringLiteral("*4\r\n-1");
    trigger("mnupaste");
    EXPECT_EQ(form->Text1->toPlainText(), QStringLiteral("2*4-1+3"));
}

TEST_F(Form1Document, CutAndCopyTakeTheSelectionOfTheResultsPane) {
    form->Text2->setPlainText(QStringLiteral("first\nsecond"));
    trigger("mnuresultwindow");
    // Positions 3 to 8 cover "st", the break and "se". The clipboard gets that break as CR LF, and
    // copying keeps the selection, so the cut below removes the same range and leaves "fir" and
    // "cond".
    select(form->Text2, 3, 8); // "st\nse"
    trigger("mnucopy");
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("st\r\nse"));
    trigger("mnucut");
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("fircond"));
}

TEST_F(Form1Document, TimeItemShowsTheResultsPaneAndTheTickSetsTheCaptions) {
    trigger("mnumainwindow");
    ASSERT_EQ(form->frontFrame(), form->Frame1);
    form->Text2->setPlainText(QStringLiteral("x=1"));
    fake.clock.current = QDateTime(QDate(2026, 1, 9), QTime(9, 5, 7));
    trigger("mnutime");
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("x=1\n09:05:07"));
    EXPECT_EQ(form->frontFrame(), form->Frame2);
    EXPECT_TRUE(form->menu.mnuresultwindow->isChecked());

    // A second, different time shows that the captions come from the tick and not from the menu
    // command above.
    fake.clock.current = QDateTime(QDate(2026, 1, 9), QTime(15, 30, 0));
    // Firing the timer's signal directly avoids waiting for real time to pass.
    ASSERT_TRUE(QMetaObject::invokeMethod(form->Timer3, "timeout")); // one tick of Timer3
    EXPECT_TRUE(form->menu.mnutime->text().contains(QStringLiteral("15:30:00")));
    EXPECT_TRUE(form->menu.mnudate->text().contains(QStringLiteral("09.01.2026")));
    EXPECT_EQ(form->Picture1->hands().hour, clockHandsAt(QTime(15, 30, 0)).hour);
}

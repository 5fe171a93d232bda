// The close handler: its questions, the unsaved test and the geometry it stores.
#include "window_fixture.h"

#include "settings/settings_file.h"

#include <QCloseEvent>
#include <QDir>

namespace korvel::testing {
namespace {

// Both texts are compared in full, so a change of wording in the window has to be made here too.
const QString ExitQuestion = QStringLiteral("Вы действительно хотите выйти из программы?");
const QString SaveQuestion = QStringLiteral("Файл не сохранён, сохранить?");

class Closing : public WindowTest {
protected:
    // Runs the close handler as the title bar's close button would.
    bool tryClose() {
        // An accepted close hides the window and a refused one leaves it visible, so visibility
        // tells how the handler decided.
        form->close();
        return !form->isVisible();
    }
    // Lists message boxes of every kind in the order shown, failures included, so a failure after
    // both questions has index 2.
    QStringList asked() const {
        QStringList texts;
        for (const ShownBox& b : fake.prompts.messages())
            texts << b.text;
        return texts;
    }
};

TEST_F(Closing, NoKeepsTheWindowAndTheNextCloseAsksAgain) {
    mainWindow();
    fake.prompts.messageAnswers = {MsgResult::No};
    EXPECT_FALSE(tryClose());
    EXPECT_EQ(asked(), QStringList{ExitQuestion});
    EXPECT_EQ(fake.prompts.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::None);
    // A cancelled close leaves the questions on.
    EXPECT_FALSE(program->SkipExitQuestions);
    fake.prompts.messageAnswers = {MsgResult::No};
    EXPECT_FALSE(tryClose());
    // The first question is still in the list, so two entries mean that the second close asked
    // once more.
    EXPECT_EQ(asked().size(), 2);
}

TEST_F(Closing, CancelAtTheSaveQuestionKeepsTheWindowAndTheQuestionsOn) {
    mainWindow(); // the date line makes the untitled pane unsaved
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::Cancel};
    EXPECT_FALSE(tryClose());
    EXPECT_EQ(asked(), (QStringList{ExitQuestion, SaveQuestion}));
    EXPECT_EQ(fake.prompts.messages()[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(fake.prompts.messages()[1].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(program->SkipExitQuestions);

    // The same window can be closed after the cancelled attempt. No at the save question ends the
    // program without saving, and SkipExitQuestions is set only now that the close goes through.
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::No};
    EXPECT_TRUE(tryClose());
    EXPECT_TRUE(program->SkipExitQuestions);
}

TEST_F(Closing, YesSavesThroughTheDocumentCommandAndCloses) {
    mainWindow();
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    // Untitled: "Сохранить" asks for a name; cancelling that dialog still lets the
    // program end.
    EXPECT_TRUE(tryClose());
    // Just the first two boxes are compared, so this test does not depend on whether another
    // message follows the cancelled dialog.
    EXPECT_EQ(asked().mid(0, 2), (QStringList{ExitQuestion, SaveQuestion}));
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 1u);
}

TEST_F(Closing, AFailedSaveKeepsTheWindowAndItsResults) {
    MainWindow& w = mainWindow();
    w.setResultsText(QStringLiteral("2+3=5,0"));
    // The chosen name lies in a folder that does not exist: the write fails.
    fake.dialogs.saveAnswers = {QDir(folder).filePath(QStringLiteral("gone/report.txt"))};
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    // A cancelled name dialog lets the program end, but a write that fails must not, or the
    // results would be lost after the user chose to save them.
    EXPECT_FALSE(tryClose());
    EXPECT_EQ(w.resultsText(), QStringLiteral("2+3=5,0"));
    EXPECT_FALSE(program->SkipExitQuestions);
    // The failure was shown before the window stayed.
    ASSERT_GE(asked().size(), 3);
    EXPECT_TRUE(asked()[2].startsWith(QStringLiteral("Error: 76"))) << asked()[2].toStdString();
}

TEST_F(Closing, AOneLinePaneEqualToTheFileIsSavedTwoLinesNeverAre) {
    MainWindow& w = mainWindow();
    // The file ends with a line break and the pane does not. They still count as equal, so one
    // queued answer is enough and no save question appears.
    document("2+3=5,0\r\n");
    w.setResultsText(QStringLiteral("2+3=5,0"));
    fake.prompts.messageAnswers = {MsgResult::Yes};
    EXPECT_TRUE(tryClose());
    EXPECT_EQ(asked(), QStringList{ExitQuestion});
}

TEST_F(Closing, ALongLineHeldInChunksIsStillOneLine) {
    MainWindow& w = mainWindow();
    // The line is 120000 characters long and the pane holds it in several blocks. The unsaved test
    // must count lines of text and not blocks, or it would ask here.
    const QByteArray longLine = QByteArray("12345+").repeated(20000);
    document(longLine + "\r\n");
    w.setResultsText(QString::fromLatin1(longLine));
    fake.prompts.messageAnswers = {MsgResult::Yes};
    EXPECT_TRUE(tryClose());
    EXPECT_EQ(asked(), QStringList{ExitQuestion});
}

TEST_F(Closing, TwoLinesAskEvenWhenTheFileHoldsThem) {
    MainWindow& w = mainWindow();
    document("2+3=5,0\r\n4*4=16,0\r\n");
    w.setResultsText(QStringLiteral("2+3=5,0\r\n4*4=16,0"));
    // The pane and the file hold the same two lines, yet the save question comes, because the
    // comparison with the file can succeed for a single line only.
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::Cancel};
    EXPECT_FALSE(tryClose());
    EXPECT_EQ(asked(), (QStringList{ExitQuestion, SaveQuestion}));
}

TEST_F(Closing, ADocumentThatCannotBeReadCountsAsUnsaved) {
    MainWindow& w = mainWindow();
    const QString path = document("2+3=5,0\r\n");
    w.setResultsText(QStringLiteral("2+3=5,0"));
    // The file disappears after it has become the document. The failed read shows no error box of
    // its own: the two questions are the whole list.
    QFile::remove(path);
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::Cancel};
    EXPECT_FALSE(tryClose());
    EXPECT_EQ(asked(), (QStringList{ExitQuestion, SaveQuestion}));
}

TEST_F(Closing, ABlankPaneAsksOnlyTheExitQuestion) {
    MainWindow& w = mainWindow();
    w.setResultsText(QStringLiteral("   "));
    EXPECT_TRUE(tryClose());
    EXPECT_EQ(asked(), QStringList{ExitQuestion});
}

TEST_F(Closing, AfterTheQuestionsAreSkippedNothingIsAskedOrStored) {
    SettingsRecord s = usableSettings();
    s.SaveGeometry = toFlag(true);
    mainWindow(s);
    // The flag silences more than the questions: SaveGeometry is on, yet no settings file is
    // written.
    program->SkipExitQuestions = true;
    EXPECT_TRUE(tryClose());
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_TRUE(fileBytes(QStringLiteral("options.calc")).isEmpty());
}

class GeometryOnClosing : public Closing {
protected:
    // Starts from a known geometry in twips, 15 to a pixel, so the window stands at 50, 60 and
    // measures 640 by 480. Centering is off because it would override the stored position.
    MainWindow& geometryWindow() {
        SettingsRecord s = usableSettings();
        s.SaveGeometry = toFlag(true);
        s.CenterWindow = toFlag(false);
        s.WindowLeft = 50 * 15;
        s.WindowTop = 60 * 15;
        s.WindowWidth = 640 * 15;
        s.WindowHeight = 480 * 15;
        return mainWindow(s);
    }
    // Reads the record back from the file, so the tests see what was written and not the copy in
    // memory.
    SettingsRecord stored() { return decodeSettings(fileBytes(QStringLiteral("options.calc"))); }
};

TEST_F(GeometryOnClosing, NoStillStoresTheGeometry) {
    MainWindow& w = geometryWindow();
    w.move(120, 80);
    w.setOuterSize(QSize(900, 500));
    fake.prompts.messageAnswers = {MsgResult::No};
    EXPECT_FALSE(tryClose());
    const QByteArray bytes = fileBytes(QStringLiteral("options.calc"));
    ASSERT_EQ(bytes.size(), 362);
    const SettingsRecord r = stored();
    // Each value is pixels times 15: 120 gives 1800, 80 gives 1200, 900 gives 13500 and 500 gives
    // 7500. They are stored although the user answered No.
    EXPECT_EQ(r.WindowLeft, 1800);
    EXPECT_EQ(r.WindowTop, 1200);
    EXPECT_EQ(r.WindowWidth, 13500);
    EXPECT_EQ(r.WindowHeight, 7500);
    // 900 pixels wide is 13500 twips: 0xBC 0x34 at bytes 337 and 338.
    EXPECT_EQ(static_cast<unsigned char>(bytes[337]), 0xBC);
    // The low byte comes first, so the pair reads as 0x34BC, which is 13500.
    EXPECT_EQ(static_cast<unsigned char>(bytes[338]), 0x34);
}

TEST_F(GeometryOnClosing, ValuesBeyondSixteenBitsKeepThePreviousOnes) {
    MainWindow& w = geometryWindow();
    w.move(2500, 70); // 37500 twips: does not fit
    fake.prompts.messageAnswers = {MsgResult::Yes};
    // An empty pane has nothing to save, so the single Yes covers all the questions of this close.
    w.setResultsText(QString());
    EXPECT_TRUE(tryClose());
    const SettingsRecord r = stored();
    // The largest signed 16-bit value is 32767, so the left edge stays at its former 750. The
    // values are judged one by one: the top still changes to 1050.
    EXPECT_EQ(r.WindowLeft, 50 * 15);
    EXPECT_EQ(r.WindowTop, 70 * 15);
    EXPECT_EQ(r.WindowWidth, 640 * 15);
}

TEST_F(GeometryOnClosing, AMaximizedWindowStoresItsNormalGeometry) {
    MainWindow& w = geometryWindow();
    w.move(100, 90);
    w.showMaximized();
    // Maximizing may take effect only after the window system has answered, so the test waits.
    // Closing earlier could store the geometry of a window that is not yet maximized.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 5000));
    w.setResultsText(QString());
    EXPECT_TRUE(tryClose());
    const SettingsRecord r = stored();
    EXPECT_EQ(r.WindowLeft, 100 * 15);
    EXPECT_EQ(r.WindowTop, 90 * 15);
    EXPECT_EQ(r.WindowWidth, 640 * 15);
    EXPECT_EQ(r.WindowHeight, 480 * 15);
}

TEST_F(GeometryOnClosing, AFailedWriteIsReportedAndClosingGoesOn) {
    MainWindow& w = geometryWindow();
    // A folder where the file should be: the write cannot succeed.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("options.calc")));
    w.setResultsText(QString());
    fake.prompts.messageAnswers = {MsgResult::Yes};
    EXPECT_TRUE(tryClose());
    // The exit question is first and the failure second, so the write comes after the answer.
    ASSERT_EQ(asked().size(), 2);
    EXPECT_TRUE(asked()[1].startsWith(QStringLiteral("Error: "))) << asked()[1].toStdString();
    EXPECT_EQ(fake.prompts.messages()[1].icon, MsgIcon::Critical);
    // The record in memory carries the new geometry all the same.
    EXPECT_EQ(program->settings.WindowLeft, w.frameGeometry().left() * 15);
}

} // namespace
} // namespace korvel::testing

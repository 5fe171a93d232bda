// "Новый", "Открыть", "Сохранить", "Сохранить как" and "Печать" over real files.
// Printing through the real print system is in document/ui/print_to_pdf_test.cpp.
#include "document_fixture.h"

#include <QFileInfo>
#include <QStringEncoder>

using namespace korvel;
using namespace korvel::testing;

namespace {

// Runs the new, open, save, save-as and print commands from start to finish and checks the pane,
// the file, the document path and the reported failure. Dialog answers are queued before the call,
// and an empty queue means the dialog was cancelled. Message answers are used in order, and error
// boxes take one as well as questions. Saving an untitled document goes through the save-as
// dialog, and "Новый" goes through saving, so failures carry the name of the procedure that really
// ran.
QByteArray cp1251(const QString& text) {
    QStringEncoder e("windows-1251");
    return e(text);
}

// No test here sets the fake clock, so this must match the time it starts with, in the Russian
// format the fixture uses.
const QString DateLine = QStringLiteral("05.03.2004  .  14:07:31\r\n");

} // namespace

class FileCommands : public DocumentFixture {};

// ---- "Сохранить" and "Открыть" ----

TEST_F(FileCommands, SaveWritesTheLinesWithCrLfAndOneFinalLineBreak) {
    const QString file = path("doc.txt");
    // The old content is 42 bytes and the new one 17, so a save that did not cut the file would
    // leave a visible tail.
    writeBytes(file, "old text that is longer than the new one\r\n");
    setDocument(file);
    const QString captionBefore = host.caption;
    host.results = QStringLiteral("2+2=4\r\nОтвет: 5");

    commands.saveDocument();

    expectNoFailure();
    EXPECT_EQ(readBytes(file),
              QByteArray("2+2=4\r\n") + cp1251(QStringLiteral("Ответ: 5")) + QByteArray("\r\n"));
    EXPECT_EQ(documentPath(), file);
    EXPECT_EQ(host.caption, captionBefore);

    // Opening it again shows both lines and the file's final line break.
    fake.dialogs.openAnswers.push_back(file);
    // The pane is emptied so that the text checked next can only come from the file.
    host.results.clear();
    commands.openDocument();
    EXPECT_EQ(host.results, QStringLiteral("2+2=4\r\nОтвет: 5\r\n"));
}

TEST_F(FileCommands, SaveWritesThePanesLineBreaksAsTheyAre) {
    const QString file = path("doc.txt");
    // The file has to exist first, because saving a titled document whose file is gone is refused.
    writeBytes(file, "");
    setDocument(file);
    host.results = QStringLiteral("a\nb\r\nc\rd\n");
    commands.saveDocument();
    EXPECT_EQ(readBytes(file), QByteArray("a\nb\r\nc\rd\n\r\n"));
}

// The dialog answer "first" has no extension; the file and the stored path both get ".txt".
TEST_F(FileCommands, SaveOfAnUntitledDocumentAsksForAName) {
    host.results = QStringLiteral("1");
    fake.dialogs.saveAnswers.push_back(path("first"));
    commands.saveDocument();
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.saveRequests[0].title, QStringLiteral("Сохранить в текстовый файл"));
    EXPECT_EQ(readBytes(path("first.txt")), QByteArray("1\r\n"));
    EXPECT_EQ(documentPath(), path("first.txt"));
}

// The path is set but no file is made. Saving neither recreates the file nor falls back to the
// save-as dialog, and the document keeps its path.
TEST_F(FileCommands, SaveOfARemovedFileReportsFileNotFoundAndWritesNothing) {
    const QString file = path("gone.txt");
    setDocument(file);
    host.results = QStringLiteral("answer");
    commands.saveDocument();
    expectOneFailure(53, QStringLiteral("File not found"), QStringLiteral("mnusave_click"));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(documentPath(), file);
}

TEST_F(FileCommands, SaveReplacesTheFileWithoutTouchingOthersBesideIt) {
    const QString file = path("doc.txt");
    writeBytes(file, "old\r\n");
    setDocument(file);
    host.results = QStringLiteral("new");
    commands.saveDocument();
    EXPECT_EQ(readBytes(file), QByteArray("new\r\n"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.txt")});
}

TEST_F(FileCommands, PaneThatWindows1251CannotHoldIsSavedAsUtf8WithAMark) {
    const QString file = path("doc.txt");
    writeBytes(file, "");
    setDocument(file);
    // The raised two, the two mathematical signs and the Japanese characters have no Windows-1251
    // code, so the entire text, digits included, is stored as UTF-8.
    const QString text = QStringLiteral("x² ≈ 2,5 ∑ 日本");
    host.results = text;
    commands.saveDocument();
    EXPECT_EQ(readBytes(file), QByteArray("\xEF\xBB\xBF") + text.toUtf8() + "\r\n");

    fake.dialogs.openAnswers.push_back(file);
    commands.openDocument();
    // The mark is gone from the text on opening, and the CR LF added by saving stays in the pane.
    EXPECT_EQ(host.results, text + QStringLiteral("\r\n"));
}

// ---- "Открыть" ----

struct OpenCase {
    const char* name;
    QByteArray bytes;
    QString shown;
};

// Zero bytes are kept in the test data by giving lengths: "before", the zero, "after" and CR LF
// are 14 bytes. Of those only "before" is shown, yet the file keeps all 14.
TEST_F(FileCommands, OpenShowsTheTextAsThePaneHoldsIt) {
    const std::vector<OpenCase> cases = {
        {"empty file", QByteArray(), QString()},
        {"zero byte cuts the text", QByteArray("before\0after\r\n", 14), QStringLiteral("before")},
        {"zero byte first", QByteArray("\0abc", 4), QString()},
        {"leading spaces dropped, trailing kept", "   x = 5  \r\n", QStringLiteral("x = 5  \r\n")},
        {"spaces only", "     ", QString()},
        {"no final line break", "a\r\nb", QStringLiteral("a\r\nb")},
        {"exactly one block", QByteArray(100, 'z'), QString(100, QLatin1Char('z'))},
        {"several blocks", QByteArray(250, 'q') + "\r\n", QString(250, QLatin1Char('q')) + "\r\n"},
        {"Windows-1251", cp1251(QStringLiteral("Корни: 1; 2\r\n")),
         QStringLiteral("Корни: 1; 2\r\n")},
        {"UTF-8 behind its mark", QByteArray("\xEF\xBB\xBF  ∑ 1\r\n"), QStringLiteral("∑ 1\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("open.txt"));
        writeBytes(file, c.bytes);
        // Old text and the main pane are set again for each row, so even the rows that show
        // nothing prove that the pane was replaced and brought forward.
        host.results = QStringLiteral("previous");
        host.current = Pane::Main;
        fake.dialogs.openAnswers.push_back(file);
        commands.openDocument();
        EXPECT_EQ(host.results, c.shown);
        EXPECT_EQ(host.current, Pane::Results);
        EXPECT_EQ(documentPath(), file);
        EXPECT_EQ(host.caption, QStringLiteral("Калькулятор - ") + file);
        // The stored path is padded to the field width, while the caption above ends with the bare
        // path.
        EXPECT_EQ(host.settings().DocumentPath, documentPathField(file));
        EXPECT_EQ(readBytes(file), c.bytes); // opening never changes the file
    }
    // Boxes pile up over the loop, so one check at the end covers every row.
    expectNoFailure();
}

TEST_F(FileCommands, OpenSetsUpTheDialogOfTheWindow) {
    fake.dialogs.openAnswers.push_back(path("a.txt"));
    // Switched off first, so that finding it on below shows the command sets it itself.
    host.dialogs.CancelError = false;
    commands.openDocument();
    ASSERT_EQ(fake.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.openRequests[0].title, QStringLiteral("Открыть текстовый файл"));
    EXPECT_EQ(fake.dialogs.openRequests[0].owner, host.dialogOwner());
    EXPECT_EQ(host.dialogs.Filter, QStringLiteral("Text files|*.txt"));
    EXPECT_TRUE(host.dialogs.CancelError);
    EXPECT_FALSE(host.dialogs.AppName.isEmpty());
}

// A missing file is no error when its folder exists: the command creates it with no bytes and
// makes it the current document.
TEST_F(FileCommands, OpenOfANameThatDoesNotExistCreatesAnEmptyDocument) {
    const QString file = path("new name.txt");
    host.results = QStringLiteral("previous");
    fake.dialogs.openAnswers.push_back(file);
    commands.openDocument();
    expectNoFailure();
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(readBytes(file), QByteArray());
    EXPECT_EQ(host.results, QString());
    EXPECT_EQ(documentPath(), file);
}

// Cancelling comes back as error 32755 and is shown and logged like other failures. The write
// count shows that the pane was not even rewritten with its own text.
TEST_F(FileCommands, OpenCancelledIsReportedAndChangesNothing) {
    host.results = QStringLiteral("kept");
    commands.openDocument(); // the dialog's queue is empty: cancelled
    expectOneFailure(32755, QStringLiteral("Cancel was selected"), QStringLiteral("mnuopen_Click"));
    EXPECT_EQ(host.results, QStringLiteral("kept"));
    EXPECT_TRUE(isUntitled(host.settings().DocumentPath));
    EXPECT_EQ(host.resultsWrites, 0);
}

// The missing file cannot be created without its folder, hence 76 and not 53. The pane and the
// path change only once opening has succeeded.
TEST_F(FileCommands, OpenInAMissingFolderIsReportedAndKeepsThePane) {
    host.results = QStringLiteral("kept");
    fake.dialogs.openAnswers.push_back(path("no such folder/doc.txt"));
    commands.openDocument();
    expectOneFailure(76, QStringLiteral("Path not found"), QStringLiteral("mnuopen_Click"));
    EXPECT_EQ(host.results, QStringLiteral("kept"));
    EXPECT_TRUE(isUntitled(host.settings().DocumentPath));
}

// ---- "Сохранить как" ----

TEST_F(FileCommands, SaveAsAppendsTxtUnlessTheNameEndsInLowerCaseTxt) {
    // The ending is compared with regard to case, so "REPORT.TXT" becomes "REPORT.TXT.txt" while
    // "notes.txt" stays as it is.
    const std::vector<std::pair<QString, QString>> names = {
        {"report", "report.txt"},
        {"REPORT.TXT", "REPORT.TXT.txt"},
        {"notes.txt", "notes.txt"},
        {"Отчёт 1", "Отчёт 1.txt"},
    };
    for (const auto& [chosen, written] : names) {
        SCOPED_TRACE(chosen.toStdString());
        host.results = QStringLiteral("x=1");
        fake.dialogs.saveAnswers.push_back(path(chosen));
        commands.saveDocumentAs();
        EXPECT_EQ(readBytes(path(written)), QByteArray("x=1\r\n"));
        // The dialog object also holds the name with its ending, not the one the user typed.
        EXPECT_EQ(host.dialogs.FileName, path(written));
        EXPECT_EQ(documentPath(), path(written));
        // Where an ending was added, no file may appear under the bare name as well.
        if (chosen != written) {
            EXPECT_FALSE(QFileInfo::exists(path(chosen)));
        }
    }
    expectNoFailure();
}

TEST_F(FileCommands, CaptionAfterSaveAsIsTheFullPathOfTheFile) {
    host.results = QStringLiteral("1");
    fake.dialogs.saveAnswers.push_back(path("report"));
    commands.saveDocumentAs();
    // The caption ends with the path; the stored field keeps its padding.
    EXPECT_EQ(host.caption, QStringLiteral("Калькулятор - ") + path("report.txt"));
    // Saving by a short name must not shorten the field: it is still padded to the full width.
    EXPECT_EQ(host.settings().DocumentPath, documentPathField(path("report.txt")));
    EXPECT_EQ(host.settings().DocumentPath.size(), 256);
}

TEST_F(FileCommands, SaveAsOntoAnExistingFileAnsweredNoShowsTheDialogAgain) {
    const QString file = path("exists.txt");
    writeBytes(file, "keep me\r\n");
    host.results = QStringLiteral("new");
    fake.dialogs.saveAnswers.push_back(file);
    // No answers the question about replacing, and Ok answers the error box that follows the
    // cancelled second dialog.
    fake.prompts.messageAnswers = {MsgResult::No, MsgResult::Ok};
    commands.saveDocumentAs(); // the second dialog is cancelled

    ASSERT_EQ(fake.dialogs.saveRequests.size(), 2u);
    // The second dialog starts from the refused name, so the user can edit it.
    EXPECT_EQ(fake.dialogs.saveRequests[1].fileName, file);
    const auto boxes = fake.prompts.messages();
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Вы действительно хотите заменить файл?"));
    EXPECT_EQ(boxes[0].buttons, MsgButtons::YesNo);
    // Without the Critical icon this box is not counted by expectOneFailure below, which expects
    // only the cancel.
    EXPECT_EQ(boxes[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes[0].caption, ProgramTitle);
    EXPECT_EQ(readBytes(file), QByteArray("keep me\r\n"));
    expectOneFailure(32755, QStringLiteral("Cancel was selected"),
                     QStringLiteral("mnusaveas_click"));
    EXPECT_TRUE(isUntitled(host.settings().DocumentPath));
}

TEST_F(FileCommands, SaveAsOntoAnExistingFileAnsweredYesReplacesItsWholeContent) {
    const QString file = path("exists.txt");
    // The old content is longer than the new, so leftovers of it would show after the replacement.
    writeBytes(file, "a much longer old content\r\nwith two lines\r\n");
    host.results = QStringLiteral("new");
    fake.dialogs.saveAnswers.push_back(file);
    fake.prompts.messageAnswers = {MsgResult::Yes};
    commands.saveDocumentAs();
    expectNoFailure();
    EXPECT_EQ(readBytes(file), QByteArray("new\r\n"));
    EXPECT_EQ(documentPath(), file);
    // Yes goes straight on to the write without a second dialog.
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 1u);
}

// The document has a path already, yet the dialog still opens; cancelling it leaves both the path
// and the file alone.
TEST_F(FileCommands, SaveAsCancelledIsReportedAndKeepsThePath) {
    const QString file = path("doc.txt");
    writeBytes(file, "old\r\n");
    setDocument(file);
    commands.saveDocumentAs();
    expectOneFailure(32755, QStringLiteral("Cancel was selected"),
                     QStringLiteral("mnusaveas_click"));
    EXPECT_EQ(documentPath(), file);
    EXPECT_EQ(readBytes(file), QByteArray("old\r\n"));
}

TEST_F(FileCommands, SaveAsIntoAFolderThatCannotExistIsReported) {
    // The folder's name is taken by a file: the path can never be created, even by root.
    writeBytes(path("plain"), "x");
    host.results = QStringLiteral("1");
    fake.dialogs.saveAnswers.push_back(path("plain/doc"));
    commands.saveDocumentAs();
    expectOneFailure(76, QStringLiteral("Path not found"), QStringLiteral("mnusaveas_click"));
    EXPECT_TRUE(isUntitled(host.settings().DocumentPath));
    EXPECT_EQ(readBytes(path("plain")), QByteArray("x"));
}

// The name already ends in ".txt", so nothing is appended and the save meets the folder itself.
TEST_F(FileCommands, SaveAsOfAFolderNameIsReported) {
    QDir(dir.path()).mkdir(QStringLiteral("folder.txt"));
    host.results = QStringLiteral("1");
    fake.dialogs.saveAnswers.push_back(path("folder.txt"));
    commands.saveDocumentAs();
    expectOneFailure(75, QStringLiteral("Path/File access error"),
                     QStringLiteral("mnusaveas_click"));
    EXPECT_TRUE(QFileInfo(path("folder.txt")).isDir());
}

TEST_F(FileCommands, LongPathIsKeptWholeSoSavingGoesToTheChosenFile) {
    QString folder = dir.path();
    // Each round adds 27 characters until the folder's path has at least 300, past the 256 of the
    // padded field, while each single name stays short enough for the file system.
    while (folder.size() < 300)
        folder += QStringLiteral("/abcdefghijklmnopqrstuvwxyz");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/doc.txt");
    host.results = QStringLiteral("first");
    fake.dialogs.saveAnswers.push_back(file);
    commands.saveDocumentAs();
    EXPECT_EQ(documentPath(), file);

    host.results = QStringLiteral("second");
    // This save has only the stored path to go by, so a shortened one would miss the file written
    // above.
    commands.saveDocument();
    expectNoFailure();
    EXPECT_EQ(readBytes(file), QByteArray("second\r\n"));
}

// ---- "Новый" ----

TEST_F(FileCommands, NewAsksToSaveAndCancellingTheDialogStillClearsBothPanes) {
    host.main = QStringLiteral("2+2=4");
    host.results = QStringLiteral("answers");
    fake.clipboard.content = QStringLiteral("clip");
    // Yes asks for saving, and Ok closes the error box raised when the save-as dialog is
    // cancelled.
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    commands.newDocument();

    const auto boxes = fake.prompts.messages();
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Файл не сохранён, сохранить?"));
    EXPECT_EQ(boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 1u);
    expectOneFailure(32755, QStringLiteral("Cancel was selected"),
                     QStringLiteral("mnusaveas_click"));

    EXPECT_EQ(host.main, QString());
    // The results pane is not left empty: the host's load steps put the date line there.
    EXPECT_EQ(host.results, DateLine);
    // Those load steps bring the main pane forward, so the command has to switch to the results
    // pane after them.
    EXPECT_EQ(host.current, Pane::Results);
    EXPECT_EQ(fake.clipboard.content, QString());
    EXPECT_GE(fake.clipboard.clears, 1);
    EXPECT_EQ(host.loadStepRepeats, 1);
    EXPECT_TRUE(isUntitled(host.settings().DocumentPath));
}

// Blanks alone count as nothing to save, but the clipboard is still emptied.
TEST_F(FileCommands, NewWithBlankPaneAsksNothing) {
    host.results = QStringLiteral("    ");
    fake.clipboard.content = QStringLiteral("clip");
    commands.newDocument();
    EXPECT_TRUE(fake.prompts.shown.empty());
    EXPECT_EQ(host.results, DateLine);
    EXPECT_EQ(fake.clipboard.content, QString());
}

TEST_F(FileCommands, NewAnsweredNoDiscardsThePane) {
    const QString file = path("doc.txt");
    writeBytes(file, "old\r\n");
    setDocument(file);
    host.results = QStringLiteral("unsaved");
    // No means going on without saving: the text "unsaved" is dropped and the file keeps its old
    // line.
    fake.prompts.messageAnswers = {MsgResult::No};
    commands.newDocument();
    EXPECT_EQ(readBytes(file), QByteArray("old\r\n"));
    EXPECT_EQ(host.results, DateLine);
    EXPECT_TRUE(isUntitled(host.settings().DocumentPath));
}

// A titled document is saved under its own path without a dialog. The write must come before the
// load steps, or the file would receive the date line instead of "latest".
TEST_F(FileCommands, NewAnsweredYesSavesATitledDocumentFirst) {
    const QString file = path("doc.txt");
    writeBytes(file, "old\r\n");
    setDocument(file);
    host.results = QStringLiteral("latest");
    fake.prompts.messageAnswers = {MsgResult::Yes};
    commands.newDocument();
    expectNoFailure();
    EXPECT_EQ(readBytes(file), QByteArray("latest\r\n"));
    EXPECT_EQ(host.results, DateLine);
    EXPECT_TRUE(isUntitled(host.settings().DocumentPath));
}

// Unlike a cancelled dialog, which still lets the panes be cleared, a save that fails stops the
// command before anything is lost: both panes, the clipboard and the load steps stay untouched.
TEST_F(FileCommands, NewKeepsThePanesWhenTheSaveItAskedForFailed) {
    setDocument(path("removed.txt"));
    host.main = QStringLiteral("1+1");
    host.results = QStringLiteral("only copy");
    fake.clipboard.content = QStringLiteral("clip");
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::Ok};
    commands.newDocument();
    expectOneFailure(53, QStringLiteral("File not found"), QStringLiteral("mnusave_click"));
    EXPECT_EQ(host.results, QStringLiteral("only copy"));
    EXPECT_EQ(host.main, QStringLiteral("1+1"));
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("clip"));
    EXPECT_EQ(host.loadStepRepeats, 0);
}

// ---- "Печать" ----

TEST_F(FileCommands, PrintSendsThePaneWithTheChosenFont) {
    host.results = QStringLiteral("line 1\r\nline 2");
    FontChoice chosen;
    chosen.faceName = QStringLiteral("DejaVu Sans");
    // This is 12.5 points in tenths; the printer gets the whole number 12.
    chosen.pointSizeTenths = 125;
    chosen.bold = true;
    chosen.italic = true;
    chosen.color = 0x0000FF;
    fake.dialogs.fontAnswers.push_back(chosen);
    commands.printDocument();

    expectNoFailure();
    EXPECT_EQ(host.dialogs.DialogTitle, QStringLiteral("Выберите настройки шрифта для печати"));
    ASSERT_EQ(fake.printer.documents.size(), 1u);
    EXPECT_EQ(fake.printer.documents[0], QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(fake.printer.fontName, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(fake.printer.bold);
    EXPECT_EQ(fake.printer.fontSize, 12);
    EXPECT_EQ(fake.printer.color, 0x0000FFu);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(fake.printer.calls.empty());
    EXPECT_EQ(fake.printer.calls.back().what, QStringLiteral("end"));
}

TEST_F(FileCommands, PrintCancelledPrintsNothingEvenOnTheFirstUse) {
    host.results = QStringLiteral("text");
    // The command starts with CancelError off, yet the cancel must still arrive as 32755 and stop
    // it before any printer call.
    ASSERT_FALSE(host.dialogs.CancelError); // nothing has set it yet
    commands.printDocument();
    expectOneFailure(32755, QStringLiteral("Cancel was selected"),
                     QStringLiteral("mnuprint_click"));
    EXPECT_TRUE(fake.printer.calls.empty());
}

TEST_F(FileCommands, PrinterFailureIsReported) {
    host.results = QStringLiteral("text");
    // A font is chosen here so that the command gets past the dialog and the failure comes from
    // the printer.
    fake.dialogs.fontAnswers.push_back(FontChoice{QStringLiteral("Serif"), 100});
    fake.printer.fail = true;
    commands.printDocument();
    expectOneFailure(482, QStringLiteral("Printer error"), QStringLiteral("mnuprint_click"));
}

TEST_F(FileCommands, SaveKeepsTheFilesPermissionsAndFollowsALink) {
    const QString target = path("target.txt");
    writeBytes(target, "old\r\n");
    // On Unix, Qt reports the current user's rights next to the owner's, so both sets are listed
    // for the comparison at the end to match.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                             QFile::WriteUser | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, permissions));
    ASSERT_TRUE(QFile::link(target, path("link.txt")));
    // The document's path is the link, not its target. A save that replaced the path itself would
    // turn the link into a plain file and leave the target with the old text.
    setDocument(path("link.txt"));
    host.results = QStringLiteral("new");
    commands.saveDocument();
    expectNoFailure();
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(readBytes(target), QByteArray("new\r\n"));
    EXPECT_EQ(QFile::permissions(target), permissions);
}

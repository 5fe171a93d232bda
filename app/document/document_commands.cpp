/*
 * Carries out the window's file, editing and clock commands on panes, settings and dialogs that it
 * reaches through the host, with the clipboard, prompts and clock coming from the platform.
 * Opening, saving and printing each catch a Failure themselves and pass it to writeerror with the
 * command's own name, so it goes no further. Saving an untitled document turns into saving under a
 * chosen name, and setDocumentPath then keeps the stored path and the window caption together. The
 * outcome of a save matters to newDocument, which clears the panes only if no write failed.
 */
#include "document/document_commands.h"

#include "document/document_file.h"
#include "document/edit_text.h"
#include "services/cdlgex.h"
#include "services/chosen_font_print.h"
#include "services/failure.h"
#include "text/date_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

namespace korvel {

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString TextFilter = QStringLiteral("Text files|*.txt");

} // namespace

// The line ends with CRLF, so whatever is appended starts on the next line.
QString documentDateLine(const QDateTime& now, const Regional& regional) {
    return shortDateText(now.date(), regional) + QStringLiteral("  .  ") +
           longTimeText(now.time(), regional) + Crlf;
}

DocumentCommands::DocumentCommands(DocumentHost& host, const Platform& platform,
                                   const Regional& regional, QString programFolder)
    : host_(host), platform_(platform), regional_(regional), folder_(std::move(programFolder)) {}

// The platform's clock is optional and the system time stands in for it. The clipboard and the
// prompts are used without such a check, so they must be supplied.
QDateTime DocumentCommands::now() const {
    return platform_.clock ? platform_.clock->now() : QDateTime::currentDateTime();
}

// Has to run before each showing. It leaves FileName alone, so a name set earlier is still there
// when the dialog is shown again.
void DocumentCommands::prepareFileDialog(const QString& title) {
    CdlgEx& d = host_.windowDialogs();
    d.AppName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    d.CancelError = true;
    d.DialogTitle = title;
    d.Filter = TextFilter;
    d.owner = host_.dialogOwner();
}

// The caption is built from the stored field, not from the path passed in, so both show the same
// form. saveDocument trims trailing spaces from that field before using it.
void DocumentCommands::setDocumentPath(const QString& path) {
    host_.settings().DocumentPath = documentPathField(path);
    host_.setWindowCaption(documentCaption(host_.settings().DocumentPath));
}

// ---- "Файл" ----

void DocumentCommands::newDocument() {
    // A pane of nothing but spaces is cleared without asking. The date line set below counts as
    // text, so the question comes even for a new document nobody has typed in.
    if (!trimSpaces(host_.resultsText()).isEmpty()) {
        const MsgResult answer =
            platform_.prompts->messageBox(QStringLiteral("Файл не сохранён, сохранить?"),
                                          MsgButtons::YesNo, MsgIcon::Exclamation);
        // A write that failed must not be followed by wiping the only copy of the pane;
        // a cancelled save dialog is the user's choice and goes on.
        if (answer == MsgResult::Yes && saveDocument() == SaveOutcome::Failed)
            return;
    }
    host_.setMainText(QString());
    host_.setResultsText(documentDateLine(now(), regional_));
    platform_.clipboard->clear();
    host_.repeatLoadSteps();
}

void DocumentCommands::openDocument() {
    CdlgEx& d = host_.windowDialogs();
    try {
        prepareFileDialog(QStringLiteral("Открыть текстовый файл"));
        d.ShowOpen();
        // Cancelling leaves through the same catch as a failed read, before the pane or the path
        // is touched.
        if (d.Cancel)
            throw cancelFailure();
        const QString path = d.FileName;
        // The pane changes only once the file has been read whole.
        const QString text = openDocumentFile(path);
        host_.setResultsText(text);
        setDocumentPath(path);
    } catch (const Failure& f) {
        d.writeerror(f.number, f.description, QStringLiteral("mnuopen_Click"));
    }
}

DocumentCommands::SaveOutcome DocumentCommands::saveDocument() {
    if (isUntitled(host_.settings().DocumentPath))
        return saveDocumentAs();
    try {
        const QString path = trimTrailingSpaces(host_.settings().DocumentPath);
        // A file removed since it was opened or saved is reported, not silently recreated.
        if (!QFileInfo::exists(path))
            throw documentFileFailure(path, ENOENT);
        writeDocumentFile(path, host_.resultsText());
        return SaveOutcome::Saved;
    } catch (const Failure& f) {
        host_.windowDialogs().writeerror(f.number, f.description, QStringLiteral("mnusave_click"));
        return SaveOutcome::Failed;
    }
}

DocumentCommands::SaveOutcome DocumentCommands::saveDocumentAs() {
    CdlgEx& d = host_.windowDialogs();
    try {
        // Goes round again only when replacing an existing file was not confirmed; every other way
        // out returns or throws.
        for (;;) {
            prepareFileDialog(QStringLiteral("Сохранить в текстовый файл"));
            d.ShowSave();
            if (d.Cancel)
                throw cancelFailure();
            QString name = d.FileName;
            // The comparison is case-sensitive: "notes" becomes "notes.txt", and "notes.TXT"
            // becomes "notes.TXT.txt". This comes before the existence check, so the question is
            // about the file that will really be written.
            if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseSensitive)) {
                name += QStringLiteral(".txt");
                d.FileName = name;
            }
            if (documentFileExists(name) &&
                platform_.prompts->messageBox(
                    QStringLiteral("Вы действительно хотите заменить файл?"), MsgButtons::YesNo,
                    MsgIcon::None) != MsgResult::Yes)
                continue;
            writeDocumentFile(name, host_.resultsText());
            // Set only after the write, so a failed one leaves the old path and caption in place.
            setDocumentPath(name);
            return SaveOutcome::Saved;
        }
    } catch (const Failure& f) {
        d.writeerror(f.number, f.description, QStringLiteral("mnusaveas_click"));
        // The two are kept apart for newDocument, which stops on Failed but goes on after
        // Cancelled.
        return f.number == failures::Cancelled ? SaveOutcome::Cancelled : SaveOutcome::Failed;
    }
}

void DocumentCommands::printDocument() {
    CdlgEx& d = host_.windowDialogs();
    try {
        printWithChosenFont(d, platform_, host_.dialogOwner(), host_.resultsText());
    } catch (const Failure& f) {
        d.writeerror(f.number, f.description, QStringLiteral("mnuprint_click"));
    }
}

// ---- "Правка" ----

void DocumentCommands::cutSelection() {
    // The pane is asked for once, so the copied text and the removed text come from the same pane.
    const Pane pane = host_.currentPane();
    platform_.clipboard->setText(host_.selectedText(pane));
    host_.setText(pane, withoutSelection(host_.text(pane), host_.selectionStart(pane),
                                         host_.selectionLength(pane)));
}

void DocumentCommands::copySelection() {
    platform_.clipboard->setText(host_.selectedText(host_.currentPane()));
}

// With "abcd", "bc" selected and "X" on the clipboard, the pane becomes "aXbcd".
void DocumentCommands::pasteClipboard() {
    const Pane pane = host_.currentPane();
    // The clipboard's text goes in front of the selection, which stays.
    host_.setText(pane, withInserted(host_.text(pane), host_.selectionStart(pane),
                                     platform_.clipboard->text()));
}

void DocumentCommands::clearClipboard() {
    platform_.clipboard->clear();
}

void DocumentCommands::clearCurrentPane() {
    host_.setText(host_.currentPane(), QString());
}

// The line break comes first, so the time starts a new line, even in an empty pane.
void DocumentCommands::appendTime() {
    host_.appendResultsText(Crlf + timeText(now().time()));
}

void DocumentCommands::appendDate() {
    host_.appendResultsText(Crlf + dateText(now().date()));
}

void DocumentCommands::clockTick() {
    // Read once, so the captions and the hands cannot show different moments when a second or a
    // day turns between them.
    const QDateTime t = now();
    host_.setClockCaptions(timeText(t.time()), dateText(t.date()));
    // The host may have no clock to draw; the captions are updated all the same.
    if (ClockDisplay* clock = host_.clockDisplay())
        clock->setTime(t.time());
}

} // namespace korvel

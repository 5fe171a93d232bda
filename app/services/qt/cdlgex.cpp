/*
 * Holds the state of the common dialogs: the caller sets the fields, calls ShowOpen or ShowSave,
 * then reads FileName and Cancel. Both build their request in PrepareFileDialog and pass it to
 * platform_.dialogs, which must be set by then.
 */
#include "services/qt/cdlgex.h"

#include "services/failure.h"

namespace korvel {

CdlgEx::CdlgEx(const Platform& platform, QString programFolder)
    : platform_(platform), programFolder_(std::move(programFolder)) {}

void CdlgEx::InitResize(QWidget*, std::optional<int>) { skipResize_ = true; }
void CdlgEx::ResizeForm(QWidget*) { skipResize_ = false; }

// Without CancelError a cancelled dialog leaves Cancel false and FileName as it was, so the caller
// sees no difference from choosing the same file again.
void CdlgEx::cancelled() {
    if (CancelError)
        Cancel = true;
}

// A name of 255 characters passes and one of 256 throws, before any dialog opens and with FileName
// unchanged.
FileDialogRequest CdlgEx::PrepareFileDialog() const {
    if (FileName.size() > 255)
        throw Failure(failures::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    FileDialogRequest r;
    r.owner = hOwner;
    r.title = DialogTitle;
    r.fileName = FileName;
    r.initialDir = InitDir.isEmpty() ? programFolder_ : InitDir;
    r.defaultExt = DefaultExt;
    // FilterIndex counts from 1 and the request from 0: 3 becomes 2, while 0 and negative values
    // select the first filter.
    r.filterIndex = FilterIndex > 0 ? FilterIndex - 1 : 0;
    // Clears bits 5 to 7 and keeps the rest, so 0xE4 is passed on as 0x04.
    r.flags = static_cast<std::uint32_t>(flags) & ~0xE0u;
    return r;
}

void CdlgEx::ShowShutDown() {
    if (platform_.shell)
        platform_.shell->showShutDownDialog();
}

QString CdlgEx::ShowFolder(const QString&) {
    Cancel = false;
    return {};
}

void CdlgEx::ShowOpen() {
    Cancel = false;
    auto r = PrepareFileDialog();
    if (auto f = platform_.dialogs->openFile(r))
        FileName = *f;
    else
        cancelled();
}

void CdlgEx::ShowSave() {
    Cancel = false;
    auto r = PrepareFileDialog();
    if (auto f = platform_.dialogs->saveFile(r))
        FileName = *f;
    else
        cancelled();
}

void CdlgEx::ShowHelp() { HelpKey = 257; }
void CdlgEx::ShowColor() { Cancel = false; }
void CdlgEx::ShowFont() { Cancel = false; }
void CdlgEx::ShowPrinter() { Cancel = false; }
void CdlgEx::ShowUrl(QWidget*) {}
void CdlgEx::ShowMail(QWidget*) {}
void CdlgEx::Sound(int, int) {}
void CdlgEx::MsgBeep(std::uint32_t) {}

void CdlgEx::writeerror(int number, const QString& name, const QString&) {
    const QString head = number == -1 ? QStringLiteral("Error: Unknown number (Non standard)")
                                      : QStringLiteral("Error: ") + QString::number(number);
    if (platform_.prompts)
        platform_.prompts->messageBox(head + QStringLiteral("\r\n") + name, MsgButtons::Ok,
                                      MsgIcon::Critical);
}

int CdlgEx::ShowFormat(int, int, int) { return -1; }
void CdlgEx::ShowFindFiles() {}

} // namespace korvel

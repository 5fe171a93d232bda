/*
 * Carries out the calls of the CdlgEx object by turning its public properties into requests for
 * the platform's dialog, shell and prompt services. A dialog call clears Cancel, passes the
 * current properties on and writes an accepted answer back into them, so the next dialog starts
 * from that answer. A dismissed dialog leaves the properties it would have filled as they were.
 * The program folder serves both as the fallback start folder of file dialogs and as the place of
 * the error log.
 */
#include "services/cdlgex.h"

#include "services/error_log.h"
#include "services/failure.h"
#include "services/file_filters.h"

#include <QFileInfo>
#include <QUrl>

namespace korvel {

namespace {

// File-dialog option bits that would hand the dialog our own code or templates.
constexpr std::uint32_t OfnHookAndTemplates = 0x20 | 0x40 | 0x80;
constexpr std::uint32_t CcRgbInit = 1, CcFullOpen = 2, CcPreventFullOpen = 4;
// Lengths here are compared with QString::size, so they count UTF-16 units, not bytes.
constexpr int MaxFileName = 255;
constexpr int MaxFaceName = 32;
constexpr int MaxFaceNameBack = 79;
constexpr int ShFormatError = -1;

} // namespace

CdlgEx::CdlgEx(const Platform& platform, QString programFolder)
    : platform_(platform), programFolder_(std::move(programFolder)) {}

// Cancel is raised only when CancelError is set. With CancelError off, a caller cannot tell a
// dismissed dialog from an accepted one by Cancel, so it must set CancelError before the call if
// the difference matters.
void CdlgEx::cancelled() {
    if (CancelError)
        Cancel = true;
}

FileDialogRequest CdlgEx::PrepareFileDialog() const {
    // An overlong name fails here, before a dialog opens. ShowOpen and ShowSave have already
    // cleared Cancel by then, so the exception is the only sign of it.
    if (FileName.size() > MaxFileName)
        throw Failure(FailureKind::InvalidArgument);
    FileDialogRequest r;
    r.owner = owner;
    r.title = DialogTitle;
    r.filters = fileDialogFilters(Filter);
    // FilterIndex counts from 1 and the request from 0: 3 becomes 2, while 0 and negative values
    // select the first filter.
    r.filterIndex = FilterIndex > 0 ? FilterIndex - 1 : 0;
    r.fileName = FileName;
    r.initialDir = InitDir.isEmpty() ? programFolder_ : InitDir;
    r.defaultExt = DefaultExt;
    r.flags = static_cast<std::uint32_t>(flags) & ~OfnHookAndTemplates;
    return r;
}

void CdlgEx::fileChosen(const std::optional<QString>& chosen) {
    // An empty name counts as a cancel, so FileName and FileTitle change together or not at all.
    if (!chosen || chosen->isEmpty()) {
        cancelled();
        return;
    }
    FileTitle = QFileInfo(*chosen).fileName();
    FileName = *chosen;
}

void CdlgEx::ShowOpen() {
    Cancel = false;
    const FileDialogRequest r = PrepareFileDialog();
    fileChosen(platform_.dialogs->openFile(r));
}

void CdlgEx::ShowSave() {
    Cancel = false;
    const FileDialogRequest r = PrepareFileDialog();
    fileChosen(platform_.dialogs->saveFile(r));
}

void CdlgEx::ShowColor() {
    Cancel = false;
    // The flags property is shared with the file dialogs, so only its low four bits are read here.
    // A value of 3, for example, asks for both the preselected colour and the full-open dialog.
    const auto colorFlags = static_cast<std::uint32_t>(flags) & 15u;
    ColorRequest r;
    r.owner = owner;
    r.initial = RGBResult;
    r.preselect = colorFlags & CcRgbInit;
    r.fullOpen = colorFlags & CcFullOpen;
    r.preventFullOpen = colorFlags & CcPreventFullOpen;
    // The mask clears the top byte, keeping RGBResult in its 0x00BBGGRR form: 0xFF0000FF is stored
    // as 0x000000FF, which is red.
    if (auto chosen = platform_.dialogs->chooseColor(r))
        RGBResult = *chosen & 0x00FFFFFFu;
    else
        cancelled();
}

void CdlgEx::ShowFont() {
    Cancel = false;
    if (FontName.size() > MaxFaceName)
        throw Failure(FailureKind::SubscriptOutOfRange);
    FontChoice initial;
    initial.faceName = FontName;
    initial.pointSizeTenths = FontSize * 10;
    initial.bold = Bold;
    initial.italic = Italic;
    initial.underline = Underline;
    initial.strikeOut = StrikeThru;
    initial.color = RGBResult;
    const auto chosen = platform_.dialogs->chooseFont(owner, initial);
    if (!chosen) {
        cancelled();
        return;
    }
    Italic = chosen->italic;
    Underline = chosen->underline;
    StrikeThru = chosen->strikeOut;
    // The request carries tenths of a point but FontSize whole points, so the division drops the
    // fraction: 125 comes back as 12.
    FontSize = chosen->pointSizeTenths / 10;
    RGBResult = chosen->color & 0x00FFFFFFu;
    Bold = chosen->bold;
    // A face the system could not make keeps the old name.
    if (!chosen->faceName.isEmpty())
        FontName = chosen->faceName.left(MaxFaceNameBack);
}

void CdlgEx::ShowPrinter() {
    Cancel = false;
    if (!platform_.dialogs->choosePrinter(owner))
        cancelled();
}

QString CdlgEx::ShowFolder(const QString& topFolder) {
    Cancel = false;
    // The chosen folder goes into InitDir, where the next open or save dialog starts. No answer or
    // an empty one keeps the former folder.
    if (auto folder = platform_.dialogs->chooseFolder(owner, DialogPrompt, topFolder))
        if (!folder->isEmpty())
            InitDir = *folder;
    return {};
}

void CdlgEx::ShowHelp() {
    HelpKey = 257;
    // No help engine of the old kind here: the desktop opens the help file itself.
    if (!HelpFile.isEmpty())
        platform_.shell->openUrl(QUrl::fromLocalFile(HelpFile).toString());
}

void CdlgEx::ShowShutDown() {
    if (platform_.shell->showShutDownDialog())
        return;
    platform_.prompts->messageBox(
        QStringLiteral("Окно завершения работы не найдено: на этом рабочем столе его нет.\r\n"
                       "Завершите работу средствами рабочего стола."),
        MsgButtons::Ok, MsgIcon::Information);
}

void CdlgEx::ShowUrl(QObject*) {
    platform_.shell->openUrl(Url);
}

void CdlgEx::ShowMail(QObject*) {
    platform_.shell->openUrl(QStringLiteral("mailto: ") + Mail);
}

void CdlgEx::Sound(int freq, int time) {
    platform_.shell->beep(freq, time);
}

void CdlgEx::MsgBeep(std::uint32_t beepType) {
    platform_.shell->messageBeep(beepType);
}

void CdlgEx::writeerror(int number, const QString& description, const QString& procedure) {
    // The qualified name is needed because this member hides the free function of the same name.
    korvel::writeerror(*platform_.prompts, *platform_.clock, programFolder_, number, description,
                       procedure);
}

int CdlgEx::ShowFormat(int, int, int) {
    // Formatting a drive is not offered: the service reports itself unavailable.
    return ShFormatError;
}

void CdlgEx::ShowFindFiles() {
    platform_.shell->showFindFiles();
}

} // namespace korvel

// The close handler: the exit question, the save question, the geometry.
#include "window/ui/main_window.h"

#include "document/document_file.h"
#include "services/cdlgex.h"
#include "services/qt/pane_text.h"
#include "settings/settings_file.h"
#include "window/window_geometry.h"

#include <QCloseEvent>
#include <QTimer>

namespace korvel {

void MainWindow::closeEvent(QCloseEvent* event) {
    // A command of this window is still on the stack under a modal of its own
    // (a name dialog, a box, the factorization's event pump, the tray pop-up):
    // the window must outlive it. The close, questions and all, runs once the
    // last command has returned.
    if (commands_.postponeClose()) {
        event->ignore();
        return;
    }
    if (askToClose()) {
        event->ignore();
        return;
    }
    program_.SkipExitQuestions = true;
    program_.router().closeReference();
    settingsTimer_->stop();
    autosaveTimer_->stop();
    clockTimer_->stop();
    event->accept();
}

bool MainWindow::askToClose() {
    if (program_.SkipExitQuestions)
        return false;

    bool cancel = false;
    Prompts& prompts = *program_.platform.prompts;
    if (prompts.messageBox(QStringLiteral("Вы действительно хотите выйти из программы?"),
                           MsgButtons::YesNo, MsgIcon::None) != MsgResult::Yes) {
        cancel = true;
    } else if (paneHasLineBreak(body_->pane(Pane::Results)) ||
               resultsDifferFromFile(resultsText(), program_.settings.DocumentPath)) {
        switch (prompts.messageBox(QStringLiteral("Файл не сохранён, сохранить?"),
                                   MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
        case MsgResult::Yes:
            // A save that failed (full disk, lost folder) has been reported; closing now
            // would lose the results pane. A cancelled name dialog still lets it close.
            if (documentCommands_.saveDocument() == DocumentCommands::SaveOutcome::Failed)
                cancel = true;
            break;
        case MsgResult::No:
            break;
        default:
            cancel = true;
            break;
        }
    }

    // Stored also when the user stays: the question was about leaving, not the size.
    if (program_.settings.SaveGeometry == toFlag(true))
        storeGeometryAndWrite();
    return cancel;
}

void MainWindow::storeGeometryAndWrite() {
    // The outer rectangle, as the settings application places and sizes it. A
    // minimized, maximized or hidden window stores the one it had when normal:
    // the next start must neither take another size nor an empty one.
    storeWindowGeometry(program_.settings, normalOuterRect());
    try {
        writeSettings(program_.folder, program_.settings);
    } catch (const Failure& f) {
        // The record stays in memory as it is; closing goes on.
        hosts_.windowDialogs().writeerror(f.number, f.description, QStringLiteral("Form_Unload"));
    }
}

} // namespace korvel

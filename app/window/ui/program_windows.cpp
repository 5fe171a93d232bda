/*
 * Runs the start routine and carries out the window requests that reach the program's router. A
 * start ends either in the settings dialog alone or in the splash followed by a new main window; a
 * later request to show the window raises it or builds another. The guarded pointer to that window
 * is the shared state: it turns null once the window is deleted, so the forwarding methods test it
 * first.
 */
#include "window/ui/program_windows.h"

#include "services/cdlgex.h"
#include "services/failure.h"
#include "services/stale_save_files.h"
#include "settings/settings_file.h"
#include "window/start_arguments.h"
#include "window/ui/main_window.h"
#include "window/ui/settings_dialog_launcher.h"
#include "window/ui/splash_window.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace korvel {

ProgramWindows::ProgramWindows(Program& program, std::function<void()> endProgram)
    : program_(program), endProgram_(std::move(endProgram)) {
    program_.setRouter(this);
}

ProgramWindows::~ProgramWindows() {
    // Deleted here, while the members still exist: the window's destroyed signal runs the lambda
    // that resets waitingWindow_. After a close the pointer is null and this does nothing.
    delete mainWindow_.data();
    program_.setRouter(nullptr);
}

void ProgramWindows::start(const QString& argumentText) {
    removeStaleSaveFiles(program_.folder, processStartTime());
    try {
        program_.settings = readSettings(program_.folder);
        CdlgEx& dialogs = program_.dialogs();
        dialogs.CancelError = true;
        dialogs.flags = 532496;

        if (namesSettingsFile(argumentText) || program_.settings.SavedMark == 0) {
            // Alone: only the dialog's buttons create the main window.
            showSettingsDialogModal(program_, nullptr);
            return;
        }
        {
            SplashWindow splash;
            splash.exec();
        }
        createMainWindow();
    } catch (const Failure& f) {
        program_.dialogs().writeerror(f.number, f.description, QStringLiteral("Sub Main"));
    }
}

MainWindow* ProgramWindows::createMainWindow() {
    // Skipping the questions was for the window that closed (the settings
    // failure path closes its window so): a new one asks as any window does.
    program_.SkipExitQuestions = false;
    auto* form = new MainWindow(program_);
    form->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow_ = form;
    // The tick signal is emitted before the settings are applied and the window is shown. Queued,
    // the release waits until control is back in an event loop; a direct one would drop the lock
    // while the window is still hidden.
    waitingWindow_ = std::make_unique<QEventLoopLocker>();
    // Whether it is shown or closed first, the wait is over.
    connect(
        form, &MainWindow::settingsTimerTicked, this, [this] { waitingWindow_.reset(); },
        Qt::QueuedConnection);
    connect(form, &QObject::destroyed, this, [this] { waitingWindow_.reset(); });
    return form;
}

void ProgramWindows::showMainWindow() {
    if (!mainWindow_) {
        // A new window shows itself with its first settings application.
        createMainWindow();
        return;
    }
    mainWindow_->showAgain();
}

void ProgramWindows::startSettingsApplication() {
    if (mainWindow_)
        mainWindow_->startSettingsApplication();
}

void ProgramWindows::quit() {
    // Set before the callback, so windowsLeft() answers false even while windows are still open.
    ended_ = true;
    if (endProgram_)
        endProgram_();
}

void ProgramWindows::showAbout() {
    reference_.showAbout();
}

void ProgramWindows::referenceOpenChanged(bool open) {
    if (mainWindow_)
        mainWindow_->setReferenceOpen(open);
}

void ProgramWindows::showReference() {
    reference_.showReference();
}

void ProgramWindows::restoreReference() {
    reference_.restoreReference();
}

void ProgramWindows::closeReference() {
    reference_.closeReference();
}

bool ProgramWindows::windowsLeft() const {
    if (ended_)
        return false;
    // Counts even when hidden, as in the notification area or before its first tick; other windows
    // count only while visible.
    if (mainWindow_)
        return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

} // namespace korvel

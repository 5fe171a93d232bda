// The program's windows and the start routine: it decides between the settings
// dialog alone and the splash followed by the main window, and it keeps the
// main window that the settings dialog's buttons show or create.
#pragma once

#include "program/program.h"
#include "program/window_router.h"
#include "reference/ui/reference_windows.h"
#include "window/ui/main_window.h"

#include <QEventLoopLocker>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace korvel {

class ProgramWindows : public QObject, public WindowRouter {
    Q_OBJECT
public:
    // endProgram ends the run at once (main() passes the event loop's exit).
    ProgramWindows(Program& program, std::function<void()> endProgram);
    ~ProgramWindows() override;

    // The start routine ("Sub Main"), given the command-line argument text.
    void start(const QString& argumentText);

    MainWindow* mainWindow() const { return mainWindow_; }
    bool ended() const { return ended_; }
    // Whether anything is left for the event loop to run.
    bool windowsLeft() const;

    // The program's router while this object lives.
    void showMainWindow() override;
    void startSettingsApplication() override;
    void quit() override;
    void showAbout() override;
    void referenceOpenChanged(bool open) override;
    void showReference() override;
    void restoreReference() override;
    void closeReference() override;

private:
    MainWindow* createMainWindow();

    Program& program_;
    // The reference and About windows.
    ReferenceWindows reference_{program_};
    std::function<void()> endProgram_;
    QPointer<MainWindow> mainWindow_;
    // Keeps the program alive while a new main window waits, hidden, for its
    // first settings application.
    std::unique_ptr<QEventLoopLocker> waitingWindow_;
    bool ended_ = false;
};

} // namespace korvel

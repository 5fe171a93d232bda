// The main window: the menu bar over the two panes, the timers, the load step and
// the close handler. It is a view: the commands live in window-free objects
// (CalculatorCommands, MemoryCommands, ConstantCommands, TrayBehaviour,
// DocumentCommands) that reach it through WindowHosts and WindowTray; its frame
// and size rules are WindowFrame's, the settings timer's work is
// SettingsApplication's, the menu's connections are connectMainMenu's.
#pragma once

#include "document/document_commands.h"
#include "program/program.h"
#include "window/calculator_commands.h"
#include "window/constant_commands.h"
#include "window/memory_commands.h"
#include "window/running_commands.h"
#include "window/tray_behaviour.h"
#include "window/ui/command_slot.h"
#include "window/ui/main_menu.h"
#include "window/ui/main_window_body.h"
#include "window/ui/settings_application.h"
#include "window/ui/window_frame.h"
#include "window/ui/window_hosts.h"
#include "window/ui/window_tray.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QTimer;

namespace korvel {

namespace engine {
class Engine;
}
class Evaluator;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // trayArea and trayPrompts stand in for the desktop's notification area and
    // the tray control's message boxes; null means the real ones.
    explicit MainWindow(Program& program, QWidget* parent = nullptr,
                        std::unique_ptr<TrayBackend> trayArea = nullptr,
                        std::unique_ptr<PennicPrompts> trayPrompts = nullptr);
    ~MainWindow() override;

    // Shows the tray pop-up menu at a screen position; QMenu::exec unless a test
    // puts in its own.
    void setTrayPopup(std::function<void(QMenu& popup, const QPoint& at)> show) {
        trayHost_.showPopup = std::move(show);
    }
    // The window manager's frame around the client area; Qt's own unless a test
    // puts in a fake one.
    void setFrameSource(std::function<QMargins()> source) {
        frame_.frameSource = std::move(source);
    }

    // Workspace, read back by tests and other windows.
    bool degrees() const { return calculator_.degrees(); }
    const QString& lastAnswer() const { return calculator_.lastAnswer(); }
    const MemoryCells& cells() const { return memory_.cells(); }
    Pane frontPane() const { return body_->frontPane(); }
    bool fixedBorder() const { return frame_.fixedBorder(); }
    bool factorizing() const { return calculator_.factorizing(); }
    bool trayIconShown() const { return tray_.iconShown(); }

    // The panes' texts, with CR LF line ends.
    QString mainText() const { return hosts_.mainText(); }
    void setMainText(const QString& text) { hosts_.setMainText(text); }
    QString resultsText() const { return hosts_.resultsText(); }
    void setResultsText(const QString& text) { hosts_.setResultsText(text); }
    // The pane's frame to the front with its menu check.
    void showPane(Pane which) { hosts_.showPane(which); }

    // Applies the Settings record to the window (the settings timer's tick).
    void applySettingsNow();
    void startSettingsApplication();
    void setReferenceOpen(bool open);

    // The window's outer size and its change, in pixels (WindowFrame).
    QSize outerSize() const { return frame_.outerSize(); }
    void setOuterSize(const QSize& size) { frame_.setOuterSize(size); }
    QMargins frameMargins() const { return frame_.frameMargins(); }
    // The outer rectangle of the normal state, what closing stores (WindowFrame).
    QRect normalOuterRect() const { return frame_.normalOuterRect(); }
    // The window brought back from hidden or minimized (the About window's and the
    // settings dialog's way back): shown in its normal state.
    void showAgain() { frame_.showAgain(); }

signals:
    // Each tick of the settings timer, whether the application succeeds or not.
    void settingsTimerTicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTimer* newTimer(const char* name, const QString& procedure, std::function<void()> tick);
    std::function<CdlgEx&()> dialogs() {
        return [this]() -> CdlgEx& { return hosts_.windowDialogs(); };
    }
    // The slot of every menu item, timer tick and tray event: failures reported,
    // and a close asked for while commands ran carried out once they have returned.
    CommandSlot commandSlot();
    void openAboutWindow();
    void applySettingsTick();
    bool askToClose(); // true when the user stays
    void storeGeometryAndWrite();

    Program& program_;
    MainWindowBody* body_;
    MainMenu menu_;
    WindowHosts hosts_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Evaluator> evaluator_;
    DocumentCommands documentCommands_;
    CalculatorCommands calculator_;
    MemoryCommands memory_;
    ConstantCommands constants_;
    WindowFrame frame_;
    WindowTray trayHost_;
    TrayBehaviour tray_;
    std::unique_ptr<SettingsApplication> settingsApplication_;

    QTimer* settingsTimer_ = nullptr;
    QTimer* autosaveTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;

    RunningCommands commands_;
};

} // namespace korvel

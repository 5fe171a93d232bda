// The main window: the menu bar over the two panes, the timers, the load step and
// the close handler. It is a view: the commands live in window-free objects
// (CalculatorCommands, MemoryCommands, ConstantCommands, TrayBehaviour,
// DocumentCommands) that reach it through the host interfaces it implements; its
// frame and size rules are WindowFrame's, the settings timer's work is
// SettingsApplication's.
#pragma once

#include "document/ui/document_commands.h"
#include "document/ui/document_host.h"
#include "program/program.h"
#include "window/calculator_commands.h"
#include "window/constant_commands.h"
#include "window/memory_commands.h"
#include "window/tray_behaviour.h"
#include "window/ui/main_menu.h"
#include "window/ui/main_window_body.h"
#include "window/ui/settings_application.h"
#include "window/ui/window_frame.h"

#include "pennic.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QTimer;

namespace korvel {

namespace engine {
class Engine;
}
class Evaluator;

class MainWindow : public QMainWindow,
                   public DocumentHost,
                   public CalculatorHost,
                   public MemoryHost,
                   public ConstantsHost,
                   public TrayHost,
                   private SettingsApplicationHost {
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
    std::function<void(QMenu& popup, const QPoint& at)> showPopup;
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

    // Applies the Settings record to the window (the settings timer's tick).
    void applySettingsNow();
    void startSettingsApplication();
    // The pane's frame to the front with its menu check.
    void showPane(Pane which);
    void setReferenceOpen(bool open);

    // DocumentHost and PaneHost: texts use CR LF line ends, positions count in that text.
    QString mainText() const override;
    void setMainText(const QString& text) override;
    void replaceMainTextFrom(int position, const QString& text) override;
    QString resultsText() const override;
    void setResultsText(const QString& text) override;
    void appendResultsText(const QString& text) override;
    bool mainPaneCurrent() const override;
    int selectionStart(bool mainPane) const override;
    int selectionLength(bool mainPane) const override;
    QString selectedText(bool mainPane) const override;
    void setCaret(bool mainPane, int position) override;
    void reportFailure(int number, const QString& description, const QString& procedure) override;
    void setWindowCaption(const QString& caption) override;
    void repeatLoadSteps() override;
    void setClockCaptions(const QString& time, const QString& date) override;
    SettingsRecord& settings() override { return program_.settings; }
    CdlgEx& windowDialogs() override;
    QWidget* window() override { return this; }
    ClockFace* clockFace() override { return body_->clockFace(); }

    DocumentCommands& documentCommands() { return *documentCommands_; }

    // The window's outer size and its change, in pixels (WindowFrame).
    QSize outerSize() const { return frame_.outerSize(); }
    void setOuterSize(const QSize& size) { frame_.setOuterSize(size); }
    QMargins frameMargins() const { return frame_.frameMargins(); }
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
    // CalculatorHost, MemoryHost, ConstantsHost, TrayHost.
    void showAngleMeasure(bool degrees) override;
    algebra::BusyIndicator& busyIndicator() override { return body_->busyIndicator(); }
    int askCellNumber() override;
    void showCells(const MemoryCells& cells) override;
    void disableStoring() override;
    void showConstants(const QStringList& captions) override;
    bool windowMinimized() const override { return isMinimized(); }
    void hideWindow() override { hide(); }
    void restoreWindow(bool maximized) override;
    void closeWindow() override { close(); }
    bool createTrayIcon() override;
    void destroyTrayIcon() override;
    void openSettingsDialog() override;
    void openAbout() override;
    void showSavingBanner() override { body_->showSavingBanner(); }
    void hideSavingBanner() override;
    void saveDocument() override;
    // SettingsApplicationHost.
    void rebuildConstantsMenu() override { constants_.rebuildMenu(); }
    void applyAppearance(const PaneAppearance& appearance) override {
        body_->applyAppearance(appearance);
    }

    void buildTray(std::unique_ptr<TrayBackend> area, std::unique_ptr<PennicPrompts> prompts);
    QTimer* newTimer(const char* name, const QString& procedure, void (MainWindow::*tick)());
    void connectMenu();
    // An entry point's slot that reports whatever escapes it under `procedure`.
    std::function<void()> guarded(const QString& procedure, std::function<void()> body);
    void load();
    void showMainPaneUntitled();
    void writeDateLine();
    void keepMainPaneOneLine();
    void toggleClock();
    void openSettings();
    void shutDown();
    void openAboutWindow();
    void openReference();
    void restoreReference();
    void factorize();
    void showTrayMenu();
    void applySettingsTick();
    bool askToClose(); // true when the user stays
    void storeGeometryAndWrite();

    Program& program_;
    std::unique_ptr<CdlgEx> windowDialogs_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Evaluator> evaluator_;
    std::unique_ptr<DocumentCommands> documentCommands_;
    CalculatorCommands calculator_;
    MemoryCommands memory_;
    ConstantCommands constants_;
    TrayBehaviour tray_;
    WindowFrame frame_;
    std::unique_ptr<SettingsApplication> settingsApplication_;

    MainWindowBody* body_ = nullptr;
    MainMenu menu_;
    QTimer* settingsTimer_ = nullptr;
    QTimer* autosaveTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    // The notification-area icon, shown while the window is in the tray.
    Pennic* trayIcon_ = nullptr;

    bool closePending_ = false;
};

} // namespace korvel

// The main window's side of the notification area and the autosave: the tray
// icon control and the window actions that TrayBehaviour asks for.
#include "window/ui/main_window.h"

#include "system_tray_backend.h"
#include "window/ui/settings_dialog_launcher.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>

namespace korvel {

namespace {

// Tells the window when it is no longer minimized, however that happened
// (the tray, the taskbar, the settings application).
class UnminimizeWatch : public QObject {
public:
    UnminimizeWatch(QWidget* window, std::function<void()> onUnminimized)
        : QObject(window), onUnminimized_(std::move(onUnminimized)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            !static_cast<QWidget*>(watched)->isMinimized())
            onUnminimized_();
        return false;
    }

private:
    std::function<void()> onUnminimized_;
};

} // namespace

void MainWindow::buildTray(std::unique_ptr<TrayBackend> area,
                           std::unique_ptr<PennicPrompts> prompts) {
    if (!area)
        area = std::make_unique<SystemTrayBackend>();
    trayIcon_ = new Pennic(std::move(area), std::move(prompts), this);
    trayIcon_->setObjectName(QStringLiteral("Pennic1"));
    // The control has no place in the window: only its icon is ever seen.
    trayIcon_->hide();
    trayIcon_->setTextToolTip(QStringLiteral("Калькулятор"));
    trayIcon_->setErrorMessage(false);
    const QIcon own = QApplication::windowIcon();
    if (!own.isNull())
        trayIcon_->setIcon(own);

    connect(trayIcon_, &Pennic::RightClick, this,
            guarded(QStringLiteral("Pennic1_RightClick"), [this] { showTrayMenu(); }));
    connect(trayIcon_, &Pennic::LeftDblClick, this,
            guarded(QStringLiteral("Pennic1_LeftDblClick"), [this] { tray_.iconDoubleClicked(); }));

    showPopup = [](QMenu& popup, const QPoint& at) { popup.exec(at); };
    new UnminimizeWatch(this, [this] { tray_.unminimized(); });
}

void MainWindow::showTrayMenu() {
    if (showPopup)
        showPopup(*menu_.trayMenu, QCursor::pos());
}

bool MainWindow::createTrayIcon() {
    return trayIcon_->invoke(pennic_dispid::Create).toInt() != 0;
}

void MainWindow::destroyTrayIcon() {
    trayIcon_->invoke(pennic_dispid::Destroy);
}

void MainWindow::restoreWindow(bool maximized) {
    frame_.setStateUnlocked(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    show();
    raise();
    activateWindow();
}

void MainWindow::openSettingsDialog() {
    showSettingsDialogModeless(program_);
}

void MainWindow::openAbout() {
    program_.router().showAbout();
}

void MainWindow::hideSavingBanner() {
    body_->hideSavingBanner();
    showPane(mainPaneCurrent() ? Pane::Main : Pane::Results);
}

void MainWindow::saveDocument() {
    documentCommands_->saveDocument();
}

} // namespace korvel

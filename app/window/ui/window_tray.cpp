#include "window/ui/window_tray.h"

#include "document/document_commands.h"
#include "program/program.h"
#include "system_tray_backend.h"
#include "window/ui/settings_dialog_launcher.h"
#include "window/ui/window_frame.h"
#include "window/ui/window_hosts.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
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
    // Runs the callback after any state change that leaves the window not minimized, from normal
    // to maximized as well, so the callback must bear calls without a minimize before them.
    // Returning false lets the window handle the event itself.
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

WindowTray::WindowTray(QMainWindow& window, Program& program, WindowFrame& frame,
                       WindowHosts& hosts, DocumentCommands& document, QMenu& popup,
                       std::unique_ptr<TrayBackend> area, std::unique_ptr<PennicPrompts> prompts)
    : showPopup([](QMenu& menu, const QPoint& at) { menu.exec(at); }), window_(window),
      program_(program), frame_(frame), hosts_(hosts), document_(document), popup_(popup) {
    if (!area)
        area = std::make_unique<SystemTrayBackend>();
    icon_ = new Pennic(std::move(area), std::move(prompts), &window_);
    icon_->setObjectName(QStringLiteral("Pennic1"));
    // The control has no place in the window: only its icon is ever seen.
    icon_->hide();
    icon_->setTextToolTip(QStringLiteral("Калькулятор"));
    icon_->setErrorMessage(false);
    const QIcon own = QApplication::windowIcon();
    if (!own.isNull())
        icon_->setIcon(own);
    // Trays that draw the icon's menu themselves show the pop-up's items.
    icon_->setTrayMenu(&popup_);
    // A press that closes the pop-up goes nowhere else: on the icon it would
    // start a double click while the menu is still up.
    popup_.setAttribute(Qt::WA_NoMouseReplay);
}

bool WindowTray::trayAvailable() const {
    return icon_->AreaAvailable();
}

void WindowTray::connectTo(TrayBehaviour& tray, const CommandSlot& slot) {
    QObject::connect(icon_, &Pennic::RightClick, &window_,
                     slot(QStringLiteral("Pennic1_RightClick"), [this] {
                         if (showPopup)
                             showPopup(popup_, QCursor::pos());
                     }));
    QObject::connect(
        icon_, &Pennic::LeftDblClick, &window_,
        slot(QStringLiteral("Pennic1_LeftDblClick"), [&tray] { tray.iconDoubleClicked(); }));
    new UnminimizeWatch(&window_, [&tray] { tray.unminimized(); });
}

bool WindowTray::windowMinimized() const {
    return window_.isMinimized();
}

void WindowTray::hideWindow() {
    window_.hide();
}

// The state is set before show, so a hidden window comes back in its final state. Going through
// the frame lifts a fixed border when maximizing, which would otherwise hold the size.
void WindowTray::restoreWindow(bool maximized) {
    frame_.setStateUnlocked(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void WindowTray::closeWindow() {
    window_.close();
}

// Any result other than zero counts as success.
bool WindowTray::createTrayIcon() {
    return icon_->invoke(pennic_dispid::Create).toInt() != 0;
}

void WindowTray::destroyTrayIcon() {
    icon_->invoke(pennic_dispid::Destroy);
}

void WindowTray::openSettingsDialog() {
    showSettingsDialogModeless(program_);
}

void WindowTray::openAbout() {
    program_.router().showAbout();
}

void WindowTray::showSavingBanner() {
    hosts_.showSavingBanner();
}

void WindowTray::hideSavingBanner() {
    hosts_.hideSavingBanner();
}

void WindowTray::saveDocument() {
    document_.saveDocument();
}

} // namespace korvel

// The main window's side of the notification area and the autosave: the tray
// icon control, its pop-up menu and the window actions TrayBehaviour asks for.
#pragma once

#include "window/tray_behaviour.h"
#include "window/ui/command_slot.h"

#include "pennic.h"

#include <functional>
#include <memory>

class QMainWindow;
class QMenu;
class QPoint;

namespace korvel {

class DocumentCommands;
class Program;
class WindowFrame;
class WindowHosts;

class WindowTray : public TrayHost {
public:
    // area and prompts stand in for the desktop's notification area and the
    // control's message boxes; null means the real ones.
    WindowTray(QMainWindow& window, Program& program, WindowFrame& frame, WindowHosts& hosts,
               DocumentCommands& document, QMenu& popup, std::unique_ptr<TrayBackend> area,
               std::unique_ptr<PennicPrompts> prompts);

    // The icon's clicks and the window's return from minimized go to `tray`, each
    // icon event through `slot`.
    void connectTo(TrayBehaviour& tray, const CommandSlot& slot);

    // Shows the pop-up menu at a screen position; QMenu::exec unless a test puts
    // in its own.
    std::function<void(QMenu& popup, const QPoint& at)> showPopup;

    bool windowMinimized() const override;
    bool trayAvailable() const override;
    void hideWindow() override;
    void restoreWindow(bool maximized) override;
    void closeWindow() override;
    bool createTrayIcon() override;
    void destroyTrayIcon() override;
    void openSettingsDialog() override;
    void openAbout() override;
    void showSavingBanner() override;
    void hideSavingBanner() override;
    void saveDocument() override;

private:
    QMainWindow& window_;
    Program& program_;
    WindowFrame& frame_;
    WindowHosts& hosts_;
    DocumentCommands& document_;
    QMenu& popup_;
    // The notification-area icon, shown while the window is in the tray.
    Pennic* icon_ = nullptr;
};

} // namespace korvel

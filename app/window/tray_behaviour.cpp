#include "window/tray_behaviour.h"

namespace korvel {

TrayBehaviour::TrayBehaviour(TrayHost& host, SettingsRecord& settings)
    : host_(host), settings_(settings) {}

void TrayBehaviour::applyMinimizeRule() {
    if (!host_.windowMinimized() || minimizeRuleDone_)
        return;
    minimizeRuleDone_ = true;
    if (!isOn(settings_.AlwaysTray))
        return;
    if (!iconShown_)
        iconShown_ = host_.createTrayIcon();
    // Without an icon a hidden window could not be reached again: it stays in
    // the taskbar instead.
    if (iconShown_)
        host_.hideWindow();
}

void TrayBehaviour::hideToTray() {
    if (!iconShown_)
        iconShown_ = host_.createTrayIcon();
    // No icon, no hiding: the window would be lost.
    if (iconShown_)
        host_.hideWindow();
}

void TrayBehaviour::removeIcon() {
    // Destroying a missing icon would show the tray control's failure box.
    if (!iconShown_)
        return;
    iconShown_ = false;
    host_.destroyTrayIcon();
}

void TrayBehaviour::leaveTray(bool maximized) {
    host_.restoreWindow(maximized);
    removeIcon();
}

void TrayBehaviour::iconDoubleClicked() {
    leaveTray(false);
}

void TrayBehaviour::maximizeFromTray() {
    leaveTray(true);
}

void TrayBehaviour::restoreFromTray() {
    leaveTray(false);
}

void TrayBehaviour::openSettingsFromTray() {
    // The window stays hidden: the dialog's buttons show it again.
    host_.openSettingsDialog();
    removeIcon();
}

void TrayBehaviour::openAboutFromTray() {
    // The About window shows the main window again when it closes; without
    // that the icon is the only way back.
    host_.openAbout();
    removeIcon();
}

void TrayBehaviour::exitFromTray() {
    host_.closeWindow();
}

void TrayBehaviour::autosaveTick() {
    // While the autosave's own name dialog or failure box is open, the ticks
    // that its event loop lets through do not count: a second save would stack
    // a second dialog on the first, and its end would take the banner away.
    if (autosaving_)
        return;
    settings_.AutosaveTicks = static_cast<std::int16_t>(settings_.AutosaveTicks + 1);
    if (settings_.AutosaveTicks != settings_.AutosavePeriod)
        return;
    host_.showSavingBanner();
    settings_.AutosaveTicks = 0;
    autosaving_ = true;
    const std::weak_ptr<int> alive = alive_;
    try {
        host_.saveDocument();
    } catch (...) {
        if (!alive.expired())
            autosaving_ = false;
        throw;
    }
    if (alive.expired())
        return;
    autosaving_ = false;
    host_.hideSavingBanner();
}

} // namespace korvel

// The notification area and the autosave without their window: the rule that
// hides a minimized window behind a tray icon, the icon's and its pop-up menu's
// events, and the autosave's one-second tick.
#pragma once

#include "settings/settings_record.h"

#include <memory>

namespace korvel {

class TrayHost {
public:
    virtual ~TrayHost() = default;

    virtual bool windowMinimized() const = 0;
    virtual void hideWindow() = 0;
    // Shown again, in front, normal or maximized.
    virtual void restoreWindow(bool maximized) = 0;
    virtual void closeWindow() = 0;
    // Whether there is a notification area to put the icon into now.
    virtual bool trayAvailable() const = 0;
    // Puts the icon into the notification area; false when there is none to take it.
    virtual bool createTrayIcon() = 0;
    virtual void destroyTrayIcon() = 0;
    virtual void openSettingsDialog() = 0; // modeless: its buttons show the window again
    virtual void openAbout() = 0;          // shows the window again when it closes

    // "SAVING..." in place of the panes, and back.
    virtual void showSavingBanner() = 0;
    virtual void hideSavingBanner() = 0;
    // "Сохранить" of the results document; may open a name dialog or a failure box,
    // and the window may be gone when it returns.
    virtual void saveDocument() = 0;
};

class TrayBehaviour {
public:
    TrayBehaviour(TrayHost& host, SettingsRecord& settings);

    // Runs after every change of the window's state; acts once per minimizing.
    void applyMinimizeRule();
    // The window is no longer minimized, however that happened.
    void unminimized() { minimizeRuleDone_ = false; }

    // The user's own way into the notification area, for desktops that never
    // report a minimized window (Wayland): the icon, then the window hidden.
    void hideToTray();
    bool canHideToTray() const { return iconShown_ || host_.trayAvailable(); }

    void iconDoubleClicked();
    void maximizeFromTray();
    void restoreFromTray();
    void openSettingsFromTray();
    void openAboutFromTray();
    void exitFromTray();

    // One tick of the autosave counter; saves when it reaches the period.
    void autosaveTick();

    bool iconShown() const { return iconShown_; }
    bool autosaving() const { return autosaving_; }

private:
    void leaveTray(bool maximized);
    void removeIcon();

    TrayHost& host_;
    SettingsRecord& settings_;
    bool iconShown_ = false;
    bool minimizeRuleDone_ = false;
    bool autosaving_ = false;
    // Expires with this object: tells the autosave whether its window outlived the save.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace korvel

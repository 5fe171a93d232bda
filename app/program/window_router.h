// How the windows reach each other. The object that owns the windows answers
// for all of them, so a dialog asks for "the main window" without knowing the
// class that draws it, and a test puts in a recording fake.
#pragma once

namespace korvel {

class WindowRouter {
public:
    virtual ~WindowRouter() = default;

    // The main window in its normal state; created (hidden until its first
    // settings application) when none exists.
    virtual void showMainWindow() = 0;
    // The main window applies the Settings record again.
    virtual void startSettingsApplication() = 0;
    // Ends the program at once, without questions.
    virtual void quit() = 0;
    // The About window, created when none is open.
    virtual void showAbout() = 0;
    // The reference window opened or closed: the main window's check mark follows.
    virtual void referenceOpenChanged(bool open) = 0;
    // The reference window shown, created when none is open, and brought forward.
    virtual void showReference() = 0;
    // An open reference window back to its normal state; nothing when none is open.
    virtual void restoreReference() = 0;
    // An open reference window closed; nothing when none is open.
    virtual void closeReference() = 0;
};

} // namespace korvel

// Keeps the program's one reference window and one About window. The owner of
// all windows (the program's WindowRouter) hands the main window's requests
// for them to this object.
#pragma once

#include <QPointer>

namespace korvel {

class AboutWindow;
class PointerSource;
class Program;
class ReferenceWindow;

class ReferenceWindows {
public:
    // The destructor closes nothing but deletes what is left. `pointer` goes
    // to the reference window's hover detectors (null: the real pointer).
    explicit ReferenceWindows(Program& program, const PointerSource* pointer = nullptr);
    ~ReferenceWindows();
    ReferenceWindows(const ReferenceWindows&) = delete;
    ReferenceWindows& operator=(const ReferenceWindows&) = delete;

    // "Дополнительный справочный материал": show the reference window,
    // creating it when none is open, bring it forward and have the router
    // check "Справочный материал".
    void showReference();
    // "Справочный материал" while checked: an open reference window back to
    // its normal state. Nothing when none is open.
    void restoreReference();
    // Closes an open reference window (the main window minimised or closing).
    void closeReference();
    // Shows the About window, creating it when none is open. Hiding the main
    // window or removing the tray icon is the caller's part.
    void showAbout();

    ReferenceWindow* reference() const;
    AboutWindow* about() const;

private:
    Program& program_;
    const PointerSource* pointer_;
    QPointer<ReferenceWindow> reference_;
    QPointer<AboutWindow> about_;
};

} // namespace korvel

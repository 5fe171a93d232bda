// Keeps the program's one reference window and one About window, and answers
// the main window's requests for them through the program's hooks.
#pragma once

#include <QPointer>

namespace korvel {

class Form3;
class frmAbout;
class PointerSource;
class Program;

class ReferenceWindows {
public:
    // Installs showReference, restoreReference, closeReference and showAbout
    // on the program; the destructor takes them off and closes nothing but
    // deletes what is left. `pointer` goes to the reference window's hover
    // detectors (null: the real pointer).
    explicit ReferenceWindows(Program& program, const PointerSource* pointer = nullptr);
    ~ReferenceWindows();
    ReferenceWindows(const ReferenceWindows&) = delete;
    ReferenceWindows& operator=(const ReferenceWindows&) = delete;

    // "Дополнительный справочный материал": show Form3, creating it when none
    // is open, bring it forward and check "Справочный материал".
    void showReference();
    // "Справочный материал" while checked: an open Form3 back to its normal
    // state. Nothing when no reference window is open.
    void restoreReference();
    // Unloads an open Form3 (the main window minimised or closing).
    void closeReference();
    // Shows the About window, creating it when none is open. Hiding the main
    // window or removing the tray icon is the caller's part.
    void showAbout();

    Form3* form3() const;
    frmAbout* about() const;

private:
    Program& program_;
    const PointerSource* pointer_;
    QPointer<Form3> form3_;
    QPointer<frmAbout> about_;
};

} // namespace korvel

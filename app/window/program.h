// Program-wide state, owned by main(): one instance per program, no globals,
// so a test can build two programs side by side.
#pragma once

#include "services/platform.h"
#include "settings/settings_record.h"
#include "text/regional.h"

#include <QString>
#include <functional>
#include <memory>

namespace korvel {

class CdlgEx;

class Program {
public:
    Program(Platform platform, Regional regional, QString folder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform platform;
    Regional regional;
    QString folder;          // where options.calc, constants.calc and error.txt live
    SettingsRecord settings; // the one Settings record
    bool SkipExitQuestions = false;

    // The program-wide CdlgEx, created at its first use.
    CdlgEx& dialogs();

    // Hooks the start routine installs so windows can reach each other.
    std::function<void()> showMainWindow; // normal, not minimized; created when none exists
    std::function<void()> startSettingsApplication;      // starts Timer1 of the main window
    std::function<void()> quit;                          // ends the program at once
    std::function<void()> showAbout;                     // the About window
    std::function<void(bool open)> referenceOpenChanged; // checks/unchecks mnusprav
    std::function<void()> showReference;    // mnudopmaterial: show Form3, check mnusprav
    std::function<void()> restoreReference; // mnusprav while checked: Form3 to normal state
    std::function<void()> closeReference;   // unload Form3 when it is open

private:
    std::unique_ptr<CdlgEx> dialogs_;
};

} // namespace korvel

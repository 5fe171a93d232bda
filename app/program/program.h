// Program-wide state, owned by main(): one instance per program, no globals,
// so a test can build two programs side by side.
#pragma once

#include "korvel_version.h"
#include "program/window_router.h"
#include "services/platform.h"
#include "settings/settings_record.h"
#include "text/regional.h"

#include <QString>
#include <memory>

namespace korvel {

class CdlgEx;

// What the splash and About windows show under the program's title.
inline const QString ProgramVersionText = QStringLiteral("Version " KORVEL_VERSION);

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
    // While set, the main window's close asks nothing and stores nothing; a new
    // main window starts with it clear.
    bool SkipExitQuestions = false;

    // The program-wide CdlgEx, created at its first use.
    CdlgEx& dialogs();

    // The windows as one router. Until the owner of the windows installs
    // itself (and after it has gone) requests reach no window at all, so a
    // window built alone in a test never calls into a window that is gone.
    WindowRouter& router();
    // Not owned; null takes the router off again.
    void setRouter(WindowRouter* router) { router_ = router; }

private:
    std::unique_ptr<CdlgEx> dialogs_;
    WindowRouter* router_ = nullptr;
};

} // namespace korvel

// A WindowRouter that only records what the windows asked of each other.
#pragma once

#include "program/window_router.h"

#include <vector>

namespace korvel::testing {

class RecordingRouter : public WindowRouter {
public:
    void showMainWindow() override { ++mainWindowShown; }
    void startSettingsApplication() override { ++settingsApplied; }
    void quit() override { ++quits; }
    void showAbout() override { ++aboutShown; }
    void referenceOpenChanged(bool open) override { checkMarks.push_back(open); }
    void showReference() override { ++referenceShown; }
    void restoreReference() override { ++referenceRestored; }
    void closeReference() override { ++referenceClosed; }

    int mainWindowShown = 0;
    int settingsApplied = 0;
    int quits = 0;
    int aboutShown = 0;
    std::vector<bool> checkMarks; // every check or uncheck of "Справочный материал"
    int referenceShown = 0;
    int referenceRestored = 0;
    int referenceClosed = 0;
};

} // namespace korvel::testing

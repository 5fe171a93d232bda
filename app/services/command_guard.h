// The last line of defence of a command entry point (a menu item, a timer tick, a
// tray event): whatever escapes the command's own failure path is reported like a
// failure of the command instead of ending the program and losing the panes.
#pragma once

#include "services/failure_report.h"

#include <QString>
#include <functional>

namespace korvel {

// Runs `command`. A Failure that escapes is written by the reporter `reporter`
// gives (asked for only then) under `procedure`: its number and description, an
// allocation failure as 7 "Out of memory", anything else as 51 "Internal error".
// Nothing escapes from here, not even from the report.
void runGuarded(const std::function<void()>& command,
                const std::function<FailureReporter&()>& reporter,
                const QString& procedure) noexcept;

} // namespace korvel

// The last line of defence of a command entry point (a menu item, a timer tick, a
// tray event): whatever escapes the command's own failure path is reported like a
// failure of the command instead of ending the program and losing the panes.
#pragma once

#include <QString>
#include <functional>

namespace korvel {

using FailureReport = std::function<void(int number, const QString& description)>;

// Runs `command`. A Failure that escapes reaches `report` with its number and
// description, an allocation failure as 7 "Out of memory", anything else as 51
// "Internal error". Nothing escapes from here, not even from `report`.
void runGuarded(const std::function<void()>& command, const FailureReport& report) noexcept;

} // namespace korvel

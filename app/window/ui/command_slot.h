// How the main window's entry points (menu items, timer ticks, tray events) become
// slots: given the procedure name that failures are reported under and the work,
// the window returns the slot to connect.
#pragma once

#include <QString>
#include <functional>

namespace korvel {

using CommandSlot =
    std::function<std::function<void()>(const QString& procedure, std::function<void()> work)>;

} // namespace korvel

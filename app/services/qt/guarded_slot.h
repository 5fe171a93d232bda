// Slots for the main window's entry points that never let an exception through:
// menu items, timer ticks and tray events report it as a failure of the command
// (writeerror under the command's procedure name) and the window lives on.
#pragma once

#include "services/cdlgex.h"
#include "services/command_guard.h"

#include <QString>
#include <functional>
#include <utility>

namespace korvel {

// `dialogs` gives the CdlgEx that reports (fetched only when something failed).
template <class Body>
auto guardedSlot(std::function<CdlgEx&()> dialogs, QString procedure, Body body) {
    return [dialogs = std::move(dialogs), procedure = std::move(procedure),
            body = std::move(body)]() mutable {
        runGuarded(
            body, [&]() -> FailureReporter& { return dialogs(); }, procedure);
    };
}

} // namespace korvel

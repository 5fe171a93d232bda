// The main menu's items connected to the commands they run. Each item runs in
// the window's command slot, which reports its failures under the item's
// procedure name in error.txt.
#pragma once

#include "window/ui/command_slot.h"

#include <functional>

class QObject;

namespace korvel {

class CalculatorCommands;
class ConstantCommands;
class DocumentCommands;
class MemoryCommands;
class TrayBehaviour;
struct MainMenu;

struct MainMenuTargets {
    DocumentCommands& document;
    CalculatorCommands& calculator;
    MemoryCommands& memory;
    ConstantCommands& constants;
    TrayBehaviour& tray;

    // The items whose work the window does itself.
    std::function<void()> exit;
    std::function<void()> shutDown;
    std::function<void()> factorize;
    std::function<void()> openSettings;
    std::function<void()> showMainPane;
    std::function<void()> showResultsPane;
    std::function<void()> toggleClock;
    std::function<void()> restoreReference;
    std::function<void()> openAbout;
    std::function<void()> openReference;
};

// Connects every item of `menu` (the menu bar and the tray pop-up) for the life
// of `context`, each through `slot`.
void connectMainMenu(const MainMenu& menu, QObject& context, const MainMenuTargets& targets,
                     const CommandSlot& slot);

} // namespace korvel

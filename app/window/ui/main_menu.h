// The main window's menu bar and the hidden tray pop-up menu: every item with
// its caption, shortcut, separators and initial check marks. The items carry
// fixed names ("mnueval", "mnurad", ...) as objectName, so tests and other
// windows find them.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <array>

class QMainWindow;

namespace korvel {

inline constexpr int MemoryCellCount = 9;

struct MainMenu {
    QMenu* fileMenu = nullptr;
    QAction* newDocument = nullptr;
    QAction* openDocument = nullptr;
    QAction* saveDocument = nullptr;
    QAction* saveDocumentAs = nullptr;
    QAction* print = nullptr;
    QAction* exit = nullptr;
    QAction* shutDown = nullptr;

    QMenu* editMenu = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* clearClipboard = nullptr;
    QAction* clearPane = nullptr;
    QAction* time = nullptr;
    QAction* date = nullptr;

    QMenu* calculatorMenu = nullptr;
    QAction* evaluate = nullptr;
    QAction* copyAnswer = nullptr;
    QAction* copyToResults = nullptr;
    QMenu* angleMenu = nullptr;
    QAction* degrees = nullptr;
    QAction* radians = nullptr;
    QMenu* toolsMenu = nullptr;
    QAction* quadraticEquation = nullptr;
    QAction* biquadraticEquation = nullptr;
    QAction* quadraticInequality = nullptr;
    QAction* factorize = nullptr;
    QAction* settings = nullptr;

    QMenu* windowsMenu = nullptr;
    QAction* mainPane = nullptr;
    QAction* resultsPane = nullptr;
    QAction* clock = nullptr;
    QAction* reference = nullptr;

    QMenu* memoryMenu = nullptr;
    QAction* storeInNextCell = nullptr;
    QAction* insertFromCell = nullptr;
    QAction* deleteFromCell = nullptr;
    QMenu* cellsMenu = nullptr;
    std::array<QAction*, MemoryCellCount> cells{};
    QAction* addConstant = nullptr;
    QAction* deleteConstant = nullptr;
    QMenu* constantsMenu = nullptr;
    QList<QAction*> constants; // element 0 is the heading row

    QMenu* helpMenu = nullptr;
    QAction* about = nullptr;
    QAction* referenceMaterial = nullptr;

    // "Окна": into the notification area, where minimizing never says so (Wayland).
    QAction* hideToTray = nullptr;
    // The tray pop-up menu: a menu of the window that never stands in the menu bar.
    QMenu* trayMenu = nullptr;
    QAction* trayMaximize = nullptr;
    QAction* trayRestore = nullptr;
    QAction* traySettings = nullptr;
    QAction* trayHelp = nullptr;
    QAction* trayExit = nullptr;

    // Every item of the menu bar that has a shortcut.
    QList<QAction*> shortcutActions() const;
};

// Builds the menu bar of the window and the pop-up menu.
MainMenu buildMainMenu(QMainWindow* window);

// A caption shown literally: '&' would otherwise mark a mnemonic.
QString menuCaption(const QString& text);

// A memory cell's caption as its item in `menu` shows it: cut with an ellipsis to
// a third of the screen, so the submenu and its shortcuts stay on the screen. The
// cell keeps its whole text; only the item shows less.
QString cellMenuCaption(const QString& caption, const QMenu& menu);

} // namespace korvel

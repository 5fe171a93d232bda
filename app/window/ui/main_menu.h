// The main window's menu bar and the hidden tray pop-up menu: every item with
// its caption, shortcut, separators and design check marks. The items carry
// their design names as objectName, so tests and other windows find them.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <array>

class QMainWindow;

namespace korvel {

inline constexpr int MemoryCellCount = 9;

struct Form1Menu {
    QMenu* mnufile = nullptr;
    QAction* mnunew = nullptr;
    QAction* mnuopen = nullptr;
    QAction* mnusave = nullptr;
    QAction* mnusaveas = nullptr;
    QAction* mnuprint = nullptr;
    QAction* mnuexit = nullptr;
    QAction* mnuend = nullptr;

    QMenu* mnuedit = nullptr;
    QAction* mnucut = nullptr;
    QAction* mnucopy = nullptr;
    QAction* mnupaste = nullptr;
    QAction* mnuclearbuf = nullptr;
    QAction* mnurefresh = nullptr;
    QAction* mnutime = nullptr;
    QAction* mnudate = nullptr;

    QMenu* mnuCalculator = nullptr;
    QAction* mnueval = nullptr;
    QAction* mnucopyresulttoclipboard = nullptr;
    QAction* mnucopyvichtowind = nullptr;
    QMenu* mnumera = nullptr;
    QAction* mnudeg = nullptr;
    QAction* mnurad = nullptr;
    QMenu* mnudop = nullptr;
    QAction* mnucalccvadr = nullptr;
    QAction* mnucalcbicvadr = nullptr;
    QAction* mnusolvecvadrnerav = nullptr;
    QAction* mnurazlogenie = nullptr;
    QAction* mnuoptions = nullptr;

    QMenu* mnuwindows = nullptr;
    QAction* mnumainwindow = nullptr;
    QAction* mnuresultwindow = nullptr;
    QAction* mnuclock = nullptr;
    QAction* mnusprav = nullptr;

    QMenu* mnememory = nullptr;
    QAction* pasteinnext = nullptr;
    QAction* pasteoutof = nullptr;
    QAction* mnudeletefromyach = nullptr;
    QMenu* mnuyachs = nullptr;
    std::array<QAction*, MemoryCellCount> mnuyach{};
    QAction* mnuaddconst = nullptr;
    QAction* mnudeleteconst = nullptr;
    QMenu* mnuconstants = nullptr;
    QList<QAction*> mnuconst; // element 0 is the heading row

    QMenu* mnuhelp = nullptr;
    QAction* mnuabout = nullptr;
    QAction* mnudopmaterial = nullptr;

    // The tray pop-up menu: a menu of the window that never stands in the menu bar.
    QMenu* MNUPOPUP = nullptr;
    QAction* mnupopmax = nullptr;
    QAction* mnupopnorm = nullptr;
    QAction* mnupopopt = nullptr;
    QAction* mnupophelp = nullptr;
    QAction* mnupopexit = nullptr;

    // Every item of the menu bar that has a shortcut.
    QList<QAction*> shortcutActions() const;
};

// Builds the menu bar of the window and the pop-up menu.
Form1Menu buildForm1Menu(QMainWindow* window);

// A caption shown literally: '&' would otherwise mark a mnemonic.
QString menuCaption(const QString& text);

} // namespace korvel

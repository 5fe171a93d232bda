/*
 * Builds the main window's menu bar and the separate tray menu, and prepares captions that come
 * from user text. buildMainMenu creates each menu through menu(), fills it through item() and
 * checkItem(), and returns the pointers in a MainMenu; it connects no slots, so the caller gives
 * the items their effect. The order of the calls is the order on the screen. menuCaption and
 * cellMenuCaption make arbitrary text fit to stand as an item's caption.
 */
#include "window/ui/main_menu.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace korvel {

namespace {

// The name goes on the menu and on its menuAction, so a search for either type finds it. The menu
// shows nowhere until addMenu hangs it into the bar or another menu; the parent owns it either
// way.
QMenu* menu(QWidget* parent, const char* name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// The menu passed in must have the window as its parent, as those from menu() do, submenus
// included; otherwise the item would belong to some other widget. An omitted shortcut leaves the
// item without one.
QAction* item(QMenu* into, const char* name, const QString& caption,
              const QKeySequence& shortcut = {}) {
    // Parented to the window, so findChild reaches every item from the window.
    auto* a = new QAction(caption, into->parentWidget());
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    // Menu shortcuts stay the menu's even while a pane has the focus.
    a->setShortcutContext(Qt::WindowShortcut);
    into->addAction(a);
    return a;
}

// The mark is set while nothing is connected yet, so the initial state triggers no command. Later
// Qt flips the mark itself on a click, before triggered is emitted.
QAction* checkItem(QMenu* into, const char* name, const QString& caption,
                   const QKeySequence& shortcut, bool checked) {
    QAction* a = item(into, name, caption, shortcut);
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

} // namespace

// For example, "A&B" becomes "A&&B", which the menu draws as "A&B".
QString menuCaption(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    // A tab would split the caption into text and shortcut columns.
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return shown;
}

// The limit is in pixels: a screen 1920 wide gives 640, while on one 300 wide with characters
// averaging 7 the floor of 20 characters wins, 140 over 100. With no screen at all, a width of
// 1024 gives 341.
QString cellMenuCaption(const QString& caption, const QMenu& menu) {
    const QScreen* screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
    const QFontMetrics metrics(menu.font());
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    const int limit = std::max(screenWidth / 3, metrics.averageCharWidth() * 20);
    // No character is narrower than a pixel, so a cell of megabytes is cut to what
    // could ever show before it is measured.
    const QString shown = QString(caption).left(limit).replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Ampersands are doubled only after the cut, so the width counts each one once, as drawn, and
    // the ellipsis cannot split a pair.
    return menuCaption(metrics.elidedText(shown, Qt::ElideRight, limit));
}

// The list is kept by hand: an item that gains a shortcut in buildMainMenu must be added here too.
// It holds 28 single items and the 9 cells, 37 in all. On a MainMenu that buildMainMenu has not
// filled, the entries are null pointers.
QList<QAction*> MainMenu::shortcutActions() const {
    QList<QAction*> all{newDocument,    openDocument,
                        saveDocument,   saveDocumentAs,
                        print,          exit,
                        shutDown,       cut,
                        copy,           paste,
                        clearClipboard, clearPane,
                        evaluate,       copyAnswer,
                        copyToResults,  degrees,
                        radians,        settings,
                        mainPane,       resultsPane,
                        clock,          storeInNextCell,
                        insertFromCell, deleteFromCell,
                        addConstant,    deleteConstant,
                        about,          referenceMaterial};
    for (QAction* a : cells)
        all << a;
    return all;
}

// The returned struct owns nothing: its pointers stay good only as long as the window's menus and
// items do. A second call for the same window would add a second set under the same names.
MainMenu buildMainMenu(QMainWindow* window) {
    MainMenu m;
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    using K = QKeySequence;

    m.fileMenu = menu(window, "mnufile", QStringLiteral("Файл"));
    m.newDocument = item(m.fileMenu, "mnunew", QStringLiteral("Новый"), K(Qt::CTRL | Qt::Key_N));
    m.openDocument =
        item(m.fileMenu, "mnuopen", QStringLiteral("Открыть"), K(Qt::CTRL | Qt::Key_O));
    m.saveDocument =
        item(m.fileMenu, "mnusave", QStringLiteral("Сохранить"), K(Qt::CTRL | Qt::Key_S));
    m.saveDocumentAs =
        item(m.fileMenu, "mnusaveas", QStringLiteral("Сохранить как"), K(Qt::Key_F12));
    m.fileMenu->addSeparator();
    m.print = item(m.fileMenu, "mnuprint", QStringLiteral("Печать"), K(Qt::CTRL | Qt::Key_P));
    m.fileMenu->addSeparator();
    m.exit = item(m.fileMenu, "mnuexit", QStringLiteral("Выход"), K(Qt::CTRL | Qt::Key_Q));
    m.shutDown =
        item(m.fileMenu, "mnuend", QStringLiteral("Выход из Windows"), K(Qt::CTRL | Qt::Key_F));
    bar->addMenu(m.fileMenu);

    m.editMenu = menu(window, "mnuedit", QStringLiteral("Правка"));
    m.cut = item(m.editMenu, "mnucut", QStringLiteral("Вырезать"), K(Qt::CTRL | Qt::Key_X));
    m.copy = item(m.editMenu, "mnucopy", QStringLiteral("Копировать"), K(Qt::CTRL | Qt::Key_C));
    m.paste = item(m.editMenu, "mnupaste", QStringLiteral("Вставить"), K(Qt::CTRL | Qt::Key_V));
    m.clearClipboard = item(m.editMenu, "mnuclearbuf", QStringLiteral("Очистить буфер обмена"),
                            K(Qt::ALT | Qt::Key_Backspace));
    m.clearPane = item(m.editMenu, "mnurefresh", QStringLiteral("Очистить текущее окно"),
                       K(Qt::SHIFT | Qt::Key_Delete));
    m.editMenu->addSeparator();
    m.time = item(m.editMenu, "mnutime", QStringLiteral("00:00:00"));
    m.date = item(m.editMenu, "mnudate", QString());
    bar->addMenu(m.editMenu);

    m.calculatorMenu = menu(window, "mnuCalculator", QStringLiteral("Калькулятор"));
    m.evaluate =
        item(m.calculatorMenu, "mnueval", QStringLiteral("Вычислить"), K(Qt::CTRL | Qt::Key_F3));
    m.copyAnswer =
        item(m.calculatorMenu, "mnucopyresulttoclipboard",
             QStringLiteral("Скопировать ответ в буфер обмена"), K(Qt::CTRL | Qt::Key_F4));
    m.copyToResults =
        item(m.calculatorMenu, "mnucopyvichtowind",
             QStringLiteral("Скопировать в окно результатов вычисления"), K(Qt::CTRL | Qt::Key_F5));
    m.calculatorMenu->addSeparator();
    // A submenu takes its place where addMenu is called, not where it is created, so this one
    // lands below the separator once its items are in.
    m.angleMenu = menu(window, "mnumera", QStringLiteral("Мера углов"));
    // No QActionGroup joins degrees and radians here, so checking one does not uncheck the other;
    // the code that handles them has to keep exactly one marked.
    m.degrees =
        checkItem(m.angleMenu, "mnudeg", QStringLiteral("Градусы"), K(Qt::CTRL | Qt::Key_D), false);
    m.radians =
        checkItem(m.angleMenu, "mnurad", QStringLiteral("Радианы"), K(Qt::CTRL | Qt::Key_A), true);
    m.calculatorMenu->addMenu(m.angleMenu);
    m.toolsMenu = menu(window, "mnudop", QStringLiteral("Дополнительные функции"));
    m.quadraticEquation =
        item(m.toolsMenu, "mnucalccvadr", QStringLiteral("Вычислить корни квадратного уравнения"));
    m.biquadraticEquation = item(m.toolsMenu, "mnucalcbicvadr",
                                 QStringLiteral("Вычислить корни биквадратного уравнения"));
    m.quadraticInequality =
        item(m.toolsMenu, "mnusolvecvadrnerav", QStringLiteral("Решить квадратное неравенство"));
    m.factorize = item(m.toolsMenu, "mnurazlogenie", QStringLiteral("Разложить на множители"));
    m.calculatorMenu->addMenu(m.toolsMenu);
    m.settings =
        item(m.calculatorMenu, "mnuoptions", QStringLiteral("Настройки"), K(Qt::CTRL | Qt::Key_F6));
    bar->addMenu(m.calculatorMenu);

    m.windowsMenu = menu(window, "mnuwindows", QStringLiteral("Окна"));
    m.mainPane = checkItem(m.windowsMenu, "mnumainwindow", QStringLiteral("Основное окно"),
                           K(Qt::CTRL | Qt::Key_M), true);
    m.resultsPane =
        checkItem(m.windowsMenu, "mnuresultwindow", QStringLiteral("Окно результатов вычисления"),
                  K(Qt::CTRL | Qt::Key_R), false);
    m.clock = checkItem(m.windowsMenu, "mnuclock", QStringLiteral("Показать часы"),
                        K(Qt::CTRL | Qt::Key_W), false);
    // Has no shortcut of its own; F2 belongs to referenceMaterial in the help menu, which is a
    // separate action.
    m.reference =
        checkItem(m.windowsMenu, "mnusprav", QStringLiteral("Справочный материал"), {}, false);
    m.windowsMenu->addSeparator();
    m.hideToTray = item(m.windowsMenu, "mnutray", QStringLiteral("Свернуть в трей"));
    bar->addMenu(m.windowsMenu);

    m.memoryMenu = menu(window, "mnememory", QStringLiteral("Память"));
    m.storeInNextCell =
        item(m.memoryMenu, "pasteinnext", QStringLiteral("Добавить в следующую ячейку"),
             K(Qt::CTRL | Qt::Key_F7));
    m.insertFromCell = item(m.memoryMenu, "pasteoutof", QStringLiteral("Вставить из ячейки"),
                            K(Qt::CTRL | Qt::Key_F8));
    m.deleteFromCell = item(m.memoryMenu, "mnudeletefromyach", QStringLiteral("Удалить из ячейки"),
                            K(Qt::CTRL | Qt::Key_F9));
    m.cellsMenu = menu(window, "mnuyachs", QStringLiteral("Ячейки памяти"));
    // Raising MemoryCellCount without adding names here would leave null entries, and so cells
    // with empty object names; lowering it stops the build.
    static const char* const cellNames[MemoryCellCount] = {"mnuyach_0", "mnuyach_1", "mnuyach_2",
                                                           "mnuyach_3", "mnuyach_4", "mnuyach_5",
                                                           "mnuyach_6", "mnuyach_7", "mnuyach_8"};
    // Names count from 0, captions and keys from 1: k = 0 gives mnuyach_0, "№1" and Ctrl+Shift+F1,
    // k = 8 gives mnuyach_8, "№9" and Ctrl+Shift+F9. The sum relies on Qt numbering its function
    // keys consecutively.
    for (int k = 0; k < MemoryCellCount; ++k) {
        QAction* a = item(m.cellsMenu, cellNames[k], QStringLiteral("№%1 - None").arg(k + 1),
                          K(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_F1 + k)));
        // Disabling also turns the shortcut off, so a cell still showing None cannot be triggered
        // from the keyboard.
        a->setEnabled(false);
        m.cells[static_cast<std::size_t>(k)] = a;
    }
    m.memoryMenu->addMenu(m.cellsMenu);
    m.addConstant =
        item(m.memoryMenu, "mnuaddconst", QStringLiteral("Добавить константу"), K(Qt::Key_F9));
    m.deleteConstant =
        item(m.memoryMenu, "mnudeleteconst", QStringLiteral("Удалить константу"), K(Qt::Key_F11));
    m.constantsMenu = menu(window, "mnuconstants", QStringLiteral("Константы"));
    // The heading takes index 0, so the first constant appended after it has index 1.
    m.constants << item(m.constantsMenu, "mnuconst_0",
                        QStringLiteral("ИМЯ   = Значение - комментарий"));
    m.memoryMenu->addMenu(m.constantsMenu);
    bar->addMenu(m.memoryMenu);

    m.helpMenu = menu(window, "mnuhelp", QStringLiteral("Справка"));
    m.about = item(m.helpMenu, "mnuabout", QStringLiteral("О программе"), K(Qt::Key_F1));
    m.referenceMaterial = item(m.helpMenu, "mnudopmaterial",
                               QStringLiteral("Дополнительный справочный материал"), K(Qt::Key_F2));
    bar->addMenu(m.helpMenu);

    // Never passed to addMenu, so its caption shows nowhere and it must be popped up explicitly.
    // Its items are actions of their own: traySettings and settings share a caption but need
    // separate connections. None has a shortcut, so shortcutActions leaves them out.
    m.trayMenu = menu(window, "MNUPOPUP", QStringLiteral("MNUPOPUP"));
    m.trayMaximize = item(m.trayMenu, "mnupopmax", QStringLiteral("Максимизировать окно"));
    m.trayRestore = item(m.trayMenu, "mnupopnorm", QStringLiteral("Восстановить окно"));
    m.trayMenu->addSeparator();
    m.traySettings = item(m.trayMenu, "mnupopopt", QStringLiteral("Настройки"));
    m.trayHelp = item(m.trayMenu, "mnupophelp", QStringLiteral("Помощь"));
    m.trayMenu->addSeparator();
    m.trayExit = item(m.trayMenu, "mnupopexit", QStringLiteral("Выход"));

    return m;
}

} // namespace korvel

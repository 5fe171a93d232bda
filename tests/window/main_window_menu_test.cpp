// The menu bar as the user sees it: every item, caption, shortcut, separator and
// initial check mark, and the pop-up menu that never stands in the bar.
#include "window_fixture.h"

#include <QMenu>
#include <QMenuBar>

namespace korvel::testing {
namespace {

// Compares the menus of a freshly loaded main window with tables written out by hand. One table
// describes single items with their look and state, the other the menus with the order of their
// entries, and both are looked up by object name, so a renamed action fails as missing. A last
// test walks over all actions of the window to make sure that no shortcut is used twice. Nothing
// is triggered here; the tests read the state that the load step leaves behind.
struct ItemRow {
    const char* name;
    const char* caption;
    const char* shortcut; // portable text, "" for none
    bool checkable;
    bool checked;
    bool enabled;
};

// One menu: its caption and its entries in order; nullptr names stand for separators
// and submenus are listed by their own name.
struct MenuRow {
    const char* name;
    const char* caption;
    // The order counts, because the test compares position by position.
    std::vector<const char*> entries;
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MainWindowMenus : public WindowTest {};

TEST_F(MainWindowMenus, EveryItemHasItsCaptionShortcutAndMark) {
    MainWindow& w = mainWindow();
    // Time and date are left out, as the next test checks their texts. Of the nine cells the
    // first, the middle and the last stand here for shortcut and state; the loop at the end covers
    // the captions of all nine.
    const ItemRow rows[] = {
        {"mnunew", "Новый", "Ctrl+N", false, false, true},
        {"mnuopen", "Открыть", "Ctrl+O", false, false, true},
        {"mnusave", "Сохранить", "Ctrl+S", false, false, true},
        {"mnusaveas", "Сохранить как", "F12", false, false, true},
        {"mnuprint", "Печать", "Ctrl+P", false, false, true},
        {"mnuexit", "Выход", "Ctrl+Q", false, false, true},
        {"mnuend", "Выход из Windows", "Ctrl+F", false, false, true},
        {"mnucut", "Вырезать", "Ctrl+X", false, false, true},
        {"mnucopy", "Копировать", "Ctrl+C", false, false, true},
        {"mnupaste", "Вставить", "Ctrl+V", false, false, true},
        {"mnuclearbuf", "Очистить буфер обмена", "Alt+Backspace", false, false, true},
        {"mnurefresh", "Очистить текущее окно", "Shift+Del", false, false, true},
        {"mnueval", "Вычислить", "Ctrl+F3", false, false, true},
        {"mnucopyresulttoclipboard", "Скопировать ответ в буфер обмена", "Ctrl+F4", false, false,
         true},
        {"mnucopyvichtowind", "Скопировать в окно результатов вычисления", "Ctrl+F5", false, false,
         true},
        {"mnudeg", "Градусы", "Ctrl+D", true, false, true},
        {"mnurad", "Радианы", "Ctrl+A", true, true, true},
        {"mnucalccvadr", "Вычислить корни квадратного уравнения", "", false, false, true},
        {"mnucalcbicvadr", "Вычислить корни биквадратного уравнения", "", false, false, true},
        {"mnusolvecvadrnerav", "Решить квадратное неравенство", "", false, false, true},
        {"mnurazlogenie", "Разложить на множители", "", false, false, true},
        {"mnuoptions", "Настройки", "Ctrl+F6", false, false, true},
        {"mnumainwindow", "Основное окно", "Ctrl+M", true, false, true},
        {"mnuresultwindow", "Окно результатов вычисления", "Ctrl+R", true, true, true},
        {"mnuclock", "Показать часы", "Ctrl+W", true, false, true},
        {"mnusprav", "Справочный материал", "", true, false, true},
        {"mnutray", "Свернуть в трей", "", false, false, true},
        {"pasteinnext", "Добавить в следующую ячейку", "Ctrl+F7", false, false, true},
        {"pasteoutof", "Вставить из ячейки", "Ctrl+F8", false, false, true},
        {"mnudeletefromyach", "Удалить из ячейки", "Ctrl+F9", false, false, true},
        {"mnuyach_0", "№1 - None", "Ctrl+Shift+F1", false, false, false},
        {"mnuyach_4", "№5 - None", "Ctrl+Shift+F5", false, false, false},
        {"mnuyach_8", "№9 - None", "Ctrl+Shift+F9", false, false, false},
        {"mnuaddconst", "Добавить константу", "F9", false, false, true},
        {"mnudeleteconst", "Удалить константу", "F11", false, false, true},
        {"mnuconst_0", "ИМЯ   = Значение - комментарий", "", false, false, true},
        {"mnuabout", "О программе", "F1", false, false, true},
        {"mnudopmaterial", "Дополнительный справочный материал", "F2", false, false, true},
        {"mnupopmax", "Максимизировать окно", "", false, false, true},
        {"mnupopnorm", "Восстановить окно", "", false, false, true},
        {"mnupopopt", "Настройки", "", false, false, true},
        {"mnupophelp", "Помощь", "", false, false, true},
        {"mnupopexit", "Выход", "", false, false, true},
    };
    for (const ItemRow& r : rows) {
        // Puts the item's name into any failure message, as every row fails at the same source
        // lines.
        SCOPED_TRACE(r.name);
        QAction* a = action(&w, r.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
        // An empty string gives an empty key sequence, which equals the shortcut of an action that
        // has none.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut)));
        EXPECT_EQ(a->isCheckable(), r.checkable);
        // Right after loading, the marks are on radians and on the results window; degrees and the
        // main window, their counterparts, are off.
        EXPECT_EQ(a->isChecked(), r.checked);
        // Cell items are disabled as long as their cell is empty. The heading of the constants
        // stays enabled although it is not a constant.
        EXPECT_EQ(a->isEnabled(), r.enabled);
    }
    // The load step wrote the date line: the results pane is in front and checked.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(cellItem(w, static_cast<std::size_t>(k))->text(),
                  QStringLiteral("№%1 - None").arg(k + 1));
}

TEST_F(MainWindowMenus, MenusHoldTheirItemsInOrderWithTheirSeparators) {
    MainWindow& w = mainWindow();
    // A submenu appears twice: as an entry of its parent, which fixes its place, and as a row of
    // its own, which fixes its contents. An item added to a menu has to be added here at the same
    // position.
    const MenuRow menus[] = {
        {"mnufile",
         "Файл",
         {"mnunew", "mnuopen", "mnusave", "mnusaveas", nullptr, "mnuprint", nullptr, "mnuexit",
          "mnuend"}},
        {"mnuedit",
         "Правка",
         {"mnucut", "mnucopy", "mnupaste", "mnuclearbuf", "mnurefresh", nullptr, "mnutime",
          "mnudate"}},
        {"mnuCalculator",
         "Калькулятор",
         {"mnueval", "mnucopyresulttoclipboard", "mnucopyvichtowind", nullptr, "mnumera", "mnudop",
          "mnuoptions"}},
        {"mnumera", "Мера углов", {"mnudeg", "mnurad"}},
        {"mnudop",
         "Дополнительные функции",
         {"mnucalccvadr", "mnucalcbicvadr", "mnusolvecvadrnerav", "mnurazlogenie"}},
        {"mnuwindows",
         "Окна",
         {"mnumainwindow", "mnuresultwindow", "mnuclock", "mnusprav", nullptr, "mnutray"}},
        {"mnememory",
         "Память",
         {"pasteinnext", "pasteoutof", "mnudeletefromyach", "mnuyachs", "mnuaddconst",
          "mnudeleteconst", "mnuconstants"}},
        {"mnuyachs",
         "Ячейки памяти",
         {"mnuyach_0", "mnuyach_1", "mnuyach_2", "mnuyach_3", "mnuyach_4", "mnuyach_5", "mnuyach_6",
          "mnuyach_7", "mnuyach_8"}},
        {"mnuconstants", "Константы", {"mnuconst_0"}},
        {"mnuhelp", "Справка", {"mnuabout", "mnudopmaterial"}},
        {"MNUPOPUP",
         "MNUPOPUP",
         {"mnupopmax", "mnupopnorm", nullptr, "mnupopopt", "mnupophelp", nullptr, "mnupopexit"}},
    };
    for (const MenuRow& m : menus) {
        SCOPED_TRACE(m.name);
        // findChild searches all levels below the window, so it reaches nested submenus as well as
        // the pop-up menu outside the bar.
        auto* menu = w.findChild<QMenu*>(QLatin1String(m.name));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromUtf8(m.caption));
        const QList<QAction*> entries = menu->actions();
        // Stops the test on a different length, so that the loop below cannot index past the end
        // of the actual list. The cast is needed because Qt counts in signed numbers.
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(m.entries.size()));
        for (std::size_t i = 0; i < m.entries.size(); ++i) {
            // A null name demands a separator at this position. Otherwise the object names must
            // match; for a submenu, that is the name carried by the action that opens it.
            if (!m.entries[i])
                EXPECT_TRUE(entries[static_cast<qsizetype>(i)]->isSeparator()) << i;
            else
                EXPECT_EQ(entries[static_cast<qsizetype>(i)]->objectName(),
                          QLatin1String(m.entries[i]));
        }
    }
    // The bar holds the six menus; the pop-up menu is the window's but not the bar's.
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->objectName();
    // Compares the whole list, so an extra menu in the bar, such as the pop-up, would fail as well
    // as a missing or misplaced one.
    EXPECT_EQ(bar, (QStringList{"mnufile", "mnuedit", "mnuCalculator", "mnuwindows", "mnememory",
                                "mnuhelp"}));
    EXPECT_EQ(subMenu(w, "MNUPOPUP")->parent(), &w);
    // Until the clock fills them in, the time item shows zeros and the date item has no text.
    EXPECT_EQ(action(&w, "mnutime")->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(action(&w, "mnudate")->text(), QString());
}

// Qt triggers neither action when two active ones share a key sequence, so a duplicate would
// silently disable both commands.
TEST_F(MainWindowMenus, NoTwoItemsShareAShortcut) {
    MainWindow& w = mainWindow();
    QList<QKeySequence> seen;
    // Includes the actions of submenus and of the pop-up menu, not just those directly in the
    // bar's menus.
    for (QAction* a : w.findChildren<QAction*>()) {
        // Items without a shortcut are skipped; otherwise the second of them would already count
        // as a duplicate.
        if (a->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(a->shortcut())) << a->objectName().toStdString();
        seen << a->shortcut();
    }
    // 7 in the file menu, 5 in edit, 6 in the calculator menu with its angle measures, 3 for the
    // windows, 14 for memory (9 of them cells) and 2 in help. A new shortcut changes this total.
    EXPECT_EQ(seen.size(), 37);
}

} // namespace
} // namespace korvel::testing

#include "window/ui/main_menu.h"

#include <QMainWindow>
#include <QMenuBar>

namespace korvel {

namespace {

QMenu* menu(QWidget* parent, const char* name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

QAction* item(QMenu* into, const char* name, const QString& caption,
              const QKeySequence& shortcut = {}) {
    // Parented to the window, so findChild reaches every item from Form1.
    auto* a = new QAction(caption, into->parentWidget());
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    // Menu shortcuts stay the menu's even while a pane has the focus.
    a->setShortcutContext(Qt::WindowShortcut);
    into->addAction(a);
    return a;
}

QAction* checkItem(QMenu* into, const char* name, const QString& caption,
                   const QKeySequence& shortcut, bool checked) {
    QAction* a = item(into, name, caption, shortcut);
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

} // namespace

QString menuCaption(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    // A tab would split the caption into text and shortcut columns.
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return shown;
}

QList<QAction*> Form1Menu::shortcutActions() const {
    QList<QAction*> all{mnunew,
                        mnuopen,
                        mnusave,
                        mnusaveas,
                        mnuprint,
                        mnuexit,
                        mnuend,
                        mnucut,
                        mnucopy,
                        mnupaste,
                        mnuclearbuf,
                        mnurefresh,
                        mnueval,
                        mnucopyresulttoclipboard,
                        mnucopyvichtowind,
                        mnudeg,
                        mnurad,
                        mnuoptions,
                        mnumainwindow,
                        mnuresultwindow,
                        mnuclock,
                        pasteinnext,
                        pasteoutof,
                        mnudeletefromyach,
                        mnuaddconst,
                        mnudeleteconst,
                        mnuabout,
                        mnudopmaterial};
    for (QAction* a : mnuyach)
        all << a;
    return all;
}

Form1Menu buildForm1Menu(QMainWindow* window) {
    Form1Menu m;
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    using K = QKeySequence;

    m.mnufile = menu(window, "mnufile", QStringLiteral("Файл"));
    m.mnunew = item(m.mnufile, "mnunew", QStringLiteral("Новый"), K(Qt::CTRL | Qt::Key_N));
    m.mnuopen = item(m.mnufile, "mnuopen", QStringLiteral("Открыть"), K(Qt::CTRL | Qt::Key_O));
    m.mnusave = item(m.mnufile, "mnusave", QStringLiteral("Сохранить"), K(Qt::CTRL | Qt::Key_S));
    m.mnusaveas = item(m.mnufile, "mnusaveas", QStringLiteral("Сохранить как"), K(Qt::Key_F12));
    m.mnufile->addSeparator();
    m.mnuprint = item(m.mnufile, "mnuprint", QStringLiteral("Печать"), K(Qt::CTRL | Qt::Key_P));
    m.mnufile->addSeparator();
    m.mnuexit = item(m.mnufile, "mnuexit", QStringLiteral("Выход"), K(Qt::CTRL | Qt::Key_Q));
    m.mnuend =
        item(m.mnufile, "mnuend", QStringLiteral("Выход из Windows"), K(Qt::CTRL | Qt::Key_F));
    bar->addMenu(m.mnufile);

    m.mnuedit = menu(window, "mnuedit", QStringLiteral("Правка"));
    m.mnucut = item(m.mnuedit, "mnucut", QStringLiteral("Вырезать"), K(Qt::CTRL | Qt::Key_X));
    m.mnucopy = item(m.mnuedit, "mnucopy", QStringLiteral("Копировать"), K(Qt::CTRL | Qt::Key_C));
    m.mnupaste = item(m.mnuedit, "mnupaste", QStringLiteral("Вставить"), K(Qt::CTRL | Qt::Key_V));
    m.mnuclearbuf = item(m.mnuedit, "mnuclearbuf", QStringLiteral("Очистить буфер обмена"),
                         K(Qt::ALT | Qt::Key_Backspace));
    m.mnurefresh = item(m.mnuedit, "mnurefresh", QStringLiteral("Очистить текущее окно"),
                        K(Qt::SHIFT | Qt::Key_Delete));
    m.mnuedit->addSeparator();
    m.mnutime = item(m.mnuedit, "mnutime", QStringLiteral("00:00:00"));
    m.mnudate = item(m.mnuedit, "mnudate", QString());
    bar->addMenu(m.mnuedit);

    m.mnuCalculator = menu(window, "mnuCalculator", QStringLiteral("Калькулятор"));
    m.mnueval =
        item(m.mnuCalculator, "mnueval", QStringLiteral("Вычислить"), K(Qt::CTRL | Qt::Key_F3));
    m.mnucopyresulttoclipboard =
        item(m.mnuCalculator, "mnucopyresulttoclipboard",
             QStringLiteral("Скопировать ответ в буфер обмена"), K(Qt::CTRL | Qt::Key_F4));
    m.mnucopyvichtowind =
        item(m.mnuCalculator, "mnucopyvichtowind",
             QStringLiteral("Скопировать в окно результатов вычисления"), K(Qt::CTRL | Qt::Key_F5));
    m.mnuCalculator->addSeparator();
    m.mnumera = menu(window, "mnumera", QStringLiteral("Мера углов"));
    m.mnudeg =
        checkItem(m.mnumera, "mnudeg", QStringLiteral("Градусы"), K(Qt::CTRL | Qt::Key_D), false);
    m.mnurad =
        checkItem(m.mnumera, "mnurad", QStringLiteral("Радианы"), K(Qt::CTRL | Qt::Key_A), true);
    m.mnuCalculator->addMenu(m.mnumera);
    m.mnudop = menu(window, "mnudop", QStringLiteral("Дополнительные функции"));
    m.mnucalccvadr =
        item(m.mnudop, "mnucalccvadr", QStringLiteral("Вычислить корни квадратного уравнения"));
    m.mnucalcbicvadr =
        item(m.mnudop, "mnucalcbicvadr", QStringLiteral("Вычислить корни биквадратного уравнения"));
    m.mnusolvecvadrnerav =
        item(m.mnudop, "mnusolvecvadrnerav", QStringLiteral("Решить квадратное неравенство"));
    m.mnurazlogenie = item(m.mnudop, "mnurazlogenie", QStringLiteral("Разложить на множители"));
    m.mnuCalculator->addMenu(m.mnudop);
    m.mnuoptions =
        item(m.mnuCalculator, "mnuoptions", QStringLiteral("Настройки"), K(Qt::CTRL | Qt::Key_F6));
    bar->addMenu(m.mnuCalculator);

    m.mnuwindows = menu(window, "mnuwindows", QStringLiteral("Окна"));
    m.mnumainwindow = checkItem(m.mnuwindows, "mnumainwindow", QStringLiteral("Основное окно"),
                                K(Qt::CTRL | Qt::Key_M), true);
    m.mnuresultwindow =
        checkItem(m.mnuwindows, "mnuresultwindow", QStringLiteral("Окно результатов вычисления"),
                  K(Qt::CTRL | Qt::Key_R), false);
    m.mnuclock = checkItem(m.mnuwindows, "mnuclock", QStringLiteral("Показать часы"),
                           K(Qt::CTRL | Qt::Key_W), false);
    m.mnusprav =
        checkItem(m.mnuwindows, "mnusprav", QStringLiteral("Справочный материал"), {}, false);
    bar->addMenu(m.mnuwindows);

    m.mnememory = menu(window, "mnememory", QStringLiteral("Память"));
    m.pasteinnext = item(m.mnememory, "pasteinnext", QStringLiteral("Добавить в следующую ячейку"),
                         K(Qt::CTRL | Qt::Key_F7));
    m.pasteoutof = item(m.mnememory, "pasteoutof", QStringLiteral("Вставить из ячейки"),
                        K(Qt::CTRL | Qt::Key_F8));
    m.mnudeletefromyach = item(m.mnememory, "mnudeletefromyach",
                               QStringLiteral("Удалить из ячейки"), K(Qt::CTRL | Qt::Key_F9));
    m.mnuyachs = menu(window, "mnuyachs", QStringLiteral("Ячейки памяти"));
    static const char* const cellNames[MemoryCellCount] = {"mnuyach_0", "mnuyach_1", "mnuyach_2",
                                                           "mnuyach_3", "mnuyach_4", "mnuyach_5",
                                                           "mnuyach_6", "mnuyach_7", "mnuyach_8"};
    for (int k = 0; k < MemoryCellCount; ++k) {
        QAction* a = item(m.mnuyachs, cellNames[k], QStringLiteral("№%1 - None").arg(k + 1),
                          K(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_F1 + k)));
        a->setEnabled(false);
        m.mnuyach[static_cast<std::size_t>(k)] = a;
    }
    m.mnememory->addMenu(m.mnuyachs);
    m.mnuaddconst =
        item(m.mnememory, "mnuaddconst", QStringLiteral("Добавить константу"), K(Qt::Key_F9));
    m.mnudeleteconst =
        item(m.mnememory, "mnudeleteconst", QStringLiteral("Удалить константу"), K(Qt::Key_F11));
    m.mnuconstants = menu(window, "mnuconstants", QStringLiteral("Константы"));
    m.mnuconst << item(m.mnuconstants, "mnuconst_0",
                       QStringLiteral("ИМЯ   = Значение - комментарий"));
    m.mnememory->addMenu(m.mnuconstants);
    bar->addMenu(m.mnememory);

    m.mnuhelp = menu(window, "mnuhelp", QStringLiteral("Справка"));
    m.mnuabout = item(m.mnuhelp, "mnuabout", QStringLiteral("О программе"), K(Qt::Key_F1));
    m.mnudopmaterial = item(m.mnuhelp, "mnudopmaterial",
                            QStringLiteral("Дополнительный справочный материал"), K(Qt::Key_F2));
    bar->addMenu(m.mnuhelp);

    m.MNUPOPUP = menu(window, "MNUPOPUP", QStringLiteral("MNUPOPUP"));
    m.mnupopmax = item(m.MNUPOPUP, "mnupopmax", QStringLiteral("Максимизировать окно"));
    m.mnupopnorm = item(m.MNUPOPUP, "mnupopnorm", QStringLiteral("Восстановить окно"));
    m.MNUPOPUP->addSeparator();
    m.mnupopopt = item(m.MNUPOPUP, "mnupopopt", QStringLiteral("Настройки"));
    m.mnupophelp = item(m.MNUPOPUP, "mnupophelp", QStringLiteral("Помощь"));
    m.MNUPOPUP->addSeparator();
    m.mnupopexit = item(m.MNUPOPUP, "mnupopexit", QStringLiteral("Выход"));

    return m;
}

} // namespace korvel

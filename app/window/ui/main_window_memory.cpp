// The menu "Память": memory cells and user constants.
#include "window/ui/main_window.h"

#include "calc/constants_file.h"
#include "services/qt/cdlgex.h"
#include "text/number_text.h"
#include "text/space_trim.h"
#include "window/ui/cell_number_dialog.h"
#include "services/qt/pane_text.h"

#include <QPlainTextEdit>
#include <cmath>

namespace korvel {

namespace {

QString fitted(const QString& text, int width) {
    return text.left(width).leftJustified(width);
}

} // namespace

void Form1::updateCellItems() {
    for (int cell = 1; cell <= MemoryCells::Count; ++cell) {
        QAction* item = menu.mnuyach[static_cast<std::size_t>(cell - 1)];
        item->setText(menuCaption(cells_.caption(cell)));
        item->setEnabled(cells_.filled(cell));
    }
    cells_.writeTo(program_.settings);
}

void Form1::pasteinnext_click() {
    Prompts& prompts = *program_.platform.prompts;
    // The selection is always taken from the main pane, whichever pane is in front.
    if (paneSelectionLength(Text1) < 2) {
        prompts.messageBox(
            QStringLiteral("Вам необходимо выделить текст длиной не менее 2 символов"),
            MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (cells_.full()) {
        menu.pasteinnext->setEnabled(false);
        return;
    }
    if (mainPaneCurrent()) {
        Clipboard& clipboard = *program_.platform.clipboard;
        clipboard.setText(paneSelectedText(Text1));
        cells_.store(clipboard.text());
        updateCellItems();
    }
    if (!cells_.full() && !mainPaneCurrent())
        prompts.messageBox(QStringLiteral("Вставлять в память можно только из основного окна"),
                           MsgButtons::Ok, MsgIcon::None);
}

void Form1::insertCell(int cell) {
    Clipboard& clipboard = *program_.platform.clipboard;
    clipboard.setText(cells_.text(cell));
    QPlainTextEdit* pane = currentPane();
    const QString inserted = clipboard.text();
    const QString text = paneText(pane);
    const int p = paneSelectionStart(pane);
    // In front of the selection: the selection itself stays.
    if (pane == Text1)
        setMainText(text.left(p) + inserted + text.mid(p));
    else
        setResultsText(text.left(p) + inserted + text.mid(p));
    setPaneCaret(pane, p + static_cast<int>(inserted.size()));
}

void Form1::mnuyach_click(int index) {
    if (cells_.filled(index + 1))
        insertCell(index + 1);
}

void Form1::pasteoutof_click() {
    const int cell = Dialog::askCellNumber(program_.regional, this);
    if (cell == 0 || !cells_.filled(cell))
        return;
    insertCell(cell);
}

void Form1::mnudeletefromyach_click() {
    try {
        const int cell = Dialog::askCellNumber(program_.regional, this);
        if (cell == 0 || !cells_.filled(cell))
            return;
        cells_.remove(cell);
        updateCellItems();
    } catch (const Failure& f) {
        windowDialogs().writeerror(f.number, f.description,
                                   QStringLiteral("mnudeletefromyach_click"));
    }
}

void Form1::rebuildConstantsMenu() {
    while (menu.mnuconst.size() > 1) {
        QAction* item = menu.mnuconst.takeLast();
        menu.mnuconstants->removeAction(item);
        delete item;
    }
    const std::vector<Constant> constants = ConstantsFile(program_.folder).readAll();
    int k = 0;
    for (const Constant& c : constants) {
        ++k;
        const QString caption = c.name + QStringLiteral(" = ") +
                                NumberText(c.value, program_.regional) + QStringLiteral(" - ") +
                                trimSpaces(c.description);
        auto* item = new QAction(menuCaption(caption), this);
        item->setObjectName(QStringLiteral("mnuconst_%1").arg(k));
        menu.mnuconstants->addAction(item);
        menu.mnuconst << item;
    }
    program_.settings.ConstantCount = static_cast<std::int16_t>(k);
}

void Form1::mnuaddconst_click() {
    Prompts& prompts = *program_.platform.prompts;
    try {
        QString name;
        do {
            const auto answer = prompts.inputBox(
                QStringLiteral("Введите имя константы\r\nПример: pi"), QString(), QString());
            name = fitted(answer.value_or(QString()), ConstantNameLength);
        } while (trimSpaces(name).isEmpty());

        double value = 0;
        do {
            const auto answer =
                prompts.inputBox(QStringLiteral("Введите значение константы\r\nПример: 5.143"),
                                 QString(), QStringLiteral("0"));
            value = answer ? leadingNumber(*answer) : 0;
            // A number past the double range overflows the reading, as the
            // classic Val does, rather than storing an infinity.
            if (!std::isfinite(value))
                throw Failure(6, QStringLiteral("Overflow"));
        } while (value == 0);

        QString description;
        do {
            const auto answer = prompts.inputBox(
                QStringLiteral("Введите описание константы\r\nПример: значение числа пи"),
                QString(), QString());
            description = fitted(answer.value_or(QString()), ConstantDescriptionLength);
        } while (trimSpaces(description).isEmpty());

        ConstantsFile(program_.folder).append(Constant{name, value, description});
        rebuildConstantsMenu();
    } catch (const Failure& f) {
        windowDialogs().writeerror(f.number, f.description, QStringLiteral("mnuaddconst_click"));
    }
}

void Form1::mnudeleteconst_click() {
    Prompts& prompts = *program_.platform.prompts;
    try {
        // Cancel answers an empty text, which is a name like any other.
        const QString answer =
            prompts
                .inputBox(QStringLiteral("Введите имя удаляемой константы или ноль"), QString(),
                          QStringLiteral("0"))
                .value_or(QString());
        const auto number = readRegionalNumber(answer, program_.regional);
        if (number && *number == 0)
            return;
        if (!ConstantsFile(program_.folder).remove(answer))
            return;
        prompts.messageBox(QStringLiteral("Константа удалена"), MsgButtons::Ok, MsgIcon::None);
        rebuildConstantsMenu();
    } catch (const Failure& f) {
        windowDialogs().writeerror(f.number, f.description, QStringLiteral("mnudeleteconst_click"));
    }
}

} // namespace korvel

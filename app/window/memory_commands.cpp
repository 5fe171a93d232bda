/*
 * Connects the memory cells with the panes, the clipboard and the settings record. Text passes
 * through the clipboard both when it is stored and when it is inserted, so either command replaces
 * what the clipboard held. The cells are changed only here, and each change is followed by
 * cellsChanged().
 */
#include "window/memory_commands.h"

#include "services/failure.h"

namespace korvel {

MemoryCommands::MemoryCommands(MemoryHost& host, SettingsRecord& settings, Prompts& prompts,
                               Clipboard& clipboard)
    : host_(host), settings_(settings), prompts_(prompts), clipboard_(clipboard) {}

// Must follow every change to cells_; otherwise the menu and the record would still describe the
// old cells.
void MemoryCommands::cellsChanged() {
    host_.showCells(cells_);
    cells_.writeTo(settings_);
}

void MemoryCommands::clear() {
    cells_ = MemoryCells();
    cellsChanged();
}

void MemoryCommands::storeSelectionInNextCell() {
    // The selection is always taken from the main pane, whichever pane is in front.
    if (host_.selectionLength(Pane::Main) < 2) {
        prompts_.messageBox(
            QStringLiteral("Вам необходимо выделить текст длиной не менее 2 символов"),
            MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // Tested after the selection length, so a selection that is too short gets its message even
    // when all cells are filled.
    if (cells_.full()) {
        host_.disableStoring();
        return;
    }
    const bool fromMain = host_.currentPane() == Pane::Main;
    if (fromMain) {
        clipboard_.setText(host_.selectedText(Pane::Main));
        cells_.store(clipboard_.text());
        cellsChanged();
    }
    if (!cells_.full() && !fromMain)
        prompts_.messageBox(QStringLiteral("Вставлять в память можно только из основного окна"),
                            MsgButtons::Ok, MsgIcon::None);
}

void MemoryCommands::insertCell(int cell) {
    // Also covers the 0 that the number prompt gives when the user chose no cell.
    if (!cells_.filled(cell))
        return;
    clipboard_.setText(cells_.text(cell));
    const Pane pane = host_.currentPane();
    const QString inserted = clipboard_.text();
    const QString text = host_.text(pane);
    const int p = host_.selectionStart(pane);
    // In front of the selection: the selection itself stays.
    host_.setText(pane, text.left(p) + inserted + text.mid(p));
    // The caret is set after the text, since its position counts in the new text. With "12" in the
    // pane, the caret at 1 and "99" inserted, the pane reads "1992" and the caret stands at 3.
    host_.setCaret(pane, p + static_cast<int>(inserted.size()));
}

void MemoryCommands::insertFromCell() {
    insertCell(host_.askCellNumber());
}

void MemoryCommands::deleteCell() {
    try {
        const int cell = host_.askCellNumber();
        // An empty cell or the answer 0 ends the command without a message.
        if (!cells_.filled(cell))
            return;
        cells_.remove(cell);
        cellsChanged();
    } catch (const Failure& f) {
        host_.writeerror(f.number, f.description, QStringLiteral("mnudeletefromyach_click"));
    }
}

} // namespace korvel

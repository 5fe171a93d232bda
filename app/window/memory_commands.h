// The memory cells of the menu "Память" without their window: storing the main
// pane's selection, inserting a cell's text, emptying a cell.
#pragma once

#include "document/pane_host.h"
#include "services/platform.h"
#include "settings/settings_record.h"
#include "window/memory_cells.h"

namespace korvel {

class MemoryHost : public PaneHost {
public:
    // The cell number prompt: 1 to 9, or 0 when the user gave none.
    virtual int askCellNumber() = 0;
    // The cells' menu items follow the model.
    virtual void showCells(const MemoryCells& cells) = 0;
    // "Добавить в следующую ячейку" turned off once every cell is filled.
    virtual void disableStoring() = 0;
};

class MemoryCommands {
public:
    MemoryCommands(MemoryHost& host, SettingsRecord& settings, Prompts& prompts,
                   Clipboard& clipboard);

    // All cells empty, as at the window's load.
    void clear();
    // The main pane's selection (at least two characters) into the next empty cell.
    void storeSelectionInNextCell();
    // The number prompt, then that cell's text into the current pane.
    void insertFromCell();
    // A cell's menu item: its text into the current pane.
    void insertCell(int cell);
    // The number prompt, then that cell emptied; the later cells move up.
    void deleteCell();

    const MemoryCells& cells() const { return cells_; }

private:
    void cellsChanged();

    MemoryHost& host_;
    SettingsRecord& settings_;
    Prompts& prompts_;
    Clipboard& clipboard_;
    MemoryCells cells_;
};

} // namespace korvel

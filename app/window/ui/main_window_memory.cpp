// The main window's side of the menu "Память": the cell number prompt and the
// menu items of the cells and the constants.
#include "window/ui/main_window.h"

#include "window/ui/cell_number_dialog.h"

namespace korvel {

int MainWindow::askCellNumber() {
    return CellNumberDialog::askCellNumber(program_.regional, this);
}

void MainWindow::showCells(const MemoryCells& cells) {
    for (int cell = 1; cell <= MemoryCells::Count; ++cell) {
        QAction* item = menu_.cells[static_cast<std::size_t>(cell - 1)];
        item->setText(menuCaption(cells.caption(cell)));
        item->setEnabled(cells.filled(cell));
    }
}

void MainWindow::disableStoring() {
    menu_.storeInNextCell->setEnabled(false);
}

void MainWindow::showConstants(const QStringList& captions) {
    // Element 0 is the heading row; it stays.
    while (menu_.constants.size() > 1) {
        QAction* item = menu_.constants.takeLast();
        menu_.constantsMenu->removeAction(item);
        delete item;
    }
    int k = 0;
    for (const QString& caption : captions) {
        auto* item = new QAction(menuCaption(caption), this);
        item->setObjectName(QStringLiteral("mnuconst_%1").arg(++k));
        menu_.constantsMenu->addAction(item);
        menu_.constants << item;
    }
}

} // namespace korvel

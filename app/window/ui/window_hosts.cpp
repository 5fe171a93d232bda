/*
 * Carries the command objects' requests to the main window's panes, menu items, clock face and
 * dialogs. Which pane is current is kept in the menu checks alone: showPane sets them together
 * with the pane in front, and currentPane reads them back. Changes to the results text pass
 * through a handler connected in the constructor, which brings that pane forward. The dialog
 * object is made on first use, while the settings stay in the program's own record.
 */
#include "window/ui/window_hosts.h"

#include "document/document_commands.h"
#include "document/document_file.h"
#include "document/ui/clock_face.h"
#include "program/program.h"
#include "services/cdlgex.h"
#include "services/qt/pane_text.h"
#include "window/ui/cell_number_dialog.h"
#include "window/ui/main_menu.h"

#include <QMainWindow>
#include <QPlainTextEdit>

namespace korvel {

// Both handlers capture this object but are tied to the window's lifetime, so no pane text may
// change once this object is gone while the window still lives.
WindowHosts::WindowHosts(QMainWindow& window, Program& program, MainWindowBody& body,
                         MainMenu& menu, std::function<void()> rebuildConstantsMenu)
    : window_(window), program_(program), body_(body), menu_(menu),
      rebuildConstantsMenu_(std::move(rebuildConstantsMenu)) {
    // Any line break goes at once from the main pane, typed or pasted.
    QObject::connect(body_.pane(Pane::Main), &QPlainTextEdit::textChanged, &window_,
                     [this] { removePaneLineBreaks(body_.pane(Pane::Main)); });
    QObject::connect(body_.pane(Pane::Results), &QPlainTextEdit::textChanged, &window_,
                     [this] { showPane(Pane::Results); });
}

// Defined here, where cdlgex.h is included: the unique_ptr needs the complete CdlgEx type to
// delete it.
WindowHosts::~WindowHosts() = default;

// ---- the panes ----

QString WindowHosts::mainText() const {
    return paneText(body_.pane(Pane::Main));
}
void WindowHosts::setMainText(const QString& text) {
    setPaneText(body_.pane(Pane::Main), text);
}
void WindowHosts::replaceMainTextFrom(int position, const QString& text) {
    replacePaneTextFrom(body_.pane(Pane::Main), position, text);
}
QString WindowHosts::resultsText() const {
    return paneText(body_.pane(Pane::Results));
}
void WindowHosts::setResultsText(const QString& text) {
    // Every write shows the results pane, also when the text stays the same.
    setPaneText(body_.pane(Pane::Results), text);
    showPane(Pane::Results);
}
// An empty text changes nothing and so raises no textChanged; the pane is then shown directly.
// Otherwise the constructor's handler shows it.
void WindowHosts::appendResultsText(const QString& text) {
    // Through the document's cursor: the change handler runs once, on the change.
    if (text.isEmpty())
        showPane(Pane::Results);
    else
        appendPaneText(body_.pane(Pane::Results), text);
}
// Anything but a checked main item counts as the results pane.
Pane WindowHosts::currentPane() const {
    return menu_.mainPane->isChecked() ? Pane::Main : Pane::Results;
}
int WindowHosts::selectionStart(Pane pane) const {
    return paneSelectionStart(body_.pane(pane));
}
int WindowHosts::selectionLength(Pane pane) const {
    return paneSelectionLength(body_.pane(pane));
}
QString WindowHosts::selectedText(Pane pane) const {
    return paneSelectedText(body_.pane(pane));
}
void WindowHosts::setCaret(Pane pane, int position) {
    setPaneCaret(body_.pane(pane), position);
}

void WindowHosts::showPane(Pane which) {
    body_.showPane(which);
    menu_.mainPane->setChecked(which == Pane::Main);
    menu_.resultsPane->setChecked(which == Pane::Results);
}

// The menu check is the clock's state, and the caption names what the next click will do.
void WindowHosts::toggleClock() {
    const bool show = !menu_.clock->isChecked();
    menu_.clock->setText(show ? QStringLiteral("Скрыть часы") : QStringLiteral("Показать часы"));
    menu_.clock->setChecked(show);
    // The time is set before the face appears, so it doesn't come up with an old one.
    if (show)
        body_.clockFace()->setTime(program_.platform.clock->now().time());
    body_.showClock(show);
}

// Showing the banner leaves the menu checks alone, so they still tell which pane belongs in front.
void WindowHosts::hideSavingBanner() {
    body_.hideSavingBanner();
    showPane(currentPane());
}

// ---- the window around them ----

void WindowHosts::writeerror(int number, const QString& description, const QString& procedure) {
    windowDialogs().writeerror(number, description, procedure);
}
void WindowHosts::setWindowCaption(const QString& caption) {
    window_.setWindowTitle(caption);
}
// The path is stored before the caption is built from it. The results pane ends up in front,
// because setResultsText shows it after the main pane.
void WindowHosts::repeatLoadSteps() {
    windowDialogs().MsgBeep(240);
    showPane(Pane::Main);
    program_.settings.DocumentPath = documentPathField(UntitledDocument);
    setWindowCaption(documentCaption(program_.settings.DocumentPath));
    setResultsText(documentDateLine(program_.platform.clock->now(), program_.regional));
}
void WindowHosts::setClockCaptions(const QString& time, const QString& date) {
    menu_.time->setText(menuCaption(time));
    menu_.date->setText(menuCaption(date));
}
SettingsRecord& WindowHosts::settings() {
    return program_.settings;
}
// Made at the first call and kept, so later callers share the same object.
CdlgEx& WindowHosts::windowDialogs() {
    if (!dialogs_)
        dialogs_ = std::make_unique<CdlgEx>(program_.platform, program_.folder);
    return *dialogs_;
}
QObject* WindowHosts::dialogOwner() {
    return &window_;
}
ClockDisplay* WindowHosts::clockDisplay() {
    return body_.clockFace();
}

void WindowHosts::showAngleMeasure(bool degrees) {
    menu_.degrees->setChecked(degrees);
    menu_.radians->setChecked(!degrees);
}

void WindowHosts::applyAppearance(const PaneAppearance& appearance) {
    body_.applyAppearance(appearance);
}

// ---- the menu "Память" ----

int WindowHosts::askCellNumber() {
    return CellNumberDialog::askCellNumber(program_.regional, &window_);
}

// Cells count from 1 and the menu's list from 0: cell 1 is item 0. The list must hold at least
// MemoryCells::Count items. An empty cell still gets its caption but can't be chosen.
void WindowHosts::showCells(const MemoryCells& cells) {
    for (int cell = 1; cell <= MemoryCells::Count; ++cell) {
        QAction* item = menu_.cells[static_cast<std::size_t>(cell - 1)];
        item->setText(cellMenuCaption(cells.caption(cell), *menu_.cellsMenu));
        item->setEnabled(cells.filled(cell));
    }
}

// Nothing in this class enables the item again; showCells leaves it as it is.
void WindowHosts::disableStoring() {
    menu_.storeInNextCell->setEnabled(false);
}

void WindowHosts::showConstants(const QStringList& captions) {
    // Element 0 is the heading row; it stays.
    while (menu_.constants.size() > 1) {
        QAction* item = menu_.constants.takeLast();
        menu_.constantsMenu->removeAction(item);
        // Deleted at once, so this must not run from a signal of one of these items.
        delete item;
    }
    // Numbering starts at 1 to match the list behind the heading: two captions give mnuconst_1 and
    // mnuconst_2 as elements 1 and 2.
    int k = 0;
    for (const QString& caption : captions) {
        auto* item = new QAction(menuCaption(caption), &window_);
        item->setObjectName(QStringLiteral("mnuconst_%1").arg(++k));
        menu_.constantsMenu->addAction(item);
        menu_.constants << item;
    }
}

} // namespace korvel

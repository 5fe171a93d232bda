/*
 * Assembles the calculator's main window and serves as the host through which the command objects
 * read and change the panes, the marks and the caption. The constructor makes the engine,
 * evaluator and commands, then the body, menu, tray, timers and settings application, and only
 * then runs load() and starts the timers. Menu clicks and timer ticks pass through guarded(),
 * which ties them to the window's CdlgEx and a procedure name. The check marks in menu_ double as
 * state: the current pane, the visible clock and the open reference window are read back from
 * them.
 */
#include "window/ui/main_window.h"

#include "calc/evaluation.h"
#include "document/document_file.h"
#include "document/ui/clock_face.h"
#include "engine/engine.h"
#include "services/qt/cdlgex.h"
#include "services/qt/guarded_slot.h"
#include "services/qt/pane_text.h"
#include "services/qt/twips.h"
#include "text/date_text.h"
#include "window/ui/menu_shortcut_filter.h"
#include "window/ui/settings_dialog_launcher.h"
#include "window/window_geometry.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

namespace korvel {

namespace {

// The procedure name a menu item's failures are reported under: its handler's
// name in error.txt.
QString procedureOf(const QAction* action) {
    // main_menu_wiring.cpp holds the same rule in a copy of its own, so a changed name has to be
    // changed in both places.
    const QString name = action->objectName();
    if (name == QLatin1String("mnueval"))
        return QStringLiteral("Mnueval_click");
    if (name == QLatin1String("mnuopen"))
        return QStringLiteral("mnuopen_Click");
    return name + QStringLiteral("_click");
}

} // namespace

// Members are initialized in the order of their declaration, not of this list: engine_ must be
// declared before evaluator_, and evaluator_ before calculator_, because each is dereferenced for
// the next. The commands receive *this before body_ and menu_ exist, so their constructors must
// not call back into pane or menu methods.
MainWindow::MainWindow(Program& program, QWidget* parent, std::unique_ptr<TrayBackend> trayArea,
                       std::unique_ptr<PennicPrompts> trayPrompts)
    : QMainWindow(parent), program_(program),
      engine_(std::make_unique<engine::Engine>(QRandomGenerator::system()->generate())),
      evaluator_(std::make_unique<Evaluator>(*engine_, program.folder, program.regional)),
      documentCommands_(std::make_unique<DocumentCommands>(*this, program.platform,
                                                           program.regional, program.folder)),
      calculator_(*this, *evaluator_, program.settings, *program.platform.prompts,
                  *program.platform.clipboard, program.regional),
      memory_(*this, program.settings, *program.platform.prompts, *program.platform.clipboard),
      constants_(*this, program.settings, *program.platform.prompts, program.folder,
                 program.regional),
      tray_(*this, program.settings), frame_(*this, [this] {
          tray_.applyMinimizeRule();
          program_.router().closeReference();
      }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Калькулятор"));

    body_ = new MainWindowBody(this);
    setCentralWidget(body_);
    QPlainTextEdit* mainPane = body_->pane(Pane::Main);
    QPlainTextEdit* resultsPane = body_->pane(Pane::Results);
    connect(mainPane, &QPlainTextEdit::textChanged, this, &MainWindow::keepMainPaneOneLine);
    // The handler sets marks through menu_, so nothing may write to the results pane until the
    // menu is built below.
    connect(resultsPane, &QPlainTextEdit::textChanged, this, [this] { showPane(Pane::Results); });

    menu_ = buildMainMenu(this);
    // Reads menu_ and documentCommands_, so both must exist by now.
    connectMenu();
    buildTray(std::move(trayArea), std::move(trayPrompts));

    // The menu keeps its keys while either pane has the focus.
    auto* filter = new MenuShortcutFilter([this] { return menu_.shortcutActions(); }, this);
    // One filter serves both panes. It asks for the shortcut list through a function, so it holds
    // no copy of the actions.
    mainPane->installEventFilter(filter);
    resultsPane->installEventFilter(filter);

    settingsTimer_ =
        newTimer("Timer1", QStringLiteral("form1.Timer1_timer"), &MainWindow::applySettingsTick);
    // Replaces the one-second interval given by newTimer: settings ticks come ten times a second.
    settingsTimer_->setInterval(100);
    // newTimer can connect only methods of MainWindow. The work of this timer and the next belongs
    // to other objects, so null is passed and the connections follow below.
    autosaveTimer_ = newTimer("Timer2", QStringLiteral("Timer2_Timer"), nullptr);
    clockTimer_ = newTimer("Timer3", QStringLiteral("Timer3_Timer"), nullptr);
    connect(autosaveTimer_, &QTimer::timeout, this,
            guarded(QStringLiteral("Timer2_Timer"), [this] { tray_.autosaveTick(); }));
    connect(clockTimer_, &QTimer::timeout, this,
            guarded(QStringLiteral("Timer3_Timer"), [this] { documentCommands_->timer3_tick(); }));
    // Takes references to two of the timers, so it is made after them. It must exist before
    // settingsTimer_ starts, because applySettingsTick uses it unchecked.
    settingsApplication_ = std::make_unique<SettingsApplication>(
        program_, *this, frame_, static_cast<SettingsApplicationHost&>(*this), *settingsTimer_,
        *autosaveTimer_);

    // Design size, centred on the screen; the settings application sizes it.
    const TwipsPerPixel tpp = twipsPerPixel(this);
    setOuterSize(tpp.size(MainWindowDesignWidth, MainWindowDesignHeight));
    // The size has to be set first, because the position is derived from it: on an available area
    // of 1920 by 1040 at the origin, a 600 by 400 window goes to (659, 319). Without a screen the
    // position is left alone.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // Writes to the panes, the menu marks, the settings and the memory cells, so it waits until
    // all of them are ready.
    load();

    settingsTimer_->start();
    autosaveTimer_->start();
    clockTimer_->start();
}

// Defined here because deleting through the unique_ptr members needs complete types, which the
// includes above supply.
MainWindow::~MainWindow() = default;

// The timer comes back stopped, with a one-second interval and the window as owner. With a null
// tick nothing is connected and the procedure name has no effect.
QTimer* MainWindow::newTimer(const char* name, const QString& procedure,
                             void (MainWindow::*tick)()) {
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(1000);
    if (tick)
        connect(timer, &QTimer::timeout, this,
                guarded(procedure, [this, tick] { (this->*tick)(); }));
    return timer;
}

// Passes a function instead of a CdlgEx reference, so connecting a slot does not by itself create
// the dialogs object.
std::function<void()> MainWindow::guarded(const QString& procedure, std::function<void()> body) {
    return guardedSlot([this]() -> CdlgEx& { return windowDialogs(); }, procedure, std::move(body));
}

void MainWindow::connectMenu() {
    // Checkable items toggle themselves before they report; the handlers decide
    // the marks, so the automatic toggle is undone first.
    auto on = [this](QAction* action, std::function<void()> handler) {
        connect(action, &QAction::triggered, this,
                guarded(procedureOf(action), [action, handler = std::move(handler)] {
                    // Clicking the marked "Радианы" item: Qt clears the mark, the next line sets
                    // it again, and the handler then decides. toggleClock and restoreReference
                    // rely on this, since they read the mark as the state before the click.
                    if (action->isCheckable())
                        action->setChecked(!action->isChecked());
                    handler();
                }));
    };
    DocumentCommands* doc = documentCommands_.get();
    // Shortens the connections to DocumentCommands methods without arguments. The slot keeps the
    // plain pointer by value, so documentCommands_ must not be replaced while the menu is
    // connected.
    auto document = [&on, doc](QAction* action, void (DocumentCommands::*handler)()) {
        on(action, [doc, handler] { (doc->*handler)(); });
    };
    const MainMenu& m = menu_;

    document(m.newDocument, &DocumentCommands::mnunew_click);
    document(m.openDocument, &DocumentCommands::mnuopen_click);
    document(m.saveDocument, &DocumentCommands::mnusave_click);
    document(m.saveDocumentAs, &DocumentCommands::mnusaveas_click);
    document(m.print, &DocumentCommands::mnuprint_click);
    // Asks the window to close instead of ending the application, so the close event can still be
    // refused.
    on(m.exit, [this] { close(); });
    on(m.shutDown, [this] { shutDown(); });

    document(m.cut, &DocumentCommands::mnucut_click);
    document(m.copy, &DocumentCommands::mnucopy_click);
    document(m.paste, &DocumentCommands::mnupaste_click);
    document(m.clearClipboard, &DocumentCommands::mnuclearbuf_click);
    document(m.clearPane, &DocumentCommands::mnurefresh_click);
    document(m.time, &DocumentCommands::mnutime_click);
    document(m.date, &DocumentCommands::mnudate_click);

    CalculatorCommands& calc = calculator_;
    on(m.evaluate, [&calc] { calc.evaluate(); });
    on(m.copyAnswer, [&calc] { calc.copyAnswerToClipboard(); });
    on(m.copyToResults, [&calc] { calc.copyToResults(); });
    on(m.degrees, [&calc] { calc.useDegrees(); });
    on(m.radians, [&calc] { calc.useRadians(); });
    on(m.quadraticEquation, [&calc] { calc.solveQuadraticEquation(); });
    on(m.biquadraticEquation, [&calc] { calc.solveBiquadraticEquation(); });
    on(m.quadraticInequality, [&calc] { calc.solveQuadraticInequality(); });
    on(m.factorize, [this] { factorize(); });
    on(m.settings, [this] { openSettings(); });

    on(m.mainPane, [this] { showPane(Pane::Main); });
    on(m.resultsPane, [this] { showPane(Pane::Results); });
    on(m.clock, [this] { toggleClock(); });
    on(m.reference, [this] { restoreReference(); });

    MemoryCommands& memory = memory_;
    on(m.storeInNextCell, [&memory] { memory.storeSelectionInNextCell(); });
    on(m.insertFromCell, [&memory] { memory.insertFromCell(); });
    on(m.deleteFromCell, [&memory] { memory.deleteCell(); });
    // These items have no mark to undo, so they are connected directly. The index is copied into
    // each slot; k = 8 inserts cell 9.
    for (int k = 0; k < MemoryCellCount; ++k)
        connect(
            m.cells[static_cast<std::size_t>(k)], &QAction::triggered, this,
            guarded(QStringLiteral("mnuyach_click"), [&memory, k] { memory.insertCell(k + 1); }));
    on(m.addConstant, [this] { constants_.addConstant(); });
    on(m.deleteConstant, [this] { constants_.deleteConstant(); });

    on(m.about, [this] { openAboutWindow(); });
    on(m.referenceMaterial, [this] { openReference(); });

    // The pop-up's settings item takes the path through TrayBehaviour, whose host opens the dialog
    // modeless, while the item in the menu bar opens it modally through openSettings().
    TrayBehaviour& tray = tray_;
    on(m.trayMaximize, [&tray] { tray.maximizeFromTray(); });
    on(m.trayRestore, [&tray] { tray.restoreFromTray(); });
    on(m.traySettings, [&tray] { tray.openSettingsFromTray(); });
    on(m.trayHelp, [&tray] { tray.openAboutFromTray(); });
    on(m.trayExit, [&tray] { tray.exitFromTray(); });
}

// ---- the frame: WindowFrame follows the window's own events ----

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    frame_.resized();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    frame_.moved();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    frame_.shown();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // changeEvent also brings font, palette and title changes; frame_ is told only about the
    // window state, such as minimized or maximized.
    if (event->type() == QEvent::WindowStateChange)
        frame_.stateChanged();
}

// ---- the settings application ----

void MainWindow::startSettingsApplication() {
    // Starting a QTimer that is already running begins its interval anew, so repeated calls put
    // the next tick off.
    settingsTimer_->start();
}

// Does the work of a tick at once, but outside guarded(), so a failure here goes to the caller.
void MainWindow::applySettingsNow() {
    applySettingsTick();
}

void MainWindow::applySettingsTick() {
    // The signal comes first: directly connected listeners run before the settings are applied.
    emit settingsTimerTicked();
    settingsApplication_->tick();
}

// ---- load step ----

void MainWindow::load() {
    // The order decides which pane ends up in front. showMainPaneUntitled() shows the main pane,
    // then writeDateLine() writes to the results pane and thereby shows it, so the results pane is
    // current when load() returns.
    windowDialogs().MsgBeep(240);
    // The clock face sets its hands to twelve o'clock when it is made.
    showMainPaneUntitled();
    memory_.clear();
    writeDateLine();
}

// Does the same as load() except that the memory cells keep their contents.
void MainWindow::repeatLoadSteps() {
    windowDialogs().MsgBeep(240);
    showMainPaneUntitled();
    writeDateLine();
}

void MainWindow::showMainPaneUntitled() {
    showPane(Pane::Main);
    // The caption is built from the stored field, not from the constant, so the title and the
    // settings record name the same document.
    program_.settings.DocumentPath = documentPathField(UntitledDocument);
    setWindowCaption(documentCaption(program_.settings.DocumentPath));
}

void MainWindow::writeDateLine() {
    // Read once, so that the date and the time belong to the same moment; two readings around
    // midnight could pair the old date with the new time.
    const QDateTime now = program_.platform.clock->now();
    setResultsText(shortDateText(now.date(), program_.regional) + QStringLiteral("  .  ") +
                   longTimeText(now.time(), program_.regional) + QStringLiteral("\r\n"));
}

// ---- the panes ----

QString MainWindow::mainText() const {
    return paneText(body_->pane(Pane::Main));
}
void MainWindow::setMainText(const QString& text) {
    setPaneText(body_->pane(Pane::Main), text);
}
void MainWindow::replaceMainTextFrom(int position, const QString& text) {
    replacePaneTextFrom(body_->pane(Pane::Main), position, text);
}
QString MainWindow::resultsText() const {
    return paneText(body_->pane(Pane::Results));
}
void MainWindow::setResultsText(const QString& text) {
    // Every write shows the results pane, also when the text stays the same.
    setPaneText(body_->pane(Pane::Results), text);
    showPane(Pane::Results);
}
void MainWindow::appendResultsText(const QString& text) {
    // Through the document's cursor: the change handler runs once, on the change.
    if (text.isEmpty())
        showPane(Pane::Results);
    else
        appendPaneText(body_->pane(Pane::Results), text);
}
// The mark is the record of the current pane. This holds because showPane sets both marks and the
// menu slot undoes Qt's own toggle before a handler runs.
bool MainWindow::mainPaneCurrent() const {
    return menu_.mainPane->isChecked();
}
int MainWindow::selectionStart(bool mainPane) const {
    return paneSelectionStart(body_->pane(mainPane ? Pane::Main : Pane::Results));
}
int MainWindow::selectionLength(bool mainPane) const {
    return paneSelectionLength(body_->pane(mainPane ? Pane::Main : Pane::Results));
}
QString MainWindow::selectedText(bool mainPane) const {
    return paneSelectedText(body_->pane(mainPane ? Pane::Main : Pane::Results));
}
void MainWindow::setCaret(bool mainPane, int position) {
    setPaneCaret(body_->pane(mainPane ? Pane::Main : Pane::Results), position);
}
void MainWindow::reportFailure(int number, const QString& description, const QString& procedure) {
    windowDialogs().writeerror(number, description, procedure);
}
void MainWindow::setWindowCaption(const QString& caption) {
    setWindowTitle(caption);
}
void MainWindow::setClockCaptions(const QString& time, const QString& date) {
    menu_.time->setText(menuCaption(time));
    menu_.date->setText(menuCaption(date));
}
// Made at first use, which load() brings about during construction at the latest, and then shared
// by the beeps, the failure reports and the shutdown dialog.
CdlgEx& MainWindow::windowDialogs() {
    if (!windowDialogs_)
        windowDialogs_ = std::make_unique<CdlgEx>(program_.platform, program_.folder);
    return *windowDialogs_;
}

// Removing a break changes the text and fires textChanged again. The chain ends because the next
// call finds no break, so removePaneLineBreaks must leave such text untouched.
void MainWindow::keepMainPaneOneLine() {
    // Any line break goes at once, typed or pasted.
    removePaneLineBreaks(body_->pane(Pane::Main));
}

// Sets both marks on each call, so exactly one of them is on. Setting them from code does not
// trigger the menu items, so this does not loop back through their handlers.
void MainWindow::showPane(Pane which) {
    body_->showPane(which);
    menu_.mainPane->setChecked(which == Pane::Main);
    menu_.resultsPane->setChecked(which == Pane::Results);
}

void MainWindow::toggleClock() {
    // The mark still holds the state before the click, so its opposite is what the user wants. The
    // caption names what the next click will do: while the clock is visible it offers to hide it.
    const bool show = !menu_.clock->isChecked();
    menu_.clock->setText(show ? QStringLiteral("Скрыть часы") : QStringLiteral("Показать часы"));
    menu_.clock->setChecked(show);
    // The face is set before it appears, so it does not show its initial twelve o'clock first.
    if (show)
        body_->clockFace()->setTime(program_.platform.clock->now().time());
    body_->showClock(show);
}

void MainWindow::openSettings() {
    showSettingsDialogModal(program_, this);
}

void MainWindow::shutDown() {
    windowDialogs().ShowShutDown();
}

void MainWindow::showAngleMeasure(bool degrees) {
    menu_.degrees->setChecked(degrees);
    menu_.radians->setChecked(!degrees);
}

void MainWindow::factorize() {
    // closePending_ can be set while this call is running. factorizing() is asked afterwards as
    // well, so the close waits for as long as work is still going on.
    calculator_.factorize();
    // A close asked for meanwhile runs now, with its questions.
    if (closePending_ && !calculator_.factorizing()) {
        // Cleared before close(), so a close that the user then refuses is not repeated after the
        // next factorization.
        closePending_ = false;
        close();
    }
}

// ---- reference and About windows ----

void MainWindow::openAboutWindow() {
    // This must return while the About window is still open, because a hide() after its closing
    // would leave this window hidden. If it throws, hide() is not reached and this window stays on
    // screen.
    program_.router().showAbout();
    // The About window shows this one again however it is closed.
    hide();
}

void MainWindow::openReference() {
    program_.router().showReference();
}

// With the reference window closed, a click does nothing, and the mark stays clear because the
// menu slot has already undone Qt's toggle.
void MainWindow::restoreReference() {
    // Only while the reference window is open: bring it back to its normal state.
    if (menu_.reference->isChecked())
        program_.router().restoreReference();
}

// Must be called on both opening and closing, because restoreReference() relies on the mark alone.
void MainWindow::setReferenceOpen(bool open) {
    menu_.reference->setChecked(open);
}

} // namespace korvel

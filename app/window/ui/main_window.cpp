/*
 * Builds the main window and joins its parts: the command objects work through the hosts object,
 * the menu, tray and timers start them, and the window's own events are passed on to the frame
 * object. Menu items, tray events and timer ticks run through commandSlot, which guards the work
 * and afterwards carries out a close that became due meanwhile. The settings tick first emits a
 * signal and then applies the settings; it can also be called directly. The constructor's order
 * matters, because later parts take references to earlier ones.
 */
#include "window/ui/main_window.h"

#include "calc/evaluation.h"
#include "engine/engine.h"
#include "services/cdlgex.h"
#include "services/qt/guarded_slot.h"
#include "services/qt/twips.h"
#include "window/ui/main_menu_wiring.h"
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

// Members are built in the order the class declares them, so each may take references only to
// those before it. The callbacks given to hosts_ and frame_ name constants_ and tray_, which are
// built later; they must not be called until those exist.
MainWindow::MainWindow(Program& program, QWidget* parent, std::unique_ptr<TrayBackend> trayArea,
                       std::unique_ptr<PennicPrompts> trayPrompts)
    : QMainWindow(parent), program_(program), body_(new MainWindowBody(this)),
      menu_(buildMainMenu(this)),
      hosts_(*this, program, *body_, menu_, [this] { constants_.rebuildMenu(); }),
      engine_(std::make_unique<engine::Engine>(QRandomGenerator::system()->generate())),
      evaluator_(std::make_unique<Evaluator>(*engine_, program.folder, program.regional)),
      documentCommands_(hosts_, program.platform, program.regional, program.folder),
      calculator_(hosts_, *evaluator_, program.settings, *program.platform.prompts,
                  *program.platform.clipboard, program.regional),
      memory_(hosts_, program.settings, *program.platform.prompts, *program.platform.clipboard),
      constants_(hosts_, program.settings, *program.platform.prompts, program.folder,
                 program.regional),
      frame_(*this,
             [this] {
                 tray_.applyMinimizeRule();
                 program_.router().closeReference();
             }),
      trayHost_(*this, program, frame_, hosts_, documentCommands_, *menu_.trayMenu,
                std::move(trayArea), std::move(trayPrompts)),
      tray_(trayHost_, program.settings) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Калькулятор"));
    setCentralWidget(body_);

    // Designated initializers must keep the order in which MainMenuTargets declares its fields.
    connectMainMenu(menu_, *this,
                    {.document = documentCommands_,
                     .calculator = calculator_,
                     .memory = memory_,
                     .constants = constants_,
                     .tray = tray_,
                     .exit = [this] { close(); },
                     .shutDown = [this] { hosts_.windowDialogs().ShowShutDown(); },
                     .factorize = [this] { calculator_.factorize(); },
                     .openSettings = [this] { showSettingsDialogModal(program_, this); },
                     .showMainPane = [this] { showPane(Pane::Main); },
                     .showResultsPane = [this] { showPane(Pane::Results); },
                     .toggleClock = [this] { hosts_.toggleClock(); },
                     // Only while the reference window is open: back to its normal state.
                     .restoreReference =
                         [this] {
                             // The menu wiring has already undone the click's own toggle, so this
                             // reads the mark that setReferenceOpen last set.
                             if (menu_.reference->isChecked())
                                 program_.router().restoreReference();
                         },
                     .openAbout = [this] { openAboutWindow(); },
                     .openReference = [this] { program_.router().showReference(); }},
                    commandSlot());
    trayHost_.connectTo(tray_, commandSlot());

    // The menu keeps its keys while either pane has the focus.
    auto* filter = new MenuShortcutFilter([this] { return menu_.shortcutActions(); }, this);
    body_->pane(Pane::Main)->installEventFilter(filter);
    body_->pane(Pane::Results)->installEventFilter(filter);

    settingsTimer_ =
        newTimer("Timer1", QStringLiteral("form1.Timer1_timer"), [this] { applySettingsTick(); });
    // Replaces the 1000 ms that newTimer sets, so this timer ticks ten times a second; the other
    // two keep one tick a second.
    settingsTimer_->setInterval(100);
    autosaveTimer_ =
        newTimer("Timer2", QStringLiteral("Timer2_Timer"), [this] { tray_.autosaveTick(); });
    clockTimer_ = newTimer("Timer3", QStringLiteral("Timer3_Timer"),
                           [this] { documentCommands_.clockTick(); });
    // Made here and not in the initializer list because it takes both timers by reference. It must
    // exist before the first settings tick, which uses it without a null check.
    settingsApplication_ = std::make_unique<SettingsApplication>(program_, *this, frame_, hosts_,
                                                                 *settingsTimer_, *autosaveTimer_);

    // The initial size, centred on the screen; the settings application sizes it.
    const TwipsPerPixel tpp = twipsPerPixel(this);
    // Sized before it is moved, since the centring below reads width() and height().
    setOuterSize(tpp.size(MainWindowInitialWidth, MainWindowInitialHeight));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // The load step; the clock face sets its hands to twelve o'clock when it is made.
    hosts_.repeatLoadSteps();
    memory_.clear();

    // Started last; the ticks come from the event loop, so they find the load step done.
    settingsTimer_->start();
    autosaveTimer_->start();
    clockTimer_->start();
}

// Defined here because the header only forward-declares Engine and Evaluator, and unique_ptr needs
// the complete types to delete them.
MainWindow::~MainWindow() = default;

CommandSlot MainWindow::commandSlot() {
    return [this](const QString& procedure, std::function<void()> work) -> std::function<void()> {
        return [this, guarded = guardedSlot(dialogs(), procedure, std::move(work))]() mutable {
            {
                // The inner block ends the scope before the owed close is asked for, so this
                // command no longer counts as running when close() is called.
                const RunningCommands::Scope running(commands_);
                guarded();
            }
            if (commands_.takeOwedClose())
                close();
        };
    };
}

QTimer* MainWindow::newTimer(const char* name, const QString& procedure,
                             std::function<void()> tick) {
    // The window owns the timer as its parent. It is returned stopped, so the caller can still
    // change the interval.
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, commandSlot()(procedure, std::move(tick)));
    return timer;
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
    if (event->type() == QEvent::WindowStateChange)
        frame_.stateChanged();
}

// ---- the settings application ----

void MainWindow::startSettingsApplication() {
    settingsTimer_->start();
}

void MainWindow::applySettingsNow() {
    // A direct call bypasses commandSlot: an exception reaches the caller, and no owed close is
    // carried out here.
    applySettingsTick();
}

void MainWindow::applySettingsTick() {
    // Emitted before the work, so listeners hear of the tick even if applying the settings throws.
    emit settingsTimerTicked();
    settingsApplication_->tick();
}

// ---- the commands the window answers itself ----

void MainWindow::openAboutWindow() {
    // Shown before this window hides, so if showAbout throws, the main window stays on screen.
    program_.router().showAbout();
    // The About window shows this one again however it is closed.
    hide();
}

void MainWindow::setReferenceOpen(bool open) {
    // setChecked does not emit triggered, so changing the mark here does not run the menu item's
    // handler.
    menu_.reference->setChecked(open);
}

} // namespace korvel

#include "window/ui/settings_application.h"

#include "program/program.h"
#include "services/failure.h"
#include "services/qt/twips.h"
#include "window/ui/pane_appearance.h"
#include "window/ui/settings_dialog_launcher.h"
#include "window/ui/window_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace korvel {

SettingsApplication::SettingsApplication(Program& program, QWidget& window, WindowFrame& frame,
                                         SettingsApplicationHost& host, QTimer& settingsTimer,
                                         QTimer& autosaveTimer)
    : program_(program), window_(window), frame_(frame), host_(host), settingsTimer_(settingsTimer),
      autosaveTimer_(autosaveTimer) {}

void SettingsApplication::tick() {
    const bool first = first_;
    first_ = false;
    try {
        apply(first);
    } catch (const Failure&) {
        failed();
    }
}

void SettingsApplication::apply(bool first) {
    SettingsRecord& s = program_.settings;

    host_.rebuildConstantsMenu();

    // A border fixed by the minimum-size snap holds only until the settings
    // apply again: their size and state are the user's choice.
    frame_.liftFixedBorder();

    Qt::WindowStates state = window_.windowState();
    if (s.StartState == 1)
        state = (state & ~Qt::WindowMaximized) | Qt::WindowMinimized;
    else if (s.StartState == 2)
        state = (state & ~Qt::WindowMinimized) | Qt::WindowMaximized;
    else if (s.StartState == 0)
        state &= ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state != window_.windowState())
        frame_.setStateUnlocked(state);

    s.AutosaveTicks = 0;
    settingsTimer_.stop();
    if (s.AutosavePeriod == 0 || !isOn(s.AutosaveOn))
        autosaveTimer_.stop();
    else if (s.AutosavePeriod > 0)
        autosaveTimer_.start(); // autosave switched on in the dialog counts from now

    // Radians only at the first application; later ones keep the user's choice.
    if (first) {
        s.AngleMeasure = toFlag(false);
        host_.showAngleMeasure(false);
    }

    // A minimized or maximized window keeps its size and the place it returns to.
    const bool normal = s.StartState != 1 && s.StartState != 2;
    const TwipsPerPixel tpp = twipsPerPixel(&window_);
    if (normal) {
        if (s.WindowWidth < 0 || s.WindowHeight < 0)
            throw Failure(FailureKind::InvalidPropertyValue);
        frame_.setOuterSize(QSize(tpp.pixelsX(s.WindowWidth), tpp.pixelsY(s.WindowHeight)));
    }
    if (!isOn(s.CenterWindow) && normal) {
        window_.move(tpp.pixelsX(s.WindowLeft), tpp.pixelsY(s.WindowTop));
    } else if (first && normal) {
        // Centred at the size just set, not at the initial size it was centred at.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize outer = frame_.outerSize();
            window_.move(screen->availableGeometry().center() -
                         QPoint(outer.width() / 2, outer.height() / 2));
        }
    }

    host_.applyAppearance(appearanceFor(s, QApplication::palette()));

    // A window shown for the first time learns its frame only once it is mapped;
    // WindowFrame keeps the outer size set then.
    const bool appearing = !window_.isVisible();
    window_.show();
    // Without a window manager nothing else gives it the keyboard: the splash's
    // focus would go nowhere, and no shortcut would work until a click.
    if (appearing && !window_.isMinimized())
        window_.activateWindow();
}

void SettingsApplication::failed() {
    settingsTimer_.stop();
    const Failure notLoaded(FailureKind::SettingsNotLoaded);
    host_.writeerror(notLoaded.number, notLoaded.description, QStringLiteral("form1.Timer1_timer"));
    program_.SkipExitQuestions = true;
    showSettingsDialogModeless(program_);
    window_.close();
}

} // namespace korvel

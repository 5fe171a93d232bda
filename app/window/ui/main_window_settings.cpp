// The settings application: the settings timer's tick applies the Settings record
// to the window.
#include "window/ui/main_window.h"

#include "services/failure.h"
#include "services/qt/cdlgex.h"
#include "services/qt/twips.h"
#include "window/ui/pane_appearance.h"
#include "window/ui/settings_dialog_launcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace korvel {

void MainWindow::startSettingsApplication() {
    settingsTimer_->start();
}

void MainWindow::applySettingsNow() {
    applySettingsTick();
}

void MainWindow::applySettingsTick() {
    emit settingsTimerTicked();
    const bool first = firstApplication_;
    firstApplication_ = false;
    try {
        applySettings(first);
    } catch (const Failure&) {
        settingsFailed();
    }
}

void MainWindow::applySettings(bool first) {
    SettingsRecord& s = program_.settings;

    constants_.rebuildMenu();

    // A border fixed by the minimum-size snap holds only until the settings
    // apply again: their size and state are the user's choice.
    frame_.liftFixedBorder();

    Qt::WindowStates state = windowState();
    if (s.StartState == 1)
        state = (state & ~Qt::WindowMaximized) | Qt::WindowMinimized;
    else if (s.StartState == 2)
        state = (state & ~Qt::WindowMinimized) | Qt::WindowMaximized;
    else if (s.StartState == 0)
        state &= ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state != windowState())
        frame_.setStateUnlocked(state);

    s.AutosaveTicks = 0;
    settingsTimer_->stop();
    if (s.AutosavePeriod == 0 || s.AutosaveOn == False)
        autosaveTimer_->stop();
    else if (s.AutosavePeriod > 0)
        autosaveTimer_->start(); // autosave switched on in the dialog counts from now

    // Radians only at the first application; later ones keep the user's choice.
    if (first) {
        s.AngleMeasure = False;
        showAngleMeasure(false);
    }

    // A minimized or maximized window keeps its size and the place it returns to.
    const bool normal = s.StartState != 1 && s.StartState != 2;
    const TwipsPerPixel tpp = twipsPerPixel(this);
    if (normal) {
        if (s.WindowWidth < 0 || s.WindowHeight < 0)
            throw Failure(380, QStringLiteral("Invalid property value"));
        setOuterSize(QSize(tpp.pixelsX(s.WindowWidth), tpp.pixelsY(s.WindowHeight)));
    }
    if (s.CenterWindow == False && normal) {
        move(tpp.pixelsX(s.WindowLeft), tpp.pixelsY(s.WindowTop));
    } else if (first && normal) {
        // Centred as the window will stand, not as the design's small size stood.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize outer = outerSize();
            move(screen->availableGeometry().center() -
                 QPoint(outer.width() / 2, outer.height() / 2));
        }
    }

    body_->applyAppearance(appearanceFor(s, QApplication::palette()));

    // A window shown for the first time learns its frame only once it is mapped;
    // setOuterSize keeps the outer size then (followFrame).
    show();
}

void MainWindow::settingsFailed() {
    settingsTimer_->stop();
    windowDialogs().writeerror(-1, QStringLiteral("Ошибка при загрузке настроек"),
                               QStringLiteral("form1.Timer1_timer"));
    program_.SkipExitQuestions = true;
    showSettingsDialogModeless(program_);
    close();
}

} // namespace korvel

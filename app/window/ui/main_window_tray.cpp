// Autosave and the notification area: the autosave tick, the minimize rule,
// the icon's events and the tray pop-up menu.
#include "window/ui/main_window.h"

#include "system_tray_backend.h"
#include "window/ui/settings_dialog_launcher.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>

namespace korvel {

namespace {

// Tells the window when it is no longer minimized, however that happened
// (the tray, the taskbar, the settings application).
class UnminimizeWatch : public QObject {
public:
    UnminimizeWatch(QWidget* window, std::function<void()> onUnminimized)
        : QObject(window), onUnminimized_(std::move(onUnminimized)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            !static_cast<QWidget*>(watched)->isMinimized())
            onUnminimized_();
        return false;
    }

private:
    std::function<void()> onUnminimized_;
};

} // namespace

void Form1::buildTray(std::unique_ptr<TrayBackend> area, std::unique_ptr<PennicPrompts> prompts) {
    if (!area)
        area = std::make_unique<SystemTrayBackend>();
    Pennic1 = new Pennic(std::move(area), std::move(prompts), this);
    Pennic1->setObjectName(QStringLiteral("Pennic1"));
    // The control has no place in the window: only its icon is ever seen.
    Pennic1->hide();
    Pennic1->setTextToolTip(QStringLiteral("Калькулятор"));
    Pennic1->setErrorMessage(false);
    const QIcon own = QApplication::windowIcon();
    if (!own.isNull())
        Pennic1->setIcon(own);

    connect(Pennic1, &Pennic::RightClick, this,
            guarded(QStringLiteral("Pennic1_RightClick"), [this] { Pennic1_RightClick(); }));
    connect(Pennic1, &Pennic::LeftDblClick, this,
            guarded(QStringLiteral("Pennic1_LeftDblClick"), [this] { Pennic1_LeftDblClick(); }));

    showPopup = [](QMenu& popup, const QPoint& at) { popup.exec(at); };
    new UnminimizeWatch(this, [this] { minimizeRuleDone_ = false; });
}

// ---- autosave ----

void Form1::Timer2_Timer() {
    // While the autosave's own name dialog or failure box is open, the ticks
    // that its event loop lets through do not count: a second save would stack
    // a second dialog on the first, and its end would take the banner away.
    if (autosaving_)
        return;
    SettingsRecord& s = program_.settings;
    s.AutosaveTicks = static_cast<std::int16_t>(s.AutosaveTicks + 1);
    if (s.AutosaveTicks != s.AutosavePeriod)
        return;
    showSavingBanner();
    s.AutosaveTicks = 0;
    autosaving_ = true;
    const QPointer<Form1> alive(this);
    const auto over = qScopeGuard([&] {
        if (alive)
            autosaving_ = false;
    });
    documentCommands_->mnusave_click();
    if (alive)
        hideSavingBanner();
}

void Form1::showSavingBanner() {
    Frame1->hide();
    Frame2->hide();
    const QWidget* area = centralWidget();
    Label1->move((area->width() - Label1->width()) / 2, (area->height() - Label1->height()) / 2);
    Label1->show();
    Label1->raise();
}

void Form1::hideSavingBanner() {
    Label1->lower();
    Label1->hide();
    if (mainPaneCurrent())
        mnumainwindow_click();
    else
        mnuresultwindow_click();
}

// ---- the notification area ----

void Form1::minimizeRule() {
    if (!isMinimized() || minimizeRuleDone_)
        return;
    minimizeRuleDone_ = true;
    if (program_.settings.AlwaysTray == False)
        return;
    if (!trayIconShown_)
        trayIconShown_ = Pennic1->invoke(pennic_dispid::Create).toInt() != 0;
    // Without an icon a hidden window could not be reached again: it stays in
    // the taskbar instead.
    if (trayIconShown_)
        hide();
}

void Form1::removeTrayIcon() {
    // Destroy without an icon would show the control's failure box.
    if (!trayIconShown_)
        return;
    trayIconShown_ = false;
    Pennic1->invoke(pennic_dispid::Destroy);
}

void Form1::leaveTray(Qt::WindowState state) {
    setStateUnlocked(state);
    show();
    raise();
    activateWindow();
    removeTrayIcon();
}

void Form1::Pennic1_RightClick() {
    if (showPopup)
        showPopup(*menu.MNUPOPUP, QCursor::pos());
}

void Form1::Pennic1_LeftDblClick() {
    leaveTray(Qt::WindowNoState);
}

void Form1::mnupopmax_click() {
    leaveTray(Qt::WindowMaximized);
}

void Form1::mnupopnorm_click() {
    leaveTray(Qt::WindowNoState);
}

void Form1::mnupopopt_click() {
    // The window stays hidden: the dialog's buttons show it again.
    showSettingsDialogModeless(program_);
    removeTrayIcon();
}

void Form1::mnupophelp_click() {
    // The About window shows this one again when it closes; without it the
    // icon is the only way back.
    if (!program_.showAbout)
        return;
    program_.showAbout();
    removeTrayIcon();
}

void Form1::mnupopexit_click() {
    close();
}

} // namespace korvel

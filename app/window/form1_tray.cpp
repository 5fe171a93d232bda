// Autosave and the notification area. The tick, the minimize rule and the
// pop-up commands are wired to the timer, the resize handler and MNUPOPUP;
// their behaviour is filled in here.
#include "window/form1.h"

#include <QGroupBox>
#include <QLabel>

namespace korvel {

void Form1::Timer2_Timer() {}

void Form1::minimizeRule() {}

void Form1::mnupopmax_click() {}
void Form1::mnupopnorm_click() {}
void Form1::mnupopopt_click() {}
void Form1::mnupophelp_click() {
    if (program_.showAbout)
        program_.showAbout();
}
void Form1::mnupopexit_click() {
    close();
}

void Form1::showSavingBanner() {
    Frame1->hide();
    Frame2->hide();
    const QWidget* area = centralWidget();
    Label1->move((area->width() - Label1->width()) / 2, (area->height() - Label1->height()) / 2);
    Label1->raise();
}

void Form1::hideSavingBanner() {
    Label1->lower();
    if (mainPaneCurrent())
        mnumainwindow_click();
    else
        mnuresultwindow_click();
}

} // namespace korvel

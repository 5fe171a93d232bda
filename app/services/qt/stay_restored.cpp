/*
 * Undoes a window's minimizing from the event loop instead of inside the event; the timer is tied
 * to the window, so destroying the window first drops the call.
 */
#include "services/qt/stay_restored.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace korvel {

void restoreIfMinimized(QWidget* window, const QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || !window->isMinimized())
        return;
    // After the window manager has finished its own change.
    QTimer::singleShot(0, window, [window] {
        // Asked again because the state may have changed while the timer waited.
        if (window->isMinimized()) {
            // Clears only the minimized bit, so a maximized window comes back maximized.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->activateWindow();
        }
    });
}

} // namespace korvel

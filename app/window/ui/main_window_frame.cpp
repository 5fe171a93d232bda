// The main window's outer size against the window manager's frame, the smallest
// size it may have, and its states.
#include "window/ui/main_window.h"

#include "services/qt/twips.h"
#include "window/window_geometry.h"

#include <QResizeEvent>

namespace korvel {

namespace {

// What the window manager draws around a window's client area, as Qt knows it:
// nothing before the window is first mapped, and nothing without a window manager.
QMargins qtFrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

} // namespace

QMargins MainWindow::frameMargins() const {
    return frameSource ? frameSource() : qtFrameMargins(*this);
}

QSize MainWindow::outerSize() const {
    return size().grownBy(frameMargins());
}

void MainWindow::setOuterSize(const QSize& outer) {
    wantedOuter_ = outer;
    wantedFrame_ = frameMargins();
    wantedClient_ = clientSizeFor(outer, wantedFrame_);
    if (fixedBorder_)
        setFixedSize(wantedClient_);
    else
        resize(wantedClient_);
}

void MainWindow::followFrame() {
    // A window manager tells the frame only once the window is mapped (Qt sees it
    // with the move that follows): the outer size set before then is made good.
    if (!wantedOuter_ || !isVisible() || (windowState() & ~Qt::WindowActive) != Qt::WindowNoState)
        return;
    if (size() != wantedClient_) {
        wantedOuter_.reset(); // resized since, by the user or the window manager
        return;
    }
    if (frameMargins() != wantedFrame_)
        setOuterSize(*wantedOuter_);
}

void MainWindow::liftFixedBorder() {
    if (!fixedBorder_)
        return;
    fixedBorder_ = false;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MainWindow::setStateUnlocked(Qt::WindowStates state) {
    // A fixed border holds the size; it does not forbid maximizing.
    if (state & Qt::WindowMaximized)
        liftFixedBorder();
    setWindowState(state);
}

void MainWindow::showAgain() {
    // Minimized and hidden (in the notification area, its icon gone) nothing
    // would be left to click.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    followFrame();
    keepMinimumSize();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    followFrame();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    followFrame();
    keepMinimumSize();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepMinimumSize();
}

void MainWindow::keepMinimumSize() {
    if (inResize_)
        return;
    inResize_ = true;
    if (isMinimized()) {
        tray_.applyMinimizeRule();
        program_.router().closeReference();
    } else if (!isMaximized() && !isFullScreen() && isVisible()) {
        const TwipsPerPixel tpp = twipsPerPixel(this);
        const QSize smallest = tpp.size(MainWindowMinimumWidth, MainWindowMinimumHeight);
        const QSize outer = outerSize();
        if (outer.width() < smallest.width() || outer.height() < smallest.height()) {
            // Too small: back to the smallest size, and the border no longer drags.
            fixedBorder_ = true;
            setOuterSize(smallest);
        }
    }
    inResize_ = false;
}

} // namespace korvel

#include "window/ui/window_frame.h"

#include "services/qt/twips.h"
#include "window/window_geometry.h"

#include <QWidget>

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

WindowFrame::WindowFrame(QWidget& window, std::function<void()> onMinimized)
    : window_(window), onMinimized_(std::move(onMinimized)) {}

QMargins WindowFrame::frameMargins() const {
    return frameSource ? frameSource() : qtFrameMargins(window_);
}

QSize WindowFrame::outerSize() const {
    return window_.size().grownBy(frameMargins());
}

void WindowFrame::setOuterSize(const QSize& outer) {
    wantedOuter_ = outer;
    wantedFrame_ = frameMargins();
    wantedClient_ = clientSizeFor(outer, wantedFrame_);
    if (fixedBorder_)
        window_.setFixedSize(wantedClient_);
    else
        window_.resize(wantedClient_);
}

void WindowFrame::followFrame() {
    // A window manager tells the frame only once the window is mapped (Qt sees it
    // with the move that follows): the outer size set before then is made good.
    if (!wantedOuter_ || !window_.isVisible() ||
        (window_.windowState() & ~Qt::WindowActive) != Qt::WindowNoState)
        return;
    if (window_.size() != wantedClient_) {
        wantedOuter_.reset(); // resized since, by the user or the window manager
        return;
    }
    if (frameMargins() != wantedFrame_)
        setOuterSize(*wantedOuter_);
}

void WindowFrame::liftFixedBorder() {
    if (!fixedBorder_)
        return;
    fixedBorder_ = false;
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void WindowFrame::setStateUnlocked(Qt::WindowStates state) {
    // A fixed border holds the size; it does not forbid maximizing.
    if (state & Qt::WindowMaximized)
        liftFixedBorder();
    window_.setWindowState(state);
}

void WindowFrame::showAgain() {
    // Minimized and hidden (in the notification area, its icon gone) nothing
    // would be left to click.
    if (window_.isMinimized())
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void WindowFrame::resized() {
    followFrame();
    keepMinimumSize();
}

void WindowFrame::moved() {
    followFrame();
}

void WindowFrame::shown() {
    followFrame();
    keepMinimumSize();
}

void WindowFrame::stateChanged() {
    keepMinimumSize();
}

void WindowFrame::keepMinimumSize() {
    if (inResize_)
        return;
    inResize_ = true;
    if (window_.isMinimized()) {
        onMinimized_();
    } else if (!window_.isMaximized() && !window_.isFullScreen() && window_.isVisible()) {
        const TwipsPerPixel tpp = twipsPerPixel(&window_);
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

#include "window/ui/window_frame.h"

#include "services/qt/twips.h"
#include "window/window_geometry.h"

#include <QTimer>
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

// How often and for how many ticks the frame is looked at after a size is set.
constexpr int FrameWatchInterval = 20; // ms
constexpr int FrameWatchTicks = 50;

WindowFrame::WindowFrame(QWidget& window, std::function<void()> onMinimized)
    : window_(window), onMinimized_(std::move(onMinimized)), frameWatch_(new QTimer(&window)) {
    frameWatch_->setInterval(FrameWatchInterval);
    QObject::connect(frameWatch_, &QTimer::timeout, frameWatch_, [this] {
        if (++frameWatchTicks_ >= FrameWatchTicks)
            frameWatch_->stop();
        followFrame();
    });
}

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
    watchFrame();
}

void WindowFrame::watchFrame() {
    if (!window_.isVisible())
        return; // the frame comes with the mapping, and shown() follows it
    frameWatchTicks_ = 0;
    frameWatch_->start();
}

bool WindowFrame::shownNormal() const {
    return window_.isVisible() && (window_.windowState() & ~Qt::WindowActive) == Qt::WindowNoState;
}

void WindowFrame::followFrame() {
    // A window manager tells the frame only once the window is mapped (Qt sees it
    // with the move that follows), and again whenever it draws another one: the
    // outer size set is made good.
    if (!wantedOuter_ || !shownNormal())
        return;
    if (window_.size() != wantedClient_) {
        wantedOuter_.reset(); // resized since, by the user or the window manager
        frameWatch_->stop();
        return;
    }
    if (frameMargins() != wantedFrame_)
        setOuterSize(*wantedOuter_);
}

void WindowFrame::noteNormalRect() {
    if (shownNormal())
        normalOuter_ = QRect(window_.pos(), outerSize());
}

QRect WindowFrame::normalOuterRect() const {
    if (shownNormal())
        return QRect(window_.pos(), outerSize());
    if (normalOuter_)
        return *normalOuter_;
    // Never shown normal yet (started maximized or minimized): where Qt would
    // put it back.
    return window_.normalGeometry().marginsAdded(frameMargins());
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
    noteNormalRect();
}

void WindowFrame::moved() {
    followFrame();
    noteNormalRect();
}

void WindowFrame::shown() {
    followFrame();
    // The smallest size once the window is mapped: a border fixed while it is
    // being shown loses its place (under X11 the fixing size hints go out with
    // the position 0,0).
    QTimer::singleShot(0, frameWatch_, [this] {
        keepMinimumSize();
        noteNormalRect();
    });
}

void WindowFrame::stateChanged() {
    keepMinimumSize();
    noteNormalRect();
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

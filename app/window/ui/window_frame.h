// The main window's outer size against the window manager's frame, the smallest
// size it may have, the border fixed by that smallest size, its states, and the
// outer rectangle of its normal state.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace korvel {

class WindowFrame {
public:
    // onMinimized runs when a size check finds the window minimized.
    WindowFrame(QWidget& window, std::function<void()> onMinimized);

    // The window manager's frame around the client area; Qt's own unless a test
    // puts in a fake one.
    std::function<QMargins()> frameSource;

    // The window's outer size and its change, in pixels. The outer size set
    // holds also when the window manager's frame becomes known only later (after
    // the window is mapped): the client area then follows, until the user resizes.
    QSize outerSize() const;
    void setOuterSize(const QSize& size);
    QMargins frameMargins() const;
    // The outer rectangle (screen pixels) the window has in its normal state: its
    // own while it is normal and shown, else the last one it had so; hidden,
    // minimized or maximized windows have another, or none.
    QRect normalOuterRect() const;
    bool fixedBorder() const { return fixedBorder_; }
    void liftFixedBorder();
    void setStateUnlocked(Qt::WindowStates state);
    // The window brought back from hidden or minimized, in its normal state.
    void showAgain();

    // The window's own events, after Qt's handling of them.
    void resized();
    void moved();
    void shown();
    void stateChanged();

private:
    void followFrame();
    void watchFrame();
    void noteNormalRect();
    bool shownNormal() const;
    void keepMinimumSize();

    QWidget& window_;
    std::function<void()> onMinimized_;
    bool fixedBorder_ = false;
    // The outer size last set, with the frame and client size it was set with.
    std::optional<QSize> wantedOuter_;
    QMargins wantedFrame_;
    QSize wantedClient_;
    bool inResize_ = false;
    std::optional<QRect> normalOuter_;
    // A window manager may draw another frame once the border changes (a fixed
    // border has no resize handle), and no event tells the window: the frame is
    // looked at again for a short while after each size set.
    QTimer* frameWatch_ = nullptr;
    int frameWatchTicks_ = 0;
};

} // namespace korvel

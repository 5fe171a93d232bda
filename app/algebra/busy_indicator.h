// What a long-running command needs of the main window: the banner, the wait cursor and a
// way to let the window handle waiting input.
#pragma once

#include <QString>

namespace korvel::algebra {

class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void showBanner(const QString& text) = 0;
    virtual void hideBanner() = 0;
    virtual void setWaitCursor(bool on) = 0;
    // Whether mouse or keyboard input is waiting in the queue.
    virtual bool inputWaiting() = 0;
    // Handle the waiting events, then return.
    virtual void processEvents() = 0;
};

// For runs without a window.
class NullBusyIndicator : public BusyIndicator {
public:
    void showBanner(const QString&) override {}
    void hideBanner() override {}
    void setWaitCursor(bool) override {}
    bool inputWaiting() override { return false; }
    void processEvents() override {}
};

} // namespace korvel::algebra

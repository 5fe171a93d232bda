// Clicks on the notification-area icon while a modal window is open.
//
// On X11 without a D-Bus tray, Qt's icon is an ordinary top-level window docked
// into the tray (XEmbed). An application-modal window blocks every other
// top-level window, and Qt drops mouse input to a blocked window before any
// widget or event filter sees it, so the icon reports nothing then. The tray
// still sends the icon's window its button events; this filter reads them
// before Qt drops them and turns them into the mouse message numbers the
// control reports. Button events that another client sent (XSendEvent) are
// no clicks of the user's: the filter drops them, modal window or not.
#pragma once

#include "pennic_export.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace korvel {

// Button presses and releases as mouse message numbers: left 0x201 (0x203 for
// the second press within the double-click time) and 0x202, right 0x204 (0x206)
// and 0x205, middle 0x207 (0x209) and 0x208. Other buttons give nothing.
class PENNIC_EXPORT ButtonMessages {
public:
    explicit ButtonMessages(int doubleClickMs) : doubleClickMs_(doubleClickMs) {}

    // `button`: 1 left, 2 middle, 3 right (the X11 numbering); `timeMs` the
    // event's time stamp.
    int press(int button, quint32 timeMs);
    int release(int button) const;

private:
    int doubleClickMs_;
    int lastButton_ = 0;
    quint32 lastPress_ = 0;
};

class PENNIC_EXPORT BlockedTrayClicks : public QAbstractNativeEventFilter {
public:
    using Sink = std::function<void(int message)>;

    // Installs itself on the application; `sink` gets the message numbers.
    explicit BlockedTrayClicks(Sink sink);
    ~BlockedTrayClicks() override;
    BlockedTrayClicks(const BlockedTrayClicks&) = delete;
    BlockedTrayClicks& operator=(const BlockedTrayClicks&) = delete;

    // The icon's own window (null: none), found among the top-level widgets
    // that appeared when the icon was shown.
    void watch(QWidget* iconWindow) { iconWindow_ = iconWindow; }
    static QWidget* newIconWindow(const QList<QWidget*>& before);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    Sink sink_;
    ButtonMessages buttons_;
    QPointer<QWidget> iconWindow_;
};

} // namespace korvel

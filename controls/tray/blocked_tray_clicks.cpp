#include "blocked_tray_clicks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <cstddef>
#include <cstring>
#include <optional>

namespace korvel {

namespace {

// The X11 button events as xcb hands them over, in the protocol's layout: the
// core events, and the XInput 2 device events that Qt 6 selects for the mouse
// (xcb inserts its full sequence number after the first 32 bytes).
constexpr quint8 CoreButtonPress = 4;
constexpr quint8 CoreButtonRelease = 5;
constexpr quint8 GenericEvent = 35;
constexpr quint16 Xi2ButtonPress = 4;
constexpr quint16 Xi2ButtonRelease = 5;

struct CoreButtonEvent {
    quint8 responseType;
    quint8 detail; // the button
    quint16 sequence;
    quint32 time;
    quint32 root;
    quint32 event; // the window
};

struct Xi2DeviceEvent {
    quint8 responseType;
    quint8 extension;
    quint16 sequence;
    quint32 length;
    quint16 eventType;
    quint16 deviceId;
    quint32 time;
    quint32 detail; // the button
    quint32 root;
    quint32 event; // the window
};
// Further on in a device event: the physical device behind it.
constexpr std::size_t Xi2SourceIdAt = 56;
constexpr std::size_t GenericEventSize = 36; // the 32 bytes and xcb's sequence number

struct ButtonEvent {
    bool press = false;
    int button = 0;
    quint32 time = 0;
    quint32 window = 0;
    bool synthetic = false; // sent by another client (XSendEvent), not by the server
    // An XInput 2 event of a physical device rather than of the pointer it
    // moves: the server sends these beside the pointer's own, and Qt acts on
    // the pointer's alone.
    bool physicalDevice = false;
};

constexpr quint8 SendEventBit = 0x80;

std::optional<ButtonEvent> buttonEvent(const void* message) {
    const auto* bytes = static_cast<const unsigned char*>(message);
    const quint8 type = bytes[0] & ~SendEventBit;
    const bool synthetic = (bytes[0] & SendEventBit) != 0;
    if (type == CoreButtonPress || type == CoreButtonRelease) {
        CoreButtonEvent e;
        std::memcpy(&e, message, sizeof e);
        return ButtonEvent{type == CoreButtonPress, e.detail, e.time, e.event, synthetic};
    }
    if (type == GenericEvent) {
        Xi2DeviceEvent e;
        std::memcpy(&e, message, sizeof e);
        if (e.eventType != Xi2ButtonPress && e.eventType != Xi2ButtonRelease)
            return std::nullopt;
        // A master pointer's event names the physical device it came from;
        // that device's own event names itself.
        quint16 sourceId = 0;
        if (GenericEventSize + 4 * std::size_t(e.length) >= Xi2SourceIdAt + sizeof sourceId)
            std::memcpy(&sourceId, bytes + Xi2SourceIdAt, sizeof sourceId);
        return ButtonEvent{
            e.eventType == Xi2ButtonPress, static_cast<int>(e.detail), e.time, e.event, synthetic,
            e.deviceId == sourceId};
    }
    return std::nullopt;
}

} // namespace

int ButtonMessages::press(int button, quint32 timeMs) {
    int base = 0;
    switch (button) {
    case 1:
        base = 0x201;
        break;
    case 2:
        base = 0x207;
        break;
    case 3:
        base = 0x204;
        break;
    default:
        return 0;
    }
    const bool second = button == lastButton_ && timeMs - lastPress_ <= quint32(doubleClickMs_);
    // A third press starts a new click, as a double click takes two.
    lastButton_ = second ? 0 : button;
    lastPress_ = timeMs;
    return second ? base + 2 : base;
}

int ButtonMessages::release(int button) const {
    switch (button) {
    case 1:
        return 0x202;
    case 2:
        return 0x208;
    case 3:
        return 0x205;
    default:
        return 0;
    }
}

BlockedTrayClicks::BlockedTrayClicks(Sink sink)
    : sink_(std::move(sink)), buttons_(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

BlockedTrayClicks::~BlockedTrayClicks() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

QWidget* BlockedTrayClicks::newIconWindow(const QList<QWidget*>& before) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w) && qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return w;
    return nullptr;
}

bool BlockedTrayClicks::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!iconWindow_ || eventType != "xcb_generic_event_t")
        return false;
    const std::optional<ButtonEvent> e = buttonEvent(message);
    if (!e || !iconWindow_->internalWinId() || e->window != iconWindow_->internalWinId())
        return false;
    // Any client may send the icon's window button events; only the server's
    // are the user's clicks. The others never reach Qt either.
    if (e->synthetic)
        return true;
    // Only what Qt is about to drop: input to the icon while a modal window
    // blocks it. Everything else takes Qt's own way (QSystemTrayIcon::activated).
    if (!QGuiApplication::modalWindow() || QApplication::activePopupWidget())
        return false;
    // The device behind the pointer reports each click too, just ahead of the
    // pointer. Only the pointer's event counts: had the first copy opened the
    // pop-up menu, the pointer's press would then reach Qt as a press outside
    // that menu, and close it.
    if (e->physicalDevice)
        return false;
    const int msg = e->press ? buttons_.press(e->button, e->time) : buttons_.release(e->button);
    if (msg && sink_)
        sink_(msg);
    return false;
}

} // namespace korvel

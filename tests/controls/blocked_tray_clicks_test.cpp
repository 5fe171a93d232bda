// Clicks on the icon while a modal window blocks its window: read from the
// X11 events before Qt drops them, and turned into mouse message numbers.
#include "blocked_tray_clicks.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace korvel {
namespace {

TEST(ButtonMessages, PressesAndReleasesWithDoubleClicks) {
    ButtonMessages b(400);
    EXPECT_EQ(b.press(1, 1000), 0x201);
    EXPECT_EQ(b.release(1), 0x202);
    EXPECT_EQ(b.press(1, 1300), 0x203); // within the double-click time
    EXPECT_EQ(b.press(1, 1400), 0x201); // a third press starts anew
    EXPECT_EQ(b.press(1, 2000), 0x201); // too late for a double click
    EXPECT_EQ(b.press(3, 2100), 0x204);
    EXPECT_EQ(b.release(3), 0x205);
    EXPECT_EQ(b.press(3, 2200), 0x206);
    EXPECT_EQ(b.press(1, 2300), 0x201); // another button is no double click
    EXPECT_EQ(b.press(2, 3000), 0x207);
    EXPECT_EQ(b.release(2), 0x208);
    EXPECT_EQ(b.press(4, 3100), 0); // the wheel
    EXPECT_EQ(b.release(5), 0);
}

// The master pointer and the mouse behind it, as the X server numbers them.
constexpr quint16 Pointer = 2;
constexpr quint16 Mouse = 4;

// An XInput 2 button event as xcb delivers it, the master pointer's or the
// mouse's own; either names the mouse as its source.
std::vector<unsigned char> xi2Button(bool press, quint32 button, quint32 time, quint32 window,
                                     quint16 device) {
    std::vector<unsigned char> e(84, 0);
    e[0] = 35;
    e[1] = 131;
    const quint32 length = 12; // 4-byte units past the first 32 bytes
    std::memcpy(&e[4], &length, 4);
    const quint16 type = press ? 4 : 5;
    std::memcpy(&e[8], &type, 2);
    std::memcpy(&e[10], &device, 2);
    std::memcpy(&e[12], &time, 4);
    std::memcpy(&e[16], &button, 4);
    std::memcpy(&e[24], &window, 4);
    std::memcpy(&e[56], &Mouse, 2);
    return e;
}
// A core button event.
std::vector<unsigned char> coreButton(bool press, quint8 button, quint32 time, quint32 window) {
    std::vector<unsigned char> e(32, 0);
    e[0] = press ? 4 : 5;
    e[1] = button;
    std::memcpy(&e[4], &time, 4);
    std::memcpy(&e[12], &window, 4);
    return e;
}

// An icon window the filter watches, the messages it reported, and `then`, the
// control's answer to a message.
struct WatchedIcon {
    std::vector<int> got;
    std::function<void(int)> then;
    BlockedTrayClicks filter{[this](int m) {
        got.push_back(m);
        if (then)
            then(m);
    }};
    QWidget icon;
    quint32 id = 0;

    WatchedIcon() {
        icon.winId();
        id = static_cast<quint32>(icon.internalWinId());
        filter.watch(&icon);
    }
    // True when the filter keeps the event from Qt.
    bool send(std::vector<unsigned char> e) {
        return filter.nativeEventFilter("xcb_generic_event_t", e.data(), nullptr);
    }
};

// Shows `modal` as the program's modal window and waits until Qt knows it.
bool showModal(QDialog& modal) {
    modal.setModal(true);
    modal.show();
    return QTest::qWaitFor([] { return QGuiApplication::modalWindow() != nullptr; }, 2000);
}

TEST(BlockedTrayClicks, OnlyTheIconsClicksWhileAModalWindowIsOpen) {
    WatchedIcon w;
    std::vector<int>& got = w.got;
    const quint32 id = w.id;
    auto send = [&w](std::vector<unsigned char> e) { return w.send(std::move(e)); };

    // No modal window: Qt reports the click itself.
    EXPECT_FALSE(send(xi2Button(true, 1, 10, id, Pointer)));
    EXPECT_TRUE(got.empty());

    QDialog modal;
    ASSERT_TRUE(showModal(modal));
    // Qt still sees every event: the filter only listens.
    EXPECT_FALSE(send(xi2Button(true, 1, 100, id, Pointer)));
    send(xi2Button(true, 1, 100, id, Mouse)); // the same press from the device behind the pointer
    send(xi2Button(false, 1, 150, id, Pointer));
    send(xi2Button(true, 1, 200, id + 1, Pointer)); // another window
    send(coreButton(true, 3, 5000, id));
    send(coreButton(false, 3, 5050, id));
    EXPECT_EQ(got, (std::vector<int>{0x201, 0x202, 0x204, 0x205}));

    w.filter.watch(nullptr);
    send(xi2Button(true, 1, 9000, id, Pointer));
    EXPECT_EQ(got.size(), 4u);
}

// The server sends a click twice, as the mouse's event and then as the
// pointer's, which alone Qt acts on, and the program may run in between. A
// press that opens the pop-up menu must count on the pointer's copy: the menu
// comes up after both copies then, and neither reaches it as a press outside.
TEST(BlockedTrayClicks, APressCountsOnThePointersCopyAfterTheMouses) {
    QMenu menu;
    menu.addAction(QStringLiteral("Выход"));
    WatchedIcon w;
    std::vector<int>& got = w.got;
    const quint32 id = w.id;
    // The control's way: the click goes out once the event is handled, and a
    // right press opens the menu.
    w.then = [&menu](int m) {
        if (m == 0x204)
            QMetaObject::invokeMethod(
                &menu, [&menu] { menu.popup(QPoint(100, 100)); }, Qt::QueuedConnection);
    };
    auto send = [&w](std::vector<unsigned char> e) {
        const bool dropped = w.send(std::move(e));
        QCoreApplication::processEvents();
        return dropped;
    };
    QDialog modal;
    ASSERT_TRUE(showModal(modal));

    EXPECT_FALSE(send(xi2Button(true, 3, 100, id, Mouse)));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(send(xi2Button(true, 3, 100, id, Pointer)));
    EXPECT_EQ(got, (std::vector<int>{0x204}));
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
    // The release finds the menu up: it is Qt's, for the menu.
    send(xi2Button(false, 3, 250, id, Mouse));
    EXPECT_FALSE(send(xi2Button(false, 3, 250, id, Pointer)));
    EXPECT_EQ(got, (std::vector<int>{0x204}));
    menu.close();
}

// Another client can send the icon's window button events (XSendEvent, which
// sets the top bit of the type); they must neither count nor reach Qt.
TEST(BlockedTrayClicks, DropsButtonEventsThatAnotherClientSent) {
    WatchedIcon w;
    std::vector<int>& got = w.got;
    const quint32 id = w.id;
    auto send = [&w](std::vector<unsigned char> e) { return w.send(std::move(e)); };
    auto sent = [](std::vector<unsigned char> e) {
        e[0] |= 0x80;
        return e;
    };

    for (bool modalOpen : {false, true}) {
        SCOPED_TRACE(modalOpen ? "modal window open" : "no modal window");
        QDialog modal;
        if (modalOpen) {
            ASSERT_TRUE(showModal(modal));
        }
        const quint32 t = modalOpen ? 20000 : 10000;
        EXPECT_TRUE(send(sent(coreButton(true, 1, t, id))));
        EXPECT_TRUE(send(sent(coreButton(false, 1, t + 10, id))));
        EXPECT_TRUE(send(sent(coreButton(true, 1, t + 20, id))));
        EXPECT_TRUE(send(sent(xi2Button(true, 1, t + 30, id, Pointer))));
        // Other windows' events are none of the filter's business.
        EXPECT_FALSE(send(sent(coreButton(true, 1, t + 40, id + 1))));
        EXPECT_TRUE(got.empty());
    }
    // The server's own events still count.
    QDialog modal;
    ASSERT_TRUE(showModal(modal));
    EXPECT_FALSE(send(coreButton(true, 1, 30000, id)));
    EXPECT_EQ(got, (std::vector<int>{0x201}));
}

} // namespace
} // namespace korvel

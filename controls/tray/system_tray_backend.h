// The notification area of the desktop, through QSystemTrayIcon.
#pragma once

#include "blocked_tray_clicks.h"
#include "pennic_export.h"
#include "tray_backend.h"

#include <QElapsedTimer>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <memory>

namespace korvel {

// How the desktop shows the icon. An XEmbed tray docks a window of ours and
// passes the buttons on; a StatusNotifierItem host (over D-Bus) draws the icon
// itself and asks for its item's action (Activate) on a click or double click,
// and for its menu on a right click.
enum class TrayKind { XEmbed, StatusNotifier };

// The mouse message numbers that stand for one activation of the icon.
// QSystemTrayIcon reports whole gestures only (a click, a double click, a
// context request), so each becomes the press and release it stands for:
// a click 0x201 0x202, a double click 0x203 0x202 (it follows the click of its
// first press, giving 0x201 0x202 0x203 0x202), the context request 0x204 0x205,
// the middle button 0x207 0x208. Pointer moves over the icon are not reported.
// A StatusNotifierItem host's Activate is the item's one action, which the
// double click is on an XEmbed tray: the whole double click, 0x201 0x202 0x203 0x202.
PENNIC_EXPORT QList<int> activationMessages(QSystemTrayIcon::ActivationReason reason,
                                            TrayKind kind = TrayKind::XEmbed);

// activationMessages for a stream of activations. Qt counts a double click
// from any two quick presses of the program, so a press that closes the
// icon's pop-up menu and a press on the icon make one: on an XEmbed tray a
// double click counts only when the icon itself had the first press.
class PENNIC_EXPORT TrayActivations {
public:
    explicit TrayActivations(int doubleClickMs) : doubleClickMs_(doubleClickMs) {}
    QList<int> messages(QSystemTrayIcon::ActivationReason reason, TrayKind kind, qint64 nowMs);

private:
    int doubleClickMs_;
    qint64 lastPress_ = -1;
};

class PENNIC_EXPORT SystemTrayBackend : public QObject, public TrayBackend {
    Q_OBJECT
public:
    explicit SystemTrayBackend(QObject* parent = nullptr);
    ~SystemTrayBackend() override;

    bool add(const NotifyRecord& record) override;
    bool modify(const NotifyRecord& record) override;
    bool remove(const NotifyRecord& record) override;
    // Whether the desktop has a notification area now; add() asks it first.
    bool available() const override;
    void setMenu(QMenu* menu) override;

    // How the shown icon is shown; XEmbed while no icon is shown.
    TrayKind kind() const { return kind_; }

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void deliverLater(const QList<int>& messages);
    void dropIcon();

    QSystemTrayIcon* icon_ = nullptr;
    TrayKind kind_ = TrayKind::XEmbed;
    QPointer<QMenu> menu_;
    // The host's menu on a StatusNotifierItem tray: the given menu's own items,
    // so the given menu itself stays a plain pop-up menu.
    QPointer<QMenu> exportedMenu_;
    QElapsedTimer clock_;
    std::unique_ptr<TrayActivations> activations_;
    // The icon's clicks while a modal window blocks its window.
    std::unique_ptr<BlockedTrayClicks> blocked_;
};

} // namespace korvel

// The notification area of the desktop, through QSystemTrayIcon.
#pragma once

#include "blocked_tray_clicks.h"
#include "pennic_export.h"
#include "tray_backend.h"

#include <QList>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

namespace korvel {

// The mouse message numbers that stand for one activation of the icon.
// QSystemTrayIcon reports whole gestures only (a click, a double click, a
// context request), so each becomes the press and release it stands for:
// a click 0x201 0x202, a double click 0x203 0x202 (it follows the click of its
// first press, giving 0x201 0x202 0x203 0x202), the context request 0x204 0x205,
// the middle button 0x207 0x208. Pointer moves over the icon are not reported.
PENNIC_EXPORT QList<int> activationMessages(QSystemTrayIcon::ActivationReason reason);

class PENNIC_EXPORT SystemTrayBackend : public QObject, public TrayBackend {
    Q_OBJECT
public:
    explicit SystemTrayBackend(QObject* parent = nullptr);
    ~SystemTrayBackend() override;

    bool add(const NotifyRecord& record) override;
    bool modify(const NotifyRecord& record) override;
    bool remove(const NotifyRecord& record) override;

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void deliverLater(const QList<int>& messages);
    void dropIcon();

    QSystemTrayIcon* icon_ = nullptr;
    // The icon's clicks while a modal window blocks its window.
    std::unique_ptr<BlockedTrayClicks> blocked_;
};

} // namespace korvel

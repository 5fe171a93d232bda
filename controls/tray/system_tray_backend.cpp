#include "system_tray_backend.h"

#include <QPointer>

namespace korvel {

QList<int> activationMessages(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return {0x201, 0x202};
    case QSystemTrayIcon::DoubleClick:
        return {0x203, 0x202};
    case QSystemTrayIcon::Context:
        return {0x204, 0x205};
    case QSystemTrayIcon::MiddleClick:
        return {0x207, 0x208};
    case QSystemTrayIcon::Unknown:
        break;
    }
    return {};
}

SystemTrayBackend::SystemTrayBackend(QObject* parent) : QObject(parent) {}

SystemTrayBackend::~SystemTrayBackend() {
    dropIcon();
}

bool SystemTrayBackend::add(const NotifyRecord& record) {
    if (icon_ || record.hIcon.isNull() || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    icon_ = new QSystemTrayIcon(record.hIcon);
    icon_->setToolTip(record.szTip);
    connect(icon_, &QSystemTrayIcon::activated, this, &SystemTrayBackend::onActivated);
    icon_->show();
    return true;
}

bool SystemTrayBackend::modify(const NotifyRecord& record) {
    if (!icon_ || record.hIcon.isNull())
        return false;
    icon_->setIcon(record.hIcon);
    icon_->setToolTip(record.szTip);
    return true;
}

bool SystemTrayBackend::remove(const NotifyRecord&) {
    if (!icon_)
        return false;
    dropIcon();
    return true;
}

void SystemTrayBackend::dropIcon() {
    if (!icon_)
        return;
    icon_->disconnect(this);
    icon_->hide();
    // Removal may be asked for from inside the icon's own activation signal.
    icon_->deleteLater();
    icon_ = nullptr;
}

void SystemTrayBackend::onActivated(QSystemTrayIcon::ActivationReason reason) {
    // The icon's own window is still inside its mouse handler here, and hiding
    // the icon deletes that window: a handler that removes the icon or runs a
    // pop-up menu gets the click once that handler is over.
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            // A handler may destroy the control, and with it this backend.
            const QPointer<SystemTrayBackend> alive(this);
            for (int message : activationMessages(reason)) {
                deliver(message);
                if (!alive)
                    return;
            }
        },
        Qt::QueuedConnection);
}

} // namespace korvel

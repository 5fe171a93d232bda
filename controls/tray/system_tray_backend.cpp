#include "system_tray_backend.h"

#include <QApplication>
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

SystemTrayBackend::SystemTrayBackend(QObject* parent) : QObject(parent) {
    blocked_ =
        std::make_unique<BlockedTrayClicks>([this](int message) { deliverLater({message}); });
}

SystemTrayBackend::~SystemTrayBackend() {
    dropIcon();
}

bool SystemTrayBackend::add(const NotifyRecord& record) {
    if (icon_ || record.hIcon.isNull() || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    icon_ = new QSystemTrayIcon(record.hIcon);
    icon_->setToolTip(record.szTip);
    connect(icon_, &QSystemTrayIcon::activated, this, &SystemTrayBackend::onActivated);
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    icon_->show();
    blocked_->watch(BlockedTrayClicks::newIconWindow(before));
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
    blocked_->watch(nullptr);
    icon_->disconnect(this);
    icon_->hide();
    // Removal may be asked for from inside the icon's own activation signal.
    icon_->deleteLater();
    icon_ = nullptr;
}

void SystemTrayBackend::onActivated(QSystemTrayIcon::ActivationReason reason) {
    deliverLater(activationMessages(reason));
}

void SystemTrayBackend::deliverLater(const QList<int>& messages) {
    // The icon's own window is still inside its mouse handler here, and hiding
    // the icon deletes that window: a handler that removes the icon or runs a
    // pop-up menu gets the click once that handler is over.
    QMetaObject::invokeMethod(
        this,
        [this, messages] {
            // A handler may destroy the control, and with it this backend.
            const QPointer<SystemTrayBackend> alive(this);
            for (int message : messages) {
                deliver(message);
                if (!alive)
                    return;
            }
        },
        Qt::QueuedConnection);
}

} // namespace korvel

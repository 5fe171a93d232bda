#include "system_tray_backend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>

namespace korvel {

QList<int> activationMessages(QSystemTrayIcon::ActivationReason reason, TrayKind kind) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        if (kind == TrayKind::StatusNotifier)
            return {0x201, 0x202, 0x203, 0x202};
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

QList<int> TrayActivations::messages(QSystemTrayIcon::ActivationReason reason, TrayKind kind,
                                     qint64 nowMs) {
    if (kind == TrayKind::XEmbed) {
        if (reason == QSystemTrayIcon::Trigger) {
            lastPress_ = nowMs;
        } else if (reason == QSystemTrayIcon::DoubleClick) {
            // Qt hands widgets the second press of a double click as the double
            // click alone: the icon's first press must be the last Trigger.
            const bool first = lastPress_ >= 0 && nowMs - lastPress_ <= doubleClickMs_;
            lastPress_ = -1;
            if (!first)
                return {};
        }
    }
    return activationMessages(reason, kind);
}

SystemTrayBackend::SystemTrayBackend(QObject* parent)
    : QObject(parent), activations_(std::make_unique<TrayActivations>(
                           QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
    clock_.start();
    blocked_ =
        std::make_unique<BlockedTrayClicks>([this](int message) { deliverLater({message}); });
}

SystemTrayBackend::~SystemTrayBackend() {
    dropIcon();
}

bool SystemTrayBackend::available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayBackend::setMenu(QMenu* menu) {
    menu_ = menu;
}

bool SystemTrayBackend::add(const NotifyRecord& record) {
    if (icon_ || record.icon.isNull() || !available())
        return false;
    icon_ = new QSystemTrayIcon(record.icon);
    icon_->setToolTip(record.tip);
    connect(icon_, &QSystemTrayIcon::activated, this, &SystemTrayBackend::onActivated);
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    icon_->show();
    // An XEmbed tray docks a window of Qt's; a StatusNotifierItem host needs none.
    QWidget* iconWindow = BlockedTrayClicks::newIconWindow(before);
    kind_ = iconWindow ? TrayKind::XEmbed : TrayKind::StatusNotifier;
    blocked_->watch(iconWindow);
    if (kind_ == TrayKind::StatusNotifier && menu_) {
        // Shared actions: a choice in the host's menu is a choice in the menu.
        exportedMenu_ = new QMenu;
        exportedMenu_->addActions(menu_->actions());
        icon_->setContextMenu(exportedMenu_);
    }
    return true;
}

bool SystemTrayBackend::modify(const NotifyRecord& record) {
    if (!icon_ || record.icon.isNull())
        return false;
    icon_->setIcon(record.icon);
    icon_->setToolTip(record.tip);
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
    // Removal may be asked for from inside the icon's own activation signal,
    // or from a choice in its exported menu: both go once that is over, the
    // icon first, as it refers to the menu.
    icon_->deleteLater();
    icon_ = nullptr;
    if (exportedMenu_)
        exportedMenu_->deleteLater();
    exportedMenu_ = nullptr;
    kind_ = TrayKind::XEmbed;
}

void SystemTrayBackend::onActivated(QSystemTrayIcon::ActivationReason reason) {
    deliverLater(activations_->messages(reason, kind_, clock_.elapsed()));
}

void SystemTrayBackend::deliverLater(const QList<int>& messages) {
    if (messages.isEmpty())
        return;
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

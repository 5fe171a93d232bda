// Acting on a modal window while it is open, from inside its event loop, as a user
// would: the test schedules the action, then calls what opens the window.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

namespace korvel::testing {

// Runs `act` once on the next visible modal window of type T other than `notThis`.
// It acts at the window's second sighting, when its own event loop runs (the first can
// come while it is still being shown). A window that never appears within `timeoutMs`
// fails the test, and whatever modal window is open then is closed, so nothing hangs.
template <class T = QWidget>
void whenModal(std::type_identity_t<std::function<void(T*)>> act, QWidget* notThis = nullptr,
               int timeoutMs = 5000) {
    auto* poll = new QTimer;
    auto remaining = std::make_shared<int>(timeoutMs / 10);
    auto seen = std::make_shared<QPointer<QWidget>>();
    QObject::connect(poll, &QTimer::timeout, [poll, act, notThis, remaining, seen] {
        QWidget* modal = QApplication::activeModalWidget();
        T* wanted = qobject_cast<T*>(modal);
        const bool open = wanted && modal != notThis && modal->isVisible();
        const bool again = open && seen->data() == modal;
        *seen = open ? modal : nullptr;
        if (again) {
            poll->stop();
            poll->deleteLater();
            act(wanted);
            return;
        }
        if (--*remaining <= 0) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " appeared";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else if (modal)
                modal->close();
        }
    });
    poll->start(10);
}

} // namespace korvel::testing

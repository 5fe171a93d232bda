// A window's control by its object name, the name tests and screen readers know
// it by; a missing control fails the test that asked for it.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace korvel::testing {

template <class T = QWidget> T* namedChild(const QObject& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// The visible top-level window of a class, or null.
template <class W> W* visibleWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<W*>(top); w && w->isVisible())
            return w;
    return nullptr;
}

} // namespace korvel::testing

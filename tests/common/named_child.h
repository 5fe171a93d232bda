// A window's control by its object name, the name tests and screen readers know
// it by; a missing control fails the test that asked for it.
#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace korvel::testing {

template <class T = QWidget> T* namedChild(const QObject& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

} // namespace korvel::testing

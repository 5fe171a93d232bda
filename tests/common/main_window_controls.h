// The main window's controls as tests reach them: by object name, the way a
// screen reader or an automation tool finds them.
#pragma once

#include "common/named_child.h"
#include "document/ui/clock_face.h"
#include "pennic.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace korvel::testing {

template <class T> T* control(const QWidget& window, const char* name) {
    return namedChild<T>(window, QLatin1String(name));
}

inline QPlainTextEdit* mainPane(const QWidget& w) {
    return control<QPlainTextEdit>(w, "Text1");
}
inline QPlainTextEdit* resultsPane(const QWidget& w) {
    return control<QPlainTextEdit>(w, "Text2");
}
inline QGroupBox* mainFrame(const QWidget& w) {
    return control<QGroupBox>(w, "Frame1");
}
inline QGroupBox* resultsFrame(const QWidget& w) {
    return control<QGroupBox>(w, "Frame2");
}
inline QLabel* busyBanner(const QWidget& w) {
    return control<QLabel>(w, "Text3");
}
inline QLabel* savingBanner(const QWidget& w) {
    return control<QLabel>(w, "Label1");
}
inline ClockFace* clockFace(const QWidget& w) {
    return control<ClockFace>(w, "Picture1");
}
inline QTimer* settingsTimer(const QWidget& w) {
    return control<QTimer>(w, "Timer1");
}
inline QTimer* autosaveTimer(const QWidget& w) {
    return control<QTimer>(w, "Timer2");
}
inline QTimer* clockTimer(const QWidget& w) {
    return control<QTimer>(w, "Timer3");
}
inline Pennic* trayIcon(const QWidget& w) {
    return control<Pennic>(w, "Pennic1");
}
// A menu item of the menu bar or the tray pop-up menu by its object name.
inline QAction* menuItem(const QWidget& w, const char* name) {
    return control<QAction>(w, name);
}
inline QAction* cellItem(const QWidget& w, std::size_t index) {
    const QByteArray name = "mnuyach_" + QByteArray::number(static_cast<int>(index));
    return control<QAction>(w, name.constData());
}
inline QMenu* subMenu(const QWidget& w, const char* name) {
    return control<QMenu>(w, name);
}
// One tick of a timer, as if its interval had passed.
inline void tickOnce(QTimer* timer) {
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace korvel::testing

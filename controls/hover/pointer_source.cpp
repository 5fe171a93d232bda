/*
 * Forwards each query straight to Qt's static functions and keeps no state between calls.
 */
#include "pointer_source.h"

#include <QCursor>
#include <QGuiApplication>

namespace korvel {

PointerSource::~PointerSource() = default;

QPoint CursorPointerSource::position() const {
    return QCursor::pos();
}

Qt::MouseButtons CursorPointerSource::buttons() const {
    return QGuiApplication::mouseButtons();
}

} // namespace korvel

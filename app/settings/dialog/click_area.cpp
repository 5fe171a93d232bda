#include "settings/dialog/click_area.h"

#include <QMouseEvent>

namespace korvel {

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click counts when the button comes up over the area, as with a button.
void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool was = pressed_;
    pressed_ = false;
    event->accept();
    if (was && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace korvel

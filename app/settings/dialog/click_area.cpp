#include "settings/dialog/click_area.h"

#include "services/qt/focus_frame.h"

#include <QKeyEvent>
#include <QPainter>

namespace korvel {

ClickArea::ClickArea(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void ClickArea::setFocusArea(const QRect& area) {
    focusArea_ = area;
    update();
}

void ClickArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintFocusFrame(this, p, focusArea_);
}

// Space is the button's own key; Enter presses it too, as on the dialog's buttons.
void ClickArea::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace korvel

#include "settings/ui/focus_scroll_bar.h"

#include "services/qt/focus_frame.h"

#include <QPainter>

namespace korvel {

FocusScrollBar::FocusScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // A value, not a view: Right and Page Up make it larger, as on a slider.
    setInvertedControls(false);
}

void FocusScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    QPainter p(this);
    paintFocusFrame(this, p);
}

} // namespace korvel

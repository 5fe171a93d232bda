/*
 * Keeps a widget's geometry in step with two end points and paints the line between them. Each
 * coordinate setter goes through setPoints(), which stores both points before it places the
 * widget.
 */
#include "services/qt/line_control.h"

#include <QPainter>
#include <algorithm>

namespace korvel {

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

LineControl::LineControl(QPoint p1, QPoint p2, QWidget* parent) : LineControl(parent) {
    setPoints(p1, p2);
}

void LineControl::setX1(int v) {
    setPoints({v, p1_.y()}, p2_);
}
void LineControl::setY1(int v) {
    setPoints({p1_.x(), v}, p2_);
}
void LineControl::setX2(int v) {
    setPoints(p1_, {v, p2_.y()});
}
void LineControl::setY2(int v) {
    setPoints(p1_, {p2_.x(), v});
}

void LineControl::setPoints(QPoint p1, QPoint p2) {
    p1_ = p1;
    p2_ = p2;
    place();
    update();
}

void LineControl::place() {
    // The box always holds both ends plus the pen, so a level line stays visible.
    const int pad = std::max(1, BorderWidth);
    // Normalizing lets the ends come in either order. From (10,20) to (50,20) the rectangle is 41
    // by 1, and a pad of 1 makes it 42 by 2.
    const QRect box = QRect(p1_, p2_).normalized().adjusted(0, 0, pad, pad);
    setGeometry(box);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(BorderColor, BorderWidth));
    p.drawLine(p1_ - pos(), p2_ - pos());
}

} // namespace korvel

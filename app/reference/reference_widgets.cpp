/*
 * Paints the small controls and turns left-button presses into clicks. A press sets a flag; the
 * release counts as a click only when that flag is set and the pointer is still inside, so
 * dragging off cancels. The colour setters return early when nothing changes, which spares
 * repaints during repeated mouse moves.
 */
#include "reference/reference_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace korvel {

ImageButton::ImageButton(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(new QSvgRenderer(picture, this)) {
    setCursor(Qt::ArrowCursor);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (pressed_)
        p.translate(1, 1);
    picture_->render(&p, QRectF(rect()));
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

FilledShape::FilledShape(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to erase the background first, so paintEvent has to cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilledShape::setFillColor(const QColor& color) {
    if (fill_ == color)
        return;
    fill_ = color;
    update();
}

void FilledShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(Qt::black);
    // A one-pixel pen draws one pixel past the rectangle's width and height: a width of 10 would
    // touch 11 columns and lose the right edge.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QColor ClickLabel::textColor() const {
    return palette().color(QPalette::WindowText);
}

void ClickLabel::setTextColor(const QColor& color) {
    if (textColor() == color)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    // Taken here, so the release comes back to this label.
    pressed_ = true;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // Emitted last, after the flag is reset, because a slot may close the window this label
    // belongs to.
    if (click)
        emit clicked();
}

} // namespace korvel

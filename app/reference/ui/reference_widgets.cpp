/*
 * Draws picture buttons and filled rectangles by hand, and gives Enter the same click that Qt's
 * button base makes of Space.
 */
#include "reference/ui/reference_widgets.h"

#include "services/qt/focus_frame.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace korvel {

namespace {

bool isEnter(const QKeyEvent* event) {
    // Only the first press of a held Enter counts; its auto-repeats go on to the base class.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !event->isAutoRepeat();
}

} // namespace

ImageButton::ImageButton(const QString& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(new QSvgRenderer(picture, this)) {
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    // While pressed, the picture moves one pixel right and down. The restore below undoes this, so
    // the focus frame stays put.
    if (isDown())
        p.translate(1, 1);
    picture_->render(&p, QRectF(rect()));
    p.restore();
    paintFocusFrame(this, p);
}

// Space is the button's own key; Enter presses it too.
void ImageButton::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

FilledShape::FilledShape(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole rectangle, so Qt need not clear it first. This holds only for
    // fill colours without transparency.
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
    // A one-pixel outline reaches one past the given width and height, so both shrink by one.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace korvel

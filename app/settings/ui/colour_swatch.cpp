/*
 * Keeps one colour value and paints it as a rounded rectangle: setColor asks for a repaint, and
 * paintEvent splits the value into red, green and blue.
 */
#include "settings/ui/colour_swatch.h"

#include "settings/settings_dialog_values.h"

#include <QPainter>

namespace korvel {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {}

void ColourSwatch::setColor(std::uint32_t bgr) {
    color_ = bgr;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    const auto rgb = settings_values::rgbFromColorValue(color_);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(QColor(rgb.red, rgb.green, rgb.blue));
    const qreal radius = height() / 4.0;
    // Half a pixel inwards on each side keeps the one-pixel outline inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace korvel

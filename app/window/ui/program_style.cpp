/*
 * Overrides two drawing hooks of the proxy style and hands every other icon and primitive to the
 * base style. The extension arrows are painted into pixmaps at each request, while the group box
 * frame is painted straight onto the caller's painter.
 */
#include "window/ui/program_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>

namespace korvel {

namespace {

// Two chevrons pointing right (or down), drawn in the palette's text colour.
QIcon chevrons(bool vertical) {
    QIcon icon;
    // Read at each call, so an icon requested after a palette change has the new colour.
    const QColor ink = QApplication::palette().color(QPalette::ButtonText);
    for (int size : {8, 16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is a tenth of the size but at least one pixel: 8 gives 1.0 rather than 0.8, 32
        // gives 3.2.
        p.setPen(QPen(ink, std::max(1.0, size / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (vertical) {
            // Together these map (x, y) to (size - y, x), which turns the right-pointing shape
            // downwards inside the same square.
            p.translate(size, 0);
            p.rotate(90);
        }
        const double s = size;
        // At size 16 the chevrons span x 4 to 7.2 and 8.8 to 12.
        for (double x : {0.25 * s, 0.55 * s}) {
            QPainterPath chevron;
            chevron.moveTo(x, 0.25 * s);
            chevron.lineTo(x + 0.2 * s, 0.5 * s);
            chevron.lineTo(x, 0.75 * s);
            p.drawPath(chevron);
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

ProgramStyle::ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return chevrons(false);
    if (icon == SP_ToolBarVerticalExtensionButton)
        return chevrons(true);
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A light rounded outline, as the frame picture shows it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor outline = option->palette.color(QPalette::Window).darker(125);
    painter->setPen(outline);
    painter->setBrush(option->palette.color(QPalette::Window).lighter(103));
    // The half-pixel inset centres the one-pixel outline on pixels and keeps it inside the
    // rectangle.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

} // namespace korvel

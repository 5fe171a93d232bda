/*
 * Paints the SVG resource into transparent pixmaps of 16, 32 and 64 pixels and gathers them in one
 * icon.
 */
#include "window/ui/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace korvel {

QIcon programIcon() {
    QSvgRenderer renderer(QStringLiteral(":/korvel/korvel_icon.svg"));
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // Painting must end before the icon takes the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace korvel

#include "services/qt/focus_frame.h"

#include <QPainter>
#include <QWidget>

namespace korvel {

void paintFocusFrame(const QWidget* w, QPainter& p, QRect area) {
    if (!w->hasFocus())
        return;
    if (area.isEmpty())
        area = w->rect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // A highlight band inside a dashed dark line stays visible on any fill.
    p.setPen(QPen(w->palette().color(QPalette::Highlight), 2));
    p.drawRect(area.adjusted(2, 2, -2, -2));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.restore();
}

} // namespace korvel

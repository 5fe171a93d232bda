#include "document/ui/clock_face.h"

#include "services/qt/twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace korvel {

ClockFace::ClockFace(QWidget* parent) : QWidget(parent), hands_(clockHandsAtSetUp()) {
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

QSize ClockFace::sizeHint() const {
    // The face's 2295 twips at this screen's logical resolution (153 pixels at 96 DPI).
    const int side = int(std::lround(ClockFaceSize / twipsPerPixel(this).x));
    return {side, side};
}

void ClockFace::setTime(const QTime& time) {
    hands_ = clockHandsAt(time);
    update();
}

void ClockFace::setUpHands() {
    hands_ = clockHandsAtSetUp();
    update();
}

int ClockFace::handWidth(int hand) {
    switch (hand) {
    case 1:
        return 6;
    case 2:
        return 4;
    default:
        return 1;
    }
}

QColor ClockFace::handColor(int hand) const {
    switch (hand) {
    case 1:
        // Qt knows no caption colour; the active selection colour is the system's nearest.
        return palette().color(QPalette::Active, QPalette::Highlight);
    case 2:
        return QColor(Qt::red);
    default:
        return QColor(Qt::yellow);
    }
}

void ClockFace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Button));

    // Face units on the square the widget occupies.
    const int side = std::min(width(), height());
    p.setViewport((width() - side) / 2, (height() - side) / 2, side, side);
    p.setWindow(0, 0, int(ClockFaceSize), int(ClockFaceSize));

    const QPointF c = clockPivot();
    const double r = ClockFaceSize / 2 - 40;

    // A dark face: the yellow second hand would vanish on a light one.
    QRadialGradient shade(c - QPointF(r / 3, r / 3), r * 1.6);
    shade.setColorAt(0, QColor(84, 98, 118));
    shade.setColorAt(1, QColor(34, 42, 54));
    p.setBrush(shade);
    QPen rim(QColor(200, 206, 214), 3);
    rim.setCosmetic(true);
    p.setPen(rim);
    p.drawEllipse(c, r, r);

    // Marks instead of numerals: a stroke every five minutes, a dot every minute.
    for (int i = 0; i < 60; ++i) {
        const double a = 2 * M_PI * i / 60;
        const QPointF dir(std::sin(a), -std::cos(a));
        if (i % 5 == 0) {
            QPen mark(QColor(226, 230, 236), i % 15 == 0 ? 3 : 2);
            mark.setCosmetic(true);
            p.setPen(mark);
            p.drawLine(c + dir * (r - 40), c + dir * (r - 190));
        } else {
            QPen dot(QColor(150, 160, 174), 1);
            dot.setCosmetic(true);
            p.setPen(dot);
            p.drawLine(c + dir * (r - 40), c + dir * (r - 90));
        }
    }

    const QLineF* lines[] = {&hands_.hour, &hands_.minute, &hands_.second};
    for (int hand = 1; hand <= 3; ++hand) {
        QPen pen(handColor(hand), handWidth(hand), Qt::SolidLine, Qt::RoundCap);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLine(*lines[hand - 1]);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 230, 236));
    p.drawEllipse(c, 45, 45);
}

} // namespace korvel

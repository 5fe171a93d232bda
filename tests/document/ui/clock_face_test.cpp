// The analog clock as drawn: its size, its hands' colours and widths.
#include "document/clock_hands.h"
#include "document/ui/clock_face.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

using namespace korvel;

namespace {

const QPointF Pivot(1147.5, 1147.5);

QImage render(ClockFace& face) {
    QImage image(face.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    face.render(&image);
    return image;
}

// Where a face point lands in the widget's pixels.
QPoint toPixel(const ClockFace& face, QPointF facePoint) {
    return {int(facePoint.x() * face.width() / ClockFaceSize),
            int(facePoint.y() * face.height() / ClockFaceSize)};
}

// Antialiasing spreads a thin line over two pixels: look at the pixel and its
// neighbours for one close to the colour.
bool drawnNear(const QImage& image, QPoint at, const QColor& colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(at + QPoint(dx, dy));
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                90)
                return true;
        }
    return false;
}

} // namespace

TEST(ClockFaceWidget, IsPicture1AndA2295TwipSquare) {
    ClockFace face;
    EXPECT_EQ(face.objectName(), QStringLiteral("Picture1"));
    const int side = int(std::lround(2295.0 * face.logicalDpiX() / 1440));
    EXPECT_EQ(face.size(), QSize(side, side));
    EXPECT_EQ(face.hands().second, clockHandsAtSetUp().second);
}

TEST(ClockFaceWidget, DrawsEachHandInItsColourAndWidth) {
    ClockFace face;
    face.resize(301, 301);
    face.setTime(QTime(15, 30, 0));
    const QImage image = render(face);
    const auto drawn = [&](QPointF offset, const QColor& colour) {
        return drawnNear(image, toPixel(face, Pivot + offset), colour);
    };

    EXPECT_TRUE(drawn({0, -850}, Qt::yellow));         // second hand, up
    EXPECT_TRUE(drawn({0, 600}, Qt::red));             // minute hand, down
    EXPECT_TRUE(drawn({450, 0}, face.handColor(1)));   // hour hand, right
    EXPECT_FALSE(drawn({-450, 0}, face.handColor(1))); // nothing to the left
    EXPECT_FALSE(drawn({0, -850}, Qt::red));

    // The hour hand is 6 pixels wide, the second hand 1.
    const QPoint hourPixel = toPixel(face, Pivot + QPointF(450, 0));
    int hourWidth = 0;
    for (int dy = -6; dy <= 6; ++dy)
        hourWidth += image.pixelColor(hourPixel + QPoint(0, dy)) == face.handColor(1);
    EXPECT_GE(hourWidth, 5);
    EXPECT_LE(hourWidth, 7);
    EXPECT_EQ(ClockFace::handWidth(1), 6);
    EXPECT_EQ(ClockFace::handWidth(2), 4);
    EXPECT_EQ(ClockFace::handWidth(3), 1);
}

TEST(ClockFaceWidget, SetUpHandsReturnsThemToTwelve) {
    ClockFace face;
    face.setTime(QTime(9, 45, 30));
    face.setUpHands();
    EXPECT_EQ(face.hands().hour, clockHandsAtSetUp().hour);
    EXPECT_EQ(face.hands().minute, clockHandsAtSetUp().minute);
}

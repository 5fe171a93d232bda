/*
 * Converts between twips and whole pixels by dividing or multiplying with a screen's twips per
 * pixel, which twipsPerPixel derives from the logical DPI.
 */
#include "services/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace korvel {

namespace {

// Halves go away from zero: 7.5 becomes 8 and -7.5 becomes -8.
int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

int TwipsPerPixel::pixelsX(int twips) const {
    return rounded(twips / x);
}
int TwipsPerPixel::pixelsY(int twips) const {
    return rounded(twips / y);
}
int TwipsPerPixel::twipsX(int pixels) const {
    return rounded(pixels * x);
}
int TwipsPerPixel::twipsY(int pixels) const {
    return rounded(pixels * y);
}

// At 15 twips a pixel, left 10 and width 25 give edges at pixels 1 and 2, so a width of 1, though
// 25 twips alone round to 2. A neighbour designed at 35 starts at pixel 2, right where this one
// ends.
QRect TwipsPerPixel::rect(int left, int top, int width, int height) const {
    const int l = pixelsX(left), t = pixelsY(top);
    return QRect(l, t, pixelsX(left + width) - l, pixelsY(top + height) - t);
}

TwipsPerPixel twipsPerPixel(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const double dx = screen->logicalDotsPerInchX();
    const double dy = screen->logicalDotsPerInchY();
    // 96 DPI gives 15 and 120 DPI gives 12; a DPI of zero or less falls back to 15 instead of
    // being divided by.
    return {dx > 0 ? 1440.0 / dx : 15.0, dy > 0 ? 1440.0 / dy : 15.0};
}

} // namespace korvel

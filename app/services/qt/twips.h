// Window layouts and the settings file speak twips (1/1440 inch); widgets speak
// pixels. Convert at the edge with the screen's logical DPI (15 twips a pixel
// at 96 DPI).
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace korvel {

struct TwipsPerPixel {
    double x = 15;
    double y = 15;

    // Rounded to the nearest pixel or twip.
    int pixelsX(int twips) const;
    int pixelsY(int twips) const;
    int twipsX(int pixels) const;
    int twipsY(int pixels) const;

    // A designed place in pixels. Edges are rounded, not sizes, so neighbouring
    // controls keep their gaps.
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const { return QSize(pixelsX(width), pixelsY(height)); }
};

// The screen the widget is on, or the primary screen; 15 when there is none.
TwipsPerPixel twipsPerPixel(const QWidget* widget = nullptr);

} // namespace korvel

// Window designs and the settings file speak twips (1/1440 inch); widgets speak
// pixels. Convert at the edge with the screen's logical DPI (15 twips a pixel
// at 96 DPI).
#pragma once

class QWidget;

namespace korvel {

struct TwipsPerPixel {
    double x = 15;
    double y = 15;
};

// The screen the widget is on, or the primary screen; 15 when there is none.
TwipsPerPixel twipsPerPixel(const QWidget* widget = nullptr);

} // namespace korvel

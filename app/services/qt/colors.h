// The program's colours are 0x00BBGGRR values; Qt's are QColor.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace korvel {

inline QColor fromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline std::uint32_t toBgr(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

// The contrast ratio of two colours as WCAG counts it: 1 for equal luminance, 21
// for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// A text colour taken from the desktop's palette, for a background the program
// fixes: the wanted colour when it reads on that background, otherwise black or
// white, whichever reads better. A dark palette's white text on the program's
// fixed white would vanish.
QColor readableOn(const QColor& wanted, const QColor& background);

// A window that keeps its designed background whatever the desktop's palette:
// the background, and every text role drawn straight onto it, are fixed; controls
// with their own surfaces (buttons, edit fields) keep following the palette.
void fixWindowColours(QPalette& palette, const QColor& background, const QColor& text);

} // namespace korvel

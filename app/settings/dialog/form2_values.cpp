/*
 * Converts between the stored settings and what the dialog shows, with free functions that keep no
 * state; an empty optional means the value was refused.
 */
#include "settings/dialog/form2_values.h"

#include <cmath>
#include <limits>

namespace korvel::form2 {

// Division drops the fraction toward zero.
int shownPixels(int twips) {
    return twips / ShownTwipsPerPixel;
}

// At 15 twips a pixel, 2184 gives 32760 and fits, while 2185 gives 32775, passes 32767 and is
// refused.
std::optional<std::int16_t> pixelsToTwips(int pixels, double twipsPerPixel) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    const double twips = std::nearbyint(static_cast<double>(pixels) * twipsPerPixel);
    if (!std::isfinite(twips) || twips < std::numeric_limits<std::int16_t>::min() ||
        twips > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(twips);
}

// Both -1 and 1 mean checked.
std::optional<Qt::CheckState> checkStateForFlag(int flag) {
    switch (flag) {
    case -1:
    case 1:
        return Qt::Checked;
    case 0:
        return Qt::Unchecked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return std::nullopt;
    }
}

Flag flagForCheckState(Qt::CheckState state) {
    return state == Qt::Unchecked ? False : True;
}

// Takes one to three plain digits: "007" gives 7, while "300", "+12" and "0012" are refused. Zero
// selects the default size.
std::optional<std::uint8_t> fontSizeFromText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 3)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int size = t.toInt();
    if (size > 255)
        return std::nullopt;
    return size == 0 ? DefaultFontSize : static_cast<std::uint8_t>(size);
}

QString fixedField(const QString& text, int length) {
    return text.left(length).leftJustified(length, QLatin1Char(' '));
}

// Keeps the text before the first null character; padding spaces stay.
QString shownField(const QString& field) {
    const qsizetype zero = field.indexOf(QChar(0));
    return zero < 0 ? field : field.left(zero);
}

// Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
Rgb rgbFromColorValue(std::uint32_t bgr) {
    return Rgb{static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
               static_cast<int>((bgr >> 16) & 0xFF)};
}

} // namespace korvel::form2

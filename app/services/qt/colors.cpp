/*
 * Keeps text legible on a fixed background. contrastRatio compares the luminance of two colours,
 * readableOn uses it to keep the wanted colour or fall back to black or white, and
 * fixWindowColours applies that to the disabled text of a palette.
 */
#include "services/qt/colors.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

// Turns an sRGB component from 0 to 1 into linear light, which the weighted sum in luminance
// needs.
double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// What large text (the program's labels are 12 points and bold or larger) needs.
constexpr double ReadableContrast = 3.0;

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white, whatever the order of
    // the arguments.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background) {
    if (contrastRatio(wanted, background) >= ReadableContrast)
        return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void fixWindowColours(QPalette& palette, const QColor& background, const QColor& text) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, text);
    }
    // A disabled label is greyed, but still on the fixed background.
    palette.setColor(QPalette::Disabled, QPalette::Window, background);
    // On white, Qt::gray reaches about 2.6, below ReadableContrast, so disabled text turns black
    // there.
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     readableOn(QColor(Qt::gray), background));
}

} // namespace korvel

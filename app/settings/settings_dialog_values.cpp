#include "settings/settings_dialog_values.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace korvel::settings_values {

int shownPixels(int twips) {
    return twips / ShownTwipsPerPixel;
}

std::optional<std::int16_t> pixelsToTwips(int pixels, double twipsPerPixel) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    const double twips = std::nearbyint(static_cast<double>(pixels) * twipsPerPixel);
    if (!std::isfinite(twips) || twips < std::numeric_limits<std::int16_t>::min() ||
        twips > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(twips);
}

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
    return toFlag(state != Qt::Unchecked);
}

std::optional<std::uint8_t> fontSizeFromText(const QString& text, QChar decimal) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    QString t = text.trimmed();
    if (decimal != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(decimal, QLatin1Char('.'));
    }
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // nearbyint follows the current rounding mode, to-nearest-even by default.
    const double size = std::nearbyint(value);
    if (size < 0 || size > 255)
        return std::nullopt;
    return size == 0 ? DefaultFontSize : static_cast<std::uint8_t>(size);
}

QString fixedField(const QString& text, int length) {
    return text.left(length).leftJustified(length, QLatin1Char(' '));
}

QString shownField(const QString& field) {
    const qsizetype zero = field.indexOf(QChar(0));
    return zero < 0 ? field : field.left(zero);
}

Rgb rgbFromColorValue(std::uint32_t bgr) {
    return Rgb{static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
               static_cast<int>((bgr >> 16) & 0xFF)};
}

} // namespace korvel::settings_values

/*
 * Converts stored record fields to what the controls show and back, keeping no state between
 * calls. On loading, the small helpers turn twips, flags, padded texts and colours into control
 * values. On saving, storeEntries runs the opposite conversions over one set of entries. A
 * conversion that can fail answers with an empty optional, and the caller then keeps what it had.
 */
#include "settings/settings_dialog_values.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace korvel::settings_values {

int shownPixels(int twips) {
    return twips / ShownTwipsPerPixel;
}

// At 15 twips per pixel, 2184 pixels give 32760 and fit, while 2185 give 32775 and are refused.
std::optional<std::int16_t> pixelsToTwips(int pixels, double twipsPerPixel) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    const double twips = std::nearbyint(static_cast<double>(pixels) * twipsPerPixel);
    // Tested before the cast, because converting an out-of-range double to a 16-bit integer is
    // undefined.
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
        // With a comma as separator, "9,5" becomes "9.5" and rounds to 10. A typed point is
        // refused first, since after the replacement the two could not be told apart.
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
    // Checked after rounding: 255.4 passes as 255, 255.5 becomes 256 and is refused, and 0.5
    // becomes 0 and so the default.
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

std::optional<std::uint8_t> storeEntries(const DialogEntries& e, QChar decimal,
                                         double twipsPerPixelX, double twipsPerPixelY,
                                         SettingsRecord& s) {
    // Comes before any assignment, so a refused size leaves the record wholly untouched.
    const auto size = fontSizeFromText(e.fontSizeText, decimal);
    if (!size)
        return std::nullopt;
    s.AutosavePeriod = static_cast<std::int16_t>(e.autosavePeriod);
    s.PaneFontSize = *size;
    if (const auto h = pixelsToTwips(e.heightPixels, twipsPerPixelY))
        s.WindowHeight = *h;
    if (const auto w = pixelsToTwips(e.widthPixels, twipsPerPixelX))
        s.WindowWidth = *w;
    // The boxes hold shown pixels, so the fixed 15 applies here, not the screen's factor: "100" is
    // stored as 1500.
    if (const auto left = pixelsToTwips(e.leftText.toInt(), ShownTwipsPerPixel))
        s.WindowLeft = *left;
    if (const auto top = pixelsToTwips(e.topText.toInt(), ShownTwipsPerPixel))
        s.WindowTop = *top;
    s.CenterWindow = flagForCheckState(e.centreWindow);
    s.PaneBackColor = static_cast<std::int32_t>(e.backColour);
    s.PaneTextColor = static_cast<std::int32_t>(e.textColour);
    s.Style3D = toFlag(e.style3D);
    s.AutosaveOn = flagForCheckState(e.autosave);
    s.PaneFontName = fixedField(e.fontName, FontFieldLength);
    s.SavedMark = SavedMarkValue;
    s.AlwaysTray = flagForCheckState(e.alwaysTray);
    s.StartState = e.startMaximized ? 2 : e.startMinimized ? 1 : 0;
    return size;
}

} // namespace korvel::settings_values

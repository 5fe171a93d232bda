// Conversions between the Settings record and what the settings dialog's
// controls show. Kept apart from the widgets so each rule can be checked alone.
#pragma once

#include "settings/settings_record.h"

#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

namespace korvel::settings_values {

inline constexpr int FontFieldLength = 50;
inline constexpr int ShownTwipsPerPixel = 15;       // the dialog shows stored twips / 15
inline constexpr std::uint8_t SavedMarkValue = 123; // the record was saved by this dialog

// A stored twips value as the dialog shows it in pixels: fraction dropped.
int shownPixels(int twips);

// Pixels times the screen's twips per pixel, halves to even. Nothing when the
// result does not fit the record's 16-bit field, so the caller keeps the old value.
std::optional<std::int16_t> pixelsToTwips(int pixels, double twipsPerPixel);

// A check box's state for a stored flag: -1 or 1 checked, 0 clear, 2 grey.
// Any other value is refused (the box keeps the state the dialog gives it).
std::optional<Qt::CheckState> checkStateForFlag(int flag);

// -1 unless the box is clear.
Flag flagForCheckState(Qt::CheckState state);

// The font size the combo box text stands for: the text read as a number (the
// regional decimal separator, an optional sign and exponent, blanks around it)
// and rounded to a whole number, halves to even; 1..255 as it is, 0 for the
// default 8. Nothing for a text that is not a number or falls outside 0..255.
std::optional<std::uint8_t> fontSizeFromText(const QString& text, QChar decimal);

// The default size used when the entry reads 0.
inline constexpr std::uint8_t DefaultFontSize = 8;

// A text left-aligned in a fixed field: padded with spaces or cut.
QString fixedField(const QString& text, int length);

// What a text box shows for a stored text field: everything before the first
// zero character (a never-saved field is all zeros and shows as empty).
QString shownField(const QString& field);

// A colour value of the record (0x00BBGGRR) as red, green and blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};
Rgb rgbFromColorValue(std::uint32_t bgr);

// What the dialog's controls hold when "Сохранить" is pressed.
struct DialogEntries {
    int autosavePeriod = 0;
    QString fontSizeText;
    int heightPixels = 0; // the scroll bars, in screen pixels
    int widthPixels = 0;
    QString leftText; // the boxes, in shown pixels
    QString topText;
    Qt::CheckState centreWindow = Qt::Unchecked;
    std::uint32_t backColour = 0; // 0x00BBGGRR
    std::uint32_t textColour = 0;
    bool style3D = false;
    Qt::CheckState autosave = Qt::Unchecked;
    QString fontName;
    Qt::CheckState alwaysTray = Qt::Unchecked;
    bool startMaximized = false;
    bool startMinimized = false;
};

// Writes the entries into the record and marks it saved; the answer is the font
// size stored. A font size text that is not usable (fontSizeFromText) leaves the
// record as it was and answers nothing. A window size or place that does not fit
// the record keeps the stored one; left and top are read as whole numbers, 0
// when they are not.
std::optional<std::uint8_t> storeEntries(const DialogEntries& entries, QChar decimal,
                                         double twipsPerPixelX, double twipsPerPixelY,
                                         SettingsRecord& record);

} // namespace korvel::settings_values

/*
 * Checks the conversions between what the settings dialog shows and what the settings record
 * stores, without opening a window. Small converters are tried first, on font sizes, pixels and
 * twips, flags, fixed-width text and colours. storeEntries() is then given a whole set of entries
 * together with the decimal separator and the twips per pixel of both axes, and fills a
 * SettingsRecord from them. It returns the font size it stored, or nothing when the size text is
 * unusable, and then the record must stay untouched.
 */
#include "settings/settings_dialog_values.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::settings_values;

TEST(SettingsDialogValues, FontSizeEntriesAreNumbersRoundedHalvesToEven) {
    struct Row {
        const char* text;
        std::optional<std::uint8_t> size;
    };
    // Rounding comes before the range check: "255,4" becomes 255 and fits, "255,5" becomes 256 and
    // is refused. A result of zero means the default size 8, so "0,4" and ",5" both give 8, while
    // "-0,6" rounds to -1 and is refused. Spaces around the number are ignored, but not inside it.
    const Row rows[] = {
        {"8", 8},
        {"14", 14},
        {" 12 ", 12},
        {"255", 255},
        {"1", 1},
        {"0", 8},
        {"00", 8},
        // A fraction is rounded, halves to the even neighbour.
        {"13,5", 14},
        {"12,5", 12},
        {"8,0", 8},
        {"10,4", 10},
        {"10,6", 11},
        {"255,4", 255},
        {"0,4", 8},
        {",5", 8},
        {"+8", 8},
        {"0008", 8},
        {"1e2", 100},
        // Out of range after rounding, or not a number.
        {"255,5", std::nullopt},
        {"256", std::nullopt},
        {"300", std::nullopt},
        {"-5", std::nullopt},
        {"-0,6", std::nullopt},
        {"10.5", std::nullopt}, // the point is not this system's separator
        {"10,5,", std::nullopt},
        {"1 0", std::nullopt},
        {"abc", std::nullopt},
        {"12pt", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {",", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(fontSizeFromText(QString::fromUtf8(r.text), QLatin1Char(',')), r.size) << r.text;
    // With a point for the separator the point reads as one.
    EXPECT_EQ(fontSizeFromText(QStringLiteral("13.5"), QLatin1Char('.')),
              std::optional<std::uint8_t>(14));
    // With a point as separator the comma is refused; it is not skipped as a mark between groups
    // of digits.
    EXPECT_EQ(fontSizeFromText(QStringLiteral("13,5"), QLatin1Char('.')), std::nullopt);
}

// The result must fit a signed 16-bit field, at most 32767. 2184 * 15 = 32760 still fits, 2185 *
// 15 = 32775 does not and gives no value instead of a clamped or wrapped one.
TEST(SettingsDialogValues, PixelsToTwipsRoundsHalvesToEvenAndRefusesOverflow) {
    EXPECT_EQ(pixelsToTwips(333, 15), std::optional<std::int16_t>(4995));
    EXPECT_EQ(pixelsToTwips(200, 12), std::optional<std::int16_t>(2400));
    EXPECT_EQ(pixelsToTwips(1, 2.5), std::optional<std::int16_t>(2)); // 2.5 -> 2
    EXPECT_EQ(pixelsToTwips(3, 2.5), std::optional<std::int16_t>(8)); // 7.5 -> 8
    EXPECT_EQ(pixelsToTwips(2184, 15), std::optional<std::int16_t>(32760));
    EXPECT_EQ(pixelsToTwips(2185, 15), std::nullopt);
    EXPECT_EQ(pixelsToTwips(-2185, 15), std::nullopt);
}

// Shown pixels always count 15 twips each and are cut towards zero: 1514 / 15 gives 100, and -29 /
// 15 gives -1, not -2.
TEST(SettingsDialogValues, ShownPixelsDropTheFraction) {
    EXPECT_EQ(shownPixels(0), 0);
    EXPECT_EQ(shownPixels(14), 0);
    EXPECT_EQ(shownPixels(1500), 100);
    EXPECT_EQ(shownPixels(1514), 100);
    EXPECT_EQ(shownPixels(-29), -1);
}

// The way back is narrower than the way in. 1 shows as ticked and 2 as grey, but both states are
// stored as -1, so saving such a record changes the number. Values outside -1 to 2 have no state.
TEST(SettingsDialogValues, CheckStatesForFlags) {
    EXPECT_EQ(checkStateForFlag(-1), std::optional(Qt::Checked));
    EXPECT_EQ(checkStateForFlag(0), std::optional(Qt::Unchecked));
    EXPECT_EQ(checkStateForFlag(1), std::optional(Qt::Checked));
    EXPECT_EQ(checkStateForFlag(2), std::optional(Qt::PartiallyChecked));
    EXPECT_EQ(checkStateForFlag(3), std::nullopt);
    EXPECT_EQ(checkStateForFlag(-2), std::nullopt);
    EXPECT_EQ(flagForCheckState(Qt::Unchecked), 0);
    EXPECT_EQ(flagForCheckState(Qt::Checked), -1);
    EXPECT_EQ(flagForCheckState(Qt::PartiallyChecked), -1);
}

TEST(SettingsDialogValues, FlagsStoreMinusOneForYesAndReadAnyNonZeroAsYes) {
    EXPECT_EQ(toFlag(true), -1);
    EXPECT_EQ(toFlag(false), 0);
    EXPECT_TRUE(isOn(-1));
    EXPECT_TRUE(isOn(1));
    EXPECT_TRUE(isOn(123));
    EXPECT_FALSE(isOn(0));
}

TEST(SettingsDialogValues, TextFields) {
    // Stored fields have a fixed width: "Arial" gets 45 spaces to make 50, longer text is cut.
    // Reading back stops at the first zero character but keeps trailing spaces, so a padded name
    // is shown with its padding.
    EXPECT_EQ(fixedField(QStringLiteral("Arial"), 50), QStringLiteral("Arial") + QString(45, ' '));
    EXPECT_EQ(fixedField(QString(60, 'x'), 50), QString(50, 'x'));
    EXPECT_EQ(fixedField(QString(), 50), QString(50, ' '));
    EXPECT_EQ(shownField(QString(50, QChar(0))), QString());
    EXPECT_EQ(shownField(QStringLiteral("Arial") + QChar(0) + QStringLiteral("zz")),
              QStringLiteral("Arial"));
    EXPECT_EQ(shownField(QStringLiteral("Arial   ")), QStringLiteral("Arial   "));
}

TEST(SettingsDialogValues, ColourValuesAreBlueGreenRed) {
    // Red is in the lowest byte: 0x00332211 splits into red 0x11, green 0x22 and blue 0x33.
    const Rgb c = rgbFromColorValue(0x00332211u);
    EXPECT_EQ(c.red, 0x11);
    EXPECT_EQ(c.green, 0x22);
    EXPECT_EQ(c.blue, 0x33);
}

TEST(SettingsDialogValues, StoredEntriesFillTheRecordAndMarkItSaved) {
    // Start values unlike any entry tell a field that was kept from one that was written: the
    // height must stay 1111, the left edge must not stay 2222.
    SettingsRecord record{};
    record.WindowHeight = 1111;
    record.WindowLeft = 2222;
    const DialogEntries entries{
        .autosavePeriod = 7,
        .fontSizeText = QStringLiteral(" 10,5 "),
        .heightPixels = 5000, // past the 16-bit field at 15 twips per pixel: kept
        .widthPixels = 301,
        .leftText = QStringLiteral("12abc"), // not a number: read as 0
        .topText = QStringLiteral("-3"),
        .centreWindow = Qt::PartiallyChecked,
        .backColour = 0x00112233,
        .textColour = 0x00FFFFFF,
        .style3D = true,
        .autosave = Qt::Unchecked,
        .fontName = QStringLiteral("Courier"),
        .alwaysTray = Qt::Checked,
        .startMaximized = false,
        .startMinimized = true,
    };
    // "10,5" lies halfway and goes to the even 10. At 15 twips per pixel 301 becomes 4515 and -3
    // becomes -45, while 5000 would be 75000 and leaves the old height in place.
    EXPECT_EQ(storeEntries(entries, QLatin1Char(','), 15.0, 15.0, record), std::uint8_t{10});
    EXPECT_EQ(record.AutosavePeriod, 7);
    EXPECT_EQ(record.PaneFontSize, 10);
    EXPECT_EQ(record.WindowHeight, 1111);
    EXPECT_EQ(record.WindowWidth, 4515);
    EXPECT_EQ(record.WindowLeft, 0);
    EXPECT_EQ(record.WindowTop, -45);
    EXPECT_EQ(record.CenterWindow, -1);
    EXPECT_EQ(record.PaneBackColor, 0x00112233);
    EXPECT_EQ(record.PaneTextColor, 0x00FFFFFF);
    EXPECT_EQ(record.Style3D, -1);
    EXPECT_EQ(record.AutosaveOn, 0);
    EXPECT_EQ(record.PaneFontName, QStringLiteral("Courier").leftJustified(FontFieldLength));
    EXPECT_EQ(record.SavedMark, SavedMarkValue);
    EXPECT_EQ(record.AlwaysTray, -1);
    EXPECT_EQ(record.StartState, 1);

    DialogEntries maximized = entries;
    // startMinimized is still true in this copy, so the 2 expected below also shows that maximized
    // wins when both are set.
    maximized.startMaximized = true;
    maximized.fontSizeText = QStringLiteral("0"); // the default size
    ASSERT_EQ(storeEntries(maximized, QLatin1Char(','), 15.0, 15.0, record), DefaultFontSize);
    EXPECT_EQ(record.PaneFontSize, DefaultFontSize);
    EXPECT_EQ(record.StartState, 2);
    maximized.startMaximized = maximized.startMinimized = false;
    // With neither option set the state must go back to 0, not keep the 2 of the call before.
    storeEntries(maximized, QLatin1Char(','), 15.0, 15.0, record);
    EXPECT_EQ(record.StartState, 0);
}

TEST(SettingsDialogValues, AnUnusableFontSizeLeavesTheRecordAsItWas) {
    SettingsRecord record{};
    record.PaneFontSize = 12;
    const SettingsRecord before = record;
    for (const char* text : {"abc", "256", "10.5", ""}) {
        DialogEntries entries;
        // These entries are valid and differ from the record, so they would show if anything were
        // written before the font size is found unusable.
        entries.autosavePeriod = 3;
        entries.fontSizeText = QString::fromLatin1(text);
        entries.style3D = true;
        entries.startMaximized = true;
        EXPECT_FALSE(storeEntries(entries, QLatin1Char(','), 15.0, 15.0, record)) << text;
        // Comparing the encoded bytes covers every field that goes into the file without naming
        // each one.
        EXPECT_EQ(encodeSettings(record), encodeSettings(before)) << text;
    }
}

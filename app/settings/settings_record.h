// The program-wide Settings record, stored as the one 362-byte record of options.calc.
// Texts hold exactly what the file holds (zero bytes read as QChar(0)).
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace korvel {

// A yes/no setting as the record stores it: -1 for yes, 0 for no.
using Flag = std::int16_t;

constexpr Flag toFlag(bool on) {
    return on ? Flag(-1) : Flag(0);
}

// Any stored value but 0 says yes. A setting that takes only -1 for yes (or tells
// other values apart) compares with toFlag(true) instead.
constexpr bool isOn(Flag flag) {
    return flag != 0;
}

struct SettingsRecord {
    Flag SaveGeometry = 0;
    std::int16_t ConstantCount = 0;
    QString PaneFontName; // 50 characters in the file
    std::int16_t AutosavePeriod = 0;
    std::int16_t AutosaveTicks = 0;
    QString DocumentPath; // 256 characters in the file; "без названия" = untitled
    std::uint8_t FilledCount = 0;
    std::array<Flag, 9> FilledFlags{};
    Flag AngleMeasure = 0; // -1 degrees, 0 radians
    std::int16_t WindowHeight = 0;
    std::int16_t WindowWidth = 0;
    Flag CenterWindow = 0;
    std::int32_t PaneBackColor = 0; // 0x00BBGGRR
    std::int32_t PaneTextColor = 0;
    Flag Style3D = 0;
    Flag AutosaveOn = 0;
    std::uint8_t SavedMark = 0; // 123 once the settings dialog saved the record
    std::int16_t WindowLeft = 0;
    std::int16_t WindowTop = 0;
    std::uint8_t PaneFontSize = 0;
    Flag AlwaysTray = 0;
    std::uint8_t StartState = 0; // 0 normal, 1 minimized, 2 maximized
};

inline constexpr int SettingsRecordSize = 362;
inline const QString UntitledDocument = QStringLiteral("без названия");

} // namespace korvel

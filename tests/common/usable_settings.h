// A Settings record the main window takes without complaint, as the settings dialog
// saves it: the saved mark, a font that exists, a size that fits any screen.
#pragma once

#include "settings/settings_record.h"

namespace korvel::testing {

inline SettingsRecord usableSettings() {
    SettingsRecord s;
    s.SavedMark = 123; // what "Сохранить" in the settings dialog stores
    s.PaneFontName = QStringLiteral("DejaVu Sans");
    s.PaneFontSize = 10;
    s.PaneBackColor = 0xFFFFFF;
    s.PaneTextColor = 0;
    s.Style3D = toFlag(true);
    s.CenterWindow = toFlag(true);
    s.WindowWidth = 600 * 15;
    s.WindowHeight = 400 * 15;
    return s;
}

} // namespace korvel::testing

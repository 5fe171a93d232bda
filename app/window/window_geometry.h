// The main window's sizes in twips, and how its geometry goes into the
// Settings record when it closes.
#pragma once

#include "settings/settings_record.h"

#include <QMargins>
#include <QRect>
#include <QSize>

namespace korvel {

// The main window's size until the settings size it, and the smallest size it
// may have (twips).
inline constexpr int MainWindowInitialWidth = 4800;
inline constexpr int MainWindowInitialHeight = 2295;
inline constexpr int MainWindowMinimumWidth = 4890;
inline constexpr int MainWindowMinimumHeight = 2940;

// The close handler stores screen pixels times 15, whatever the screen.
inline constexpr int StoredTwipsPerPixel = 15;

// The client size that gives `outer` inside `frame`; never below 1 x 1.
QSize clientSizeFor(const QSize& outer, const QMargins& frame);

// Stores the window's outer rectangle (screen pixels). A value that does not fit
// its 16-bit field keeps the field's previous value.
void storeWindowGeometry(SettingsRecord& record, const QRect& outerPixels);

} // namespace korvel

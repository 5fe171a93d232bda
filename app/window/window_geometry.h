// The main window's sizes in twips, and how its geometry goes into the
// Settings record when it closes.
#pragma once

#include "settings/settings_record.h"

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace korvel {

// Design size of the main window, and the smallest size it may have (twips).
inline constexpr int Form1DesignWidth = 4800;
inline constexpr int Form1DesignHeight = 2295;
inline constexpr int Form1MinimumWidth = 4890;
inline constexpr int Form1MinimumHeight = 2940;

// The close handler stores screen pixels times 15, whatever the screen.
inline constexpr int StoredTwipsPerPixel = 15;

// What the window manager draws around a window's client area, as Qt knows it:
// nothing before the window is first mapped, and nothing without a window manager.
QMargins qtFrameMargins(const QWidget& window);

// The client size that gives `outer` inside `frame`; never below 1 x 1.
QSize clientSizeFor(const QSize& outer, const QMargins& frame);

// Stores the window's outer rectangle (screen pixels). A value that does not fit
// its 16-bit field keeps the field's previous value.
void storeWindowGeometry(SettingsRecord& record, const QRect& outerPixels);

} // namespace korvel

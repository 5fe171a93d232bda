// How the Settings record dresses the two panes and their frames.
#pragma once

#include "settings/settings_record.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace korvel {

struct PaneAppearance {
    QColor back;
    QColor text;
    QString fontFamily; // empty: the pane keeps its family
    int fontSize = 0;   // points
    // Flat panes on frames of the pane colour, or sunken panes on button-coloured
    // frames; nothing changes when the record holds neither value.
    std::optional<bool> flat;
    QColor frameBack;
    // The frames' captions: the pane text colour on frames of the pane colour,
    // the desktop's button text on button-coloured ones.
    QColor frameText;
};

// A colour value of the record: 0x00BBGGRR, or a system colour 0x800000nn taken
// from the desktop's palette. Throws Failure 380 for any other value.
QColor recordColour(std::int32_t value, const QPalette& desktop);

// Throws Failure 380 "Invalid property value" for a colour it cannot read and for
// a font size of zero, as the panes would refuse them.
PaneAppearance appearanceFor(const SettingsRecord& settings, const QPalette& desktop);

} // namespace korvel

#include "window/ui/pane_appearance.h"

#include "services/failure.h"
#include "services/qt/colors.h"
#include "text/space_trim.h"

namespace korvel {

namespace {

Failure invalidPropertyValue() {
    return Failure(FailureKind::InvalidPropertyValue);
}

// The font name as a text box would take it: up to the first zero character.
QString recordFontName(const QString& field) {
    const qsizetype nul = field.indexOf(QChar(0));
    return trimSpaces(nul < 0 ? field : field.left(nul));
}

} // namespace

QColor recordColour(std::int32_t value, const QPalette& pal) {
    const auto v = static_cast<std::uint32_t>(value);
    if ((v & 0xFF000000u) == 0)
        return fromBgr(v);
    if ((v & 0xFF000000u) != 0x80000000u || (v & 0x00FFFFFFu) > 24)
        throw invalidPropertyValue();
    switch (v & 0xFFu) {
    case 2:  // active title bar
    case 13: // highlight
        return pal.color(QPalette::Highlight);
    case 9:  // title bar text
    case 14: // highlighted text
        return pal.color(QPalette::HighlightedText);
    case 5: // window background
        return pal.color(QPalette::Base);
    case 7: // menu text
    case 8: // window text
        return pal.color(QPalette::Text);
    case 15: // button face
    case 22: // 3D light
        return pal.color(QPalette::Button);
    case 16: // button shadow
        return pal.color(QPalette::Mid);
    case 17: // grey text
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return pal.color(QPalette::ButtonText);
    case 20: // 3D highlight
        return pal.color(QPalette::Light);
    case 21: // 3D dark shadow
        return pal.color(QPalette::Shadow);
    case 23: // tooltip text
        return pal.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return pal.color(QPalette::ToolTipBase);
    default:
        return pal.color(QPalette::Window);
    }
}

PaneAppearance appearanceFor(const SettingsRecord& s, const QPalette& desktop) {
    PaneAppearance a;
    a.back = recordColour(s.PaneBackColor, desktop);
    a.text = recordColour(s.PaneTextColor, desktop);
    if (s.PaneFontSize == 0)
        throw invalidPropertyValue();
    a.fontFamily = recordFontName(s.PaneFontName);
    a.fontSize = s.PaneFontSize;
    if (s.Style3D == toFlag(false) || s.Style3D == toFlag(true)) {
        a.flat = !isOn(s.Style3D);
        a.frameBack = *a.flat ? a.back : desktop.color(QPalette::Button);
        a.frameText = *a.flat ? a.text : desktop.color(QPalette::ButtonText);
    }
    return a;
}

} // namespace korvel

// The Settings record's colours, font and style as the panes wear them.
#include "common/usable_settings.h"
#include "services/failure.h"
#include "window/ui/pane_appearance.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

// Checks how a settings record and a palette turn into pane colours, font and frame style, and
// which values are refused with Failure. Both tests resolve system colours against this fixed
// palette, not the desktop's own, and its four roles differ in colour so that a mixed-up role
// shows.
QPalette desktop() {
    QPalette p;
    p.setColor(QPalette::Highlight, Qt::darkBlue);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Button, Qt::lightGray);
    p.setColor(QPalette::Window, Qt::gray);
    return p;
}

TEST(PaneAppearance, RecordColoursAreBgrOrSystemColours) {
    struct Case {
        std::uint32_t value;
        QColor colour;
    };
    // The low byte is red: 0x000000FF gives (255, 0, 0). With the top bit set, the low byte picks
    // a palette role instead, so 0x8000000D gives Highlight, dark blue here.
    const std::vector<Case> cases = {
        {0x000000FFu, QColor(255, 0, 0)},     {0x00FF0000u, QColor(0, 0, 255)},
        {0x80000005u, QColor(Qt::white)},     {0x8000000Du, QColor(Qt::darkBlue)},
        {0x8000000Fu, QColor(Qt::lightGray)}, {0x80000000u, QColor(Qt::gray)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(recordColour(static_cast<std::int32_t>(c.value), desktop()), c.colour);
    }
    // An index of 0x19, a top byte of 0x01 and all bits set each throw rather than fall back to
    // some colour.
    for (std::uint32_t bad : {0x80000019u, 0x01000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(recordColour(static_cast<std::int32_t>(bad), desktop()), Failure);
    }
}

TEST(PaneAppearance, FontStyleAndFramesFollowTheRecord) {
    SettingsRecord s = usableSettings();
    s.PaneBackColor = 0x00FFFFFF;
    s.PaneTextColor = 0;
    // The leading spaces and everything from the NUL on must go, leaving "Serif".
    s.PaneFontName = QStringLiteral("  Serif") + QChar(0) + QStringLiteral("junk");
    s.PaneFontSize = 14;

    s.Style3D = toFlag(false);
    PaneAppearance a = appearanceFor(s, desktop());
    EXPECT_EQ(a.fontFamily, QStringLiteral("Serif"));
    EXPECT_EQ(a.fontSize, 14);
    EXPECT_EQ(a.flat, true);
    EXPECT_EQ(a.frameBack, QColor(Qt::white)); // flat frames take the pane colour

    // Only the style changes, so the frame's move from white to light gray, the palette's Button,
    // comes from it alone.
    s.Style3D = toFlag(true);
    a = appearanceFor(s, desktop());
    EXPECT_EQ(a.flat, false);
    EXPECT_EQ(a.frameBack, QColor(Qt::lightGray));

    s.Style3D = 5; // neither: the panes keep their style
    EXPECT_FALSE(appearanceFor(s, desktop()).flat.has_value());

    // Style3D is still 5, which passed just above, so the throw comes from the zero size.
    s.PaneFontSize = 0;
    EXPECT_THROW(appearanceFor(s, desktop()), Failure);
}

} // namespace
} // namespace korvel::testing

// The settings application: Timer1's tick applies the Settings record to the window.
#include "window/ui/main_window.h"

#include "services/failure.h"
#include "services/qt/cdlgex.h"
#include "services/qt/colors.h"
#include "text/space_trim.h"
#include "window/ui/settings_dialog_launcher.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

namespace korvel {

namespace {

Failure invalidPropertyValue() {
    return Failure(380, QStringLiteral("Invalid property value"));
}

// A colour value of the record: 0x00BBGGRR, or a system colour 0x800000nn.
QColor recordColour(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    if ((v & 0xFF000000u) == 0)
        return fromBgr(v);
    if ((v & 0xFF000000u) != 0x80000000u || (v & 0x00FFFFFFu) > 24)
        throw invalidPropertyValue();
    const QPalette pal = QApplication::palette();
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

// The font name as a text box would take it: up to the first zero character.
QString recordFontName(const QString& field) {
    const qsizetype nul = field.indexOf(QChar(0));
    return trimSpaces(nul < 0 ? field : field.left(nul));
}

} // namespace

void Form1::startSettingsApplication() {
    Timer1->start();
}

void Form1::Timer1_Timer() {
    const bool first = firstApplication_;
    firstApplication_ = false;
    try {
        applySettings(first);
    } catch (const Failure&) {
        settingsFailed();
    }
}

void Form1::applySettings(bool first) {
    SettingsRecord& s = program_.settings;

    rebuildConstantsMenu();

    // A border fixed by the minimum-size snap holds only until the settings
    // apply again: their size and state are the user's choice.
    liftFixedBorder();

    Qt::WindowStates state = windowState();
    if (s.StartState == 1)
        state = (state & ~Qt::WindowMaximized) | Qt::WindowMinimized;
    else if (s.StartState == 2)
        state = (state & ~Qt::WindowMinimized) | Qt::WindowMaximized;
    else if (s.StartState == 0)
        state &= ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state != windowState())
        setStateUnlocked(state);

    s.AutosaveTicks = 0;
    Timer1->stop();
    if (s.AutosavePeriod == 0 || s.AutosaveOn == False)
        Timer2->stop();
    else if (s.AutosavePeriod > 0)
        Timer2->start(); // autosave switched on in the dialog counts from now

    // Radians only at the first application; later ones keep the user's choice.
    if (first) {
        s.AngleMeasure = False;
        menu.mnurad->setChecked(true);
        menu.mnudeg->setChecked(false);
    }

    const bool sized = s.StartState != 1 && s.StartState != 2;
    if (sized) {
        if (s.WindowWidth < 0 || s.WindowHeight < 0)
            throw invalidPropertyValue();
        setOuterSize(QSize(pixelsX(s.WindowWidth), pixelsY(s.WindowHeight)));
    }
    // A minimized or maximized window is not moved: it keeps the place it
    // returns to.
    const bool placeable = sized;
    if (s.CenterWindow == False && placeable) {
        move(pixelsX(s.WindowLeft), pixelsY(s.WindowTop));
    } else if (first && placeable) {
        // Centred as the window will stand, not as the design's small size stood.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize outer = outerSize();
            move(screen->availableGeometry().center() -
                 QPoint(outer.width() / 2, outer.height() / 2));
        }
    }

    const QColor back = recordColour(s.PaneBackColor);
    const QColor text = recordColour(s.PaneTextColor);
    if (s.PaneFontSize == 0)
        throw invalidPropertyValue();

    QFont font = Text1->font();
    const QString family = recordFontName(s.PaneFontName);
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(s.PaneFontSize);

    for (QPlainTextEdit* p : {Text1, Text2}) {
        p->setFont(font);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Text, text);
        p->setPalette(pal);
    }

    if (s.Style3D == False || s.Style3D == True) {
        const bool flat = s.Style3D == False;
        for (QPlainTextEdit* p : {Text1, Text2}) {
            p->setFrameShape(flat ? QFrame::NoFrame : QFrame::StyledPanel);
            p->setFrameShadow(flat ? QFrame::Plain : QFrame::Sunken);
        }
        for (QGroupBox* f : {Frame1, Frame2}) {
            QPalette pal = f->palette();
            pal.setColor(QPalette::Window,
                         flat ? back : QApplication::palette().color(QPalette::Button));
            f->setPalette(pal);
            f->setAutoFillBackground(true);
        }
    }

    // A window shown for the first time learns its frame only once it is mapped;
    // setOuterSize keeps the outer size then (followFrame).
    show();
}

void Form1::settingsFailed() {
    Timer1->stop();
    windowDialogs().writeerror(-1, QStringLiteral("Ошибка при загрузке настроек"),
                               QStringLiteral("form1.Timer1_timer"));
    program_.SkipExitQuestions = true;
    showSettingsDialogModeless(program_);
    close();
}

} // namespace korvel

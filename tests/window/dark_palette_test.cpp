// Every window under a dark desktop palette: a text the program draws on a
// background it fixes (the white About, reference and cell-number windows, the
// yellow section rows, the panes' colours) must still read; the rest follows
// the palette.
#include "reference/ui/about_window.h"
#include "reference/ui/reference_widgets.h"
#include "reference/ui/reference_window.h"
#include "services/qt/colors.h"
#include "settings/ui/settings_dialog.h"
#include "window/ui/cell_number_dialog.h"
#include "window/ui/splash_window.h"
#include "window_fixture.h"

#include <QLabel>

namespace korvel::testing {
namespace {

// The roles of qt6ct's "darker" scheme that labels, frames and panes draw with.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    p.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    return p;
}

// What a label's text stands on: a filled rectangle drawn under it (the reference
// window's section rows), else the nearest widget that paints its background.
QColor backgroundOf(const QWidget* w) {
    for (const QWidget* x = w; x; x = x->parentWidget()) {
        if (const QWidget* parent = x->parentWidget()) {
            const QPoint centre = x->geometry().center();
            for (const QObject* o : parent->children()) {
                if (o == x)
                    break; // only what lies below
                const auto* shape = qobject_cast<const FilledShape*>(o);
                if (shape && shape->geometry().contains(centre))
                    return shape->fillColor();
            }
        }
        if (x->autoFillBackground() || x->isWindow())
            return x->palette().color(x->backgroundRole());
    }
    return {};
}

QColor textOf(const QWidget* w) {
    return w->palette().color(w->foregroundRole());
}

// The labels of a window whose text and background are too close to read.
QStringList unreadableLabels(const QWidget& window) {
    QStringList bad;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QColor text = textOf(label);
        const QColor back = backgroundOf(label);
        if (contrastRatio(text, back) < 3.0)
            bad << QStringLiteral("%1 (%2 on %3)")
                       .arg(label->objectName(), text.name(), back.name());
    }
    return bad;
}

class DarkPalette : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        saved_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void TearDown() override {
        QApplication::setPalette(saved_);
        WindowTest::TearDown();
    }

private:
    QPalette saved_;
};

TEST(Contrast, RatioAndTheReadableChoice) {
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::red, Qt::red), 1.0);
    const struct {
        QColor wanted, back, shown;
    } cases[] = {
        {Qt::white, Qt::white, Qt::black},  // a dark palette's text on fixed white
        {Qt::white, Qt::yellow, Qt::black}, // and on the yellow rows
        {Qt::black, QColor(0x22, 0x20, 0x20), Qt::white},
        {Qt::darkBlue, Qt::white, Qt::darkBlue}, // a colour that reads is kept
        {Qt::red, Qt::white, Qt::red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.wanted.name() + QLatin1String(" on ") + c.back.name()).toStdString());
        EXPECT_EQ(readableOn(c.wanted, c.back), c.shown);
    }
}

TEST_F(DarkPalette, TheWhiteWindowsKeepTheirTextsReadable) {
    AboutWindow about(*program);
    for (int page = 0; page < 3; ++page) {
        about.showPage(page);
        EXPECT_TRUE(unreadableLabels(about).isEmpty())
            << unreadableLabels(about).join(QStringLiteral(", ")).toStdString();
    }
    about.showPage(0);
    // The links still rest in a colour of their own, not in the text's.
    const auto* link = about.findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_TRUE(link);
    EXPECT_NE(textOf(link), QColor(Qt::white));

    ReferenceWindow reference(*program, nullptr);
    EXPECT_TRUE(unreadableLabels(reference).isEmpty())
        << unreadableLabels(reference).join(QStringLiteral(", ")).toStdString();
    // The section rows turn red under the pointer; their labels read on that too.
    for (auto* shape : reference.findChildren<FilledShape*>())
        shape->setFillColor(Qt::red);
    EXPECT_TRUE(unreadableLabels(reference).isEmpty())
        << unreadableLabels(reference).join(QStringLiteral(", ")).toStdString();

    CellNumberDialog cell(program->regional);
    EXPECT_TRUE(unreadableLabels(cell).isEmpty())
        << unreadableLabels(cell).join(QStringLiteral(", ")).toStdString();

    SplashWindow splash;
    EXPECT_TRUE(unreadableLabels(splash).isEmpty())
        << unreadableLabels(splash).join(QStringLiteral(", ")).toStdString();
}

TEST_F(DarkPalette, TheWindowsOfThePaletteFollowIt) {
    SettingsDialog settings(*program);
    EXPECT_TRUE(unreadableLabels(settings).isEmpty())
        << unreadableLabels(settings).join(QStringLiteral(", ")).toStdString();
    const auto* label = settings.findChild<QLabel*>();
    ASSERT_TRUE(label);
    EXPECT_EQ(textOf(label), QColor(Qt::white));
    EXPECT_EQ(backgroundOf(label), darkPalette().color(QPalette::Window));
}

// The frames' captions stand on the colours the settings give the frames: the
// pane colour when flat, the button colour in 3-D, on white panes either way.
TEST_F(DarkPalette, FrameCaptionsReadOnTheFramesTheSettingsColour) {
    for (const std::int16_t style3D : {toFlag(false), toFlag(true)}) {
        SCOPED_TRACE(style3D);
        SettingsRecord s = usableSettings();
        s.Style3D = style3D;
        MainWindow& w = mainWindow(s);
        for (QGroupBox* frame : {mainFrame(w), resultsFrame(w)}) {
            const QColor back = frame->palette().color(QPalette::Window);
            EXPECT_EQ(back,
                      !isOn(style3D) ? QColor(Qt::white) : darkPalette().color(QPalette::Button));
            EXPECT_GE(contrastRatio(frame->palette().color(QPalette::WindowText), back), 3.0);
            EXPECT_GE(contrastRatio(frame->palette().color(QPalette::Text), back), 3.0);
        }
        // The panes wear the settings' colours, not the frame's caption colour.
        EXPECT_EQ(mainPane(w)->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(mainPane(w)->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_GE(contrastRatio(textOf(busyBanner(w)), QColor(Qt::yellow)), 3.0);
    }
}

} // namespace
} // namespace korvel::testing

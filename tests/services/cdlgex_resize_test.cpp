// Proportional resizing of a window's controls.
#include "services/qt/cdlgex_resize.h"
#include "services/qt/form_controls.h"
#include "services/qt/line_control.h"
#include "services/qt/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;

namespace {

// A window laid out by hand, in fixed places.
struct Form {
    // The window owns the controls through Qt's parent links and deletes them with itself, so the
    // raw pointers below must not be deleted here.
    QWidget window;
    QLabel* label;
    QPushButton* button;
    LineControl* line;
    QGroupBox* frame;
    QCheckBox* check;
    QTextEdit* text;

    Form() {
        QFont f = window.font();
        // The controls inherit this size, and it is the base of the font checks: twice the width
        // gives 16, half gives 4.
        f.setPointSize(8);
        window.setFont(f);
        label = new QLabel("Метка", &window);
        label->setGeometry(10, 20, 100, 30);
        button = new QPushButton("OK", &window);
        button->setGeometry(50, 60, 80, 26);
        // The line is placed by its two end points, not by a rectangle, so the tests check X1, Y1,
        // X2 and Y2.
        line = new LineControl(QPoint(5, 6), QPoint(105, 56), &window);
        frame = new QGroupBox("Рамка", &window);
        frame->setGeometry(200, 100, 150, 100);
        // The parent is the frame, so this position counts from the frame's corner and scales on
        // its own, apart from the frame's move.
        check = new QCheckBox("Флаг", frame);
        check->setGeometry(10, 20, 60, 20);
        text = new QTextEdit(&window); // composite: its scroll bars are not controls
        text->setGeometry(20, 120, 160, 80);
        // The expected numbers in the tests are ratios to this 400 x 300 size.
        window.resize(400, 300);
    }
};

struct Resize : ::testing::Test {
    // Keeps the recorded layout between calls, so InitResize has to come before any ResizeForm
    // that is meant to move something.
    FormResize dlg;
    Form form;

    // Records the form at 400 x 300, then puts it back to that size; the
    // recording's skip flag swallows the first ResizeForm.
    void record() {
        dlg.InitResize(&form.window, 0);
        // InitResize with a window state also resizes the window to suit the screen, so the size
        // is put back before ratios are taken.
        form.window.resize(400, 300);
        const QRect before = form.label->geometry();
        dlg.ResizeForm(&form.window);
        ASSERT_EQ(form.label->geometry(), before);
    }
};

} // namespace

TEST(FormControls, ChildrenInOrderWithContainersOpenedAndCompositesClosed) {
    Form form;
    // The check box comes directly after its frame and before the text edit, so a container's
    // children are listed before its next sibling.
    const QList<QWidget*> expected = {form.label, form.button, form.line,
                                      form.frame, form.check,  form.text};
    EXPECT_EQ(formControls(&form.window), expected);
}

TEST_F(Resize, TwiceTheWidthDoublesLeftsWidthsAndFontsButNotTopsAndHeights) {
    record();
    // The width ratio is 800 / 400 = 2 and the height ratio is 1, so only horizontal values and
    // fonts may change.
    form.window.resize(800, 300);
    dlg.ResizeForm(&form.window);

    EXPECT_EQ(form.label->geometry(), QRect(20, 20, 200, 30));
    EXPECT_EQ(form.button->geometry(), QRect(100, 60, 160, 26));
    EXPECT_EQ(form.frame->geometry(), QRect(400, 100, 300, 100));
    EXPECT_EQ(form.check->geometry(), QRect(20, 20, 120, 20)) << "inside its frame";
    EXPECT_EQ(form.text->geometry(), QRect(40, 120, 320, 80));
    EXPECT_EQ(form.line->X1(), 10);
    EXPECT_EQ(form.line->X2(), 210);
    EXPECT_EQ(form.line->Y1(), 6);
    EXPECT_EQ(form.line->Y2(), 56);
    for (QWidget* w : formControls(&form.window)) {
        if (!qobject_cast<LineControl*>(w)) {
            EXPECT_EQ(w->font().pointSize(), 16) << w->metaObject()->className();
        }
    }
}

TEST_F(Resize, BackToTheRecordedSizeRestoresTheLayout) {
    record();
    // An uneven step in between: the way back must give the exact recorded numbers, with no
    // rounding left over from this size.
    form.window.resize(640, 500);
    dlg.ResizeForm(&form.window);
    form.window.resize(400, 300);
    dlg.ResizeForm(&form.window);
    EXPECT_EQ(form.label->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(form.check->geometry(), QRect(10, 20, 60, 20));
    EXPECT_EQ(form.line->X2(), 105);
    EXPECT_EQ(form.line->Y2(), 56);
}

TEST_F(Resize, HeightScalesWithoutTheTop400Twips) {
    record();
    const TwipsPerPixel tpp = twipsPerPixel(&form.window);
    const double recorded = 300 * tpp.y;
    form.window.resize(400, 500);
    dlg.ResizeForm(&form.window);
    // The ratio is old over new, so dividing by it enlarges. At 15 twips per pixel it is (4500 -
    // 400) / (7500 - 400), about 0.577; the top of 60 pixels is 900 twips, becomes 1558 and rounds
    // to 104 pixels, where plain 5/3 scaling gives 100.
    const double ratio = (recorded - 400) / (500 * tpp.y - 400);
    const int top = static_cast<int>(std::lround(std::floor(60 * tpp.y / ratio) / tpp.y));
    const int height = static_cast<int>(std::lround(std::floor(26 * tpp.y / ratio) / tpp.y));
    EXPECT_EQ(form.button->y(), top);
    EXPECT_EQ(form.button->height(), height);
    EXPECT_GT(top, 100) << "more than the plain 5/3 scaling";
    EXPECT_EQ(form.button->x(), 50);
}

TEST_F(Resize, NeverSmallerThanHalfTheRecordedSize) {
    record();
    // Both sides are below half of 400 x 300, so the window itself is set to 200 x 150. The
    // controls follow that corrected size: the label's width is 50, not the 25 that a width of 100
    // would give.
    form.window.resize(100, 60);
    dlg.ResizeForm(&form.window);
    EXPECT_EQ(form.window.size(), QSize(200, 150));
    EXPECT_EQ(form.label->x(), 5);
    EXPECT_EQ(form.label->width(), 50);
    EXPECT_EQ(form.label->font().pointSize(), 4);
}

TEST_F(Resize, ScaledFontSizesRoundDownThenUpToEven) {
    record();
    struct Row {
        int width;
        int size;
    };
    // 8 points × 470/400 = 9.4 -> 9 -> 10; × 535/400 = 10.7 -> 10; × 600/400 = 12.
    for (const Row& r : {Row{470, 10}, Row{535, 10}, Row{600, 12}, Row{440, 8}}) {
        // Each row scales from the recorded 8 points, not from the row before: 10 × 535/470 would
        // end at 12 instead of 10. The last row gives 8.8, cut to 8, which is already even.
        form.window.resize(r.width, 300);
        dlg.ResizeForm(&form.window);
        EXPECT_EQ(form.label->font().pointSize(), r.size) << r.width;
    }
}

TEST_F(Resize, RightMarginScalesWhereAControlHasOne) {
    auto* edit = new QLineEdit(&form.window);
    edit->setGeometry(10, 220, 100, 24);
    // A dynamic property, set before record() because only controls present at the recording are
    // followed.
    edit->setProperty("RightMargin", 30);
    record();
    form.window.resize(800, 300); // the margin follows the vertical ratio: unchanged
    dlg.ResizeForm(&form.window);
    EXPECT_EQ(edit->property("RightMargin").toInt(), 30);
    EXPECT_EQ(edit->width(), 200);
    // Resizing must not create the property on controls that lack it.
    EXPECT_FALSE(form.label->property("RightMargin").isValid());
}

TEST_F(Resize, ControlsAddedLaterAreNotFollowed) {
    record();
    auto* late = new QLabel("позже", &form.window);
    late->setGeometry(5, 5, 50, 20);
    form.window.resize(800, 300);
    dlg.ResizeForm(&form.window);
    EXPECT_EQ(late->geometry(), QRect(5, 5, 50, 20));
    EXPECT_EQ(form.label->x(), 20);
}

TEST_F(Resize, RecordingWithoutWindowStateFillsTheScreen) {
    const QSize screen = form.window.screen()->geometry().size();
    dlg.InitResize(&form.window);
    // The frame is included, so the whole window with its borders matches the screen, not just the
    // inner area.
    EXPECT_EQ(form.window.frameGeometry().size(), screen);
}

TEST_F(Resize, RecordingWithWindowStateScalesByTheReferenceScreen) {
    const TwipsPerPixel tpp = twipsPerPixel(&form.window);
    const QSize screen = form.window.screen()->geometry().size();
    dlg.InitResize(&form.window, 0);
    // The size in twips is multiplied by the screen's size in twips over a fixed reference. At 15
    // twips per pixel and a screen 1080 pixels high, 4500 × 16200 / 7290 = 10000 twips, or 667
    // pixels.
    const float h = 300 * float(tpp.y) * float(screen.height() * tpp.y) / 7290.0f;
    const float w = 400 * float(tpp.x) * float(screen.width() * tpp.x) / 9690.0f;
    EXPECT_EQ(form.window.height(), std::lround(h / tpp.y));
    EXPECT_EQ(form.window.width(), std::lround(w / tpp.x));
}

TEST_F(Resize, ASecondRecordingReplacesTheFirst) {
    record();
    // Moved between the two recordings: doubling must start from 30 and give 60, where the first
    // recording would give 20.
    form.label->setGeometry(30, 20, 100, 30);
    record();
    form.window.resize(800, 300);
    dlg.ResizeForm(&form.window);
    EXPECT_EQ(form.label->x(), 60);
}

TEST_F(Resize, WithoutARecordingNothingMoves) {
    form.window.resize(800, 300);
    dlg.ResizeForm(&form.window);
    EXPECT_EQ(form.label->geometry(), QRect(10, 20, 100, 30));
}

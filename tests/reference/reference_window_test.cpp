// The reference window: opening and its check mark, the picture buttons, the
// resize rules, the sections panel with its hover detectors, and printing.
#include "common/pdf_check.h"
#include "reference/reference_texts.h"
#include "reference/ui/reference_widgets.h"
#include "reference/ui/reference_window.h"
#include "reference_fixture.h"
#include "services/cdlgex.h"
#include "services/qt/pane_text.h"
#include "services/qt/qt_printer.h"
#include "skimmet.h"

#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>

namespace korvel::testing {
namespace {

// Exercises the reference window through ReferenceWindows, simulated clicks and direct calls to
// its methods. Tests open it with opened(), find its parts by object name and read the results
// from the window, the router's recorded check marks, the fake platform and the error log in the
// temporary folder. Hovering is simulated by placing the shared pointer and then polling a
// detector by hand. Dialog answers have to be queued before the click that opens the dialog.
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

class ReferenceWindowTest : public ReferenceTest {
protected:
    // Goes through showReference(), so a call after closing yields a new window. It returns a
    // value, which rules out ASSERT_ macros, hence the EXPECT_ checks.
    ReferenceWindow& opened() {
        windows->showReference();
        ReferenceWindow* f = windows->reference();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
    // A point inside a widget, on the screen.
    static QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }
    // The event goes straight to the given widget, whatever lies over it on the screen.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The window's parts by their object names.
    static ImageButton* button(const ReferenceWindow& f, int index) {
        // The tests use index 0 for the sections, 1 for printing, 2 for closing, 3 for minimising
        // and 4 for maximising.
        return part<ImageButton>(f, QStringLiteral("Image1_%1").arg(index));
    }
    static QFrame* panel(const ReferenceWindow& f) {
        return part<QFrame>(f, QStringLiteral("Frame1"));
    }
    static QPlainTextEdit* pane(const ReferenceWindow& f) {
        return part<QPlainTextEdit>(f, QStringLiteral("Text1"));
    }
    static ClickLabel* section(const ReferenceWindow& f, std::size_t index) {
        return part<ClickLabel>(f, QStringLiteral("Label1_%1").arg(index));
    }
    static FilledShape* row(const ReferenceWindow& f, std::size_t index) {
        return part<FilledShape>(f, QStringLiteral("Shape1_%1").arg(index));
    }
    static Skimmet* rowDetector(const ReferenceWindow& f, std::size_t index) {
        return part<Skimmet>(f, QStringLiteral("Skimmet2_%1").arg(index));
    }
    static Skimmet* panelDetector(const ReferenceWindow& f) {
        return part<Skimmet>(f, QStringLiteral("Skimmet1"));
    }

    // A log that cannot be opened reads as empty, so a test looking for an entry fails on its own
    // check.
    QString errorLog() const {
        QFile f(home.filePath(QStringLiteral("error.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(ReferenceWindowTest, OpensWithTheNoteAndChecksTheMenuItem) {
    ReferenceWindow& f = opened();
    EXPECT_EQ(f.objectName(), QStringLiteral("Form3"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Доплнительные справочные данные"));
    EXPECT_EQ(f.text(), referenceInitialNote());
    EXPECT_TRUE(panel(f)->isHidden());
    // At 15 twips to the pixel, 240 / 15 = 16, the height of the strip left for the buttons.
    EXPECT_EQ(pane(f)->pos(), QPoint(0, 16)); // 240 twips
    EXPECT_EQ(router.checkMarks, std::vector<bool>{true});
    // No control box and no taskbar button.
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(f.windowType(), Qt::Tool);
}

TEST_F(ReferenceWindowTest, PictureButtonsCarryTheirTooltips) {
    ReferenceWindow& f = opened();
    const std::array<QString, 5> tips{
        QStringLiteral("Разделы справки"),
        QStringLiteral("Печать текущего содержания текстового поля"),
        QStringLiteral("Закрыть окно"),
        QStringLiteral("Свернуть окно"),
        QStringLiteral("Изменение размеров окна"),
    };
    for (int i = 0; i < 5; ++i) {
        // Looked up directly rather than through button(), so that a missing button ends the test
        // with its index before it is dereferenced.
        const auto* b = f.findChild<ImageButton*>(QStringLiteral("Image1_%1").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->toolTip(), tips[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(button(f, 2)->size(), QSize(11, 14)); // 165×210 twips
}

TEST_F(ReferenceWindowTest, AtMostOneWindowAndAnOpenOneIsBroughtForward) {
    ReferenceWindow& f = opened();
    f.showMinimized();
    windows->showReference();
    EXPECT_EQ(windows->reference(), &f);
    // The second request opens nothing new but still asks for the check mark again, so two entries
    // are recorded.
    EXPECT_EQ(router.checkMarks, (std::vector<bool>{true, true}));
}

TEST_F(ReferenceWindowTest, ClosingUnchecksAndANewWindowStartsWithTheNote) {
    ReferenceWindow& f = opened();
    f.showSections();
    f.chooseSection(1);
    ASSERT_EQ(f.text(), derivativesText());
    click(button(f, 2));
    // The closed window is deleted here, so f must not be used below.
    settle();
    EXPECT_EQ(windows->reference(), nullptr);
    EXPECT_EQ(router.checkMarks, (std::vector<bool>{true, false}));

    ReferenceWindow& again = opened();
    // The section chosen in the earlier window is not carried over.
    EXPECT_EQ(again.text(), referenceInitialNote());
}

TEST_F(ReferenceWindowTest, RestoreDoesNothingWhileClosedAndRestoresAMinimisedWindow) {
    windows->restoreReference();
    EXPECT_EQ(windows->reference(), nullptr);
    // Unlike showReference(), restoring neither creates a window nor touches the check mark when
    // none is open.
    EXPECT_TRUE(router.checkMarks.empty());

    ReferenceWindow& f = opened();
    click(button(f, 3));
    ASSERT_TRUE(f.isMinimized());
    windows->restoreReference();
    EXPECT_FALSE(f.isMinimized());
    EXPECT_FALSE(f.isMaximized());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(ReferenceWindowTest, MaximiseButtonTogglesAndLeavesAMinimisedWindowAlone) {
    ReferenceWindow& f = opened();
    click(button(f, 4));
    EXPECT_TRUE(f.isMaximized());
    click(button(f, 4));
    EXPECT_FALSE(f.isMaximized());
    EXPECT_FALSE(f.isMinimized());

    f.showMinimized();
    // Neither state may change here: a toggle that looked only at "not maximised" would bring the
    // minimised window up.
    f.toggleMaximized();
    EXPECT_TRUE(f.isMinimized());
    EXPECT_FALSE(f.isMaximized());
}

// At the minimum, to the nearest pixel.
void expectSnapped(int twips, int minimum) {
    // The window is whole pixels wide, so a minimum may be overshot by less than one pixel. For
    // example, a minimum of 1000 twips needs 67 pixels, which is 1005 twips and lies within 1000
    // to 1014.
    EXPECT_GE(twips, minimum);
    EXPECT_LT(twips, minimum + 15);
}

TEST_F(ReferenceWindowTest, ShrinkingBelowTheMinimumSnapsBackAndTheTextFollows) {
    ReferenceWindow& f = opened();
    const auto expectTextFollows = [&] {
        // The pane fills the window under the buttons, which keep to the right edge.
        EXPECT_EQ(pane(f)->geometry(), QRect(0, 16, f.width(), f.height() - 16));
        EXPECT_EQ(button(f, 2)->x(), f.width() - 14);
        EXPECT_EQ(button(f, 4)->x(), f.width() - 32);
        // right() is the last pixel inside the rectangle, so adding 1 gives the first one past it:
        // the minimise button touches the maximise button without a gap.
        EXPECT_EQ(button(f, 3)->geometry().right() + 1, button(f, 4)->x());
    };
    expectTextFollows();

    f.resize(20, 10);
    // Lets any pending resize work finish before the sizes are read.
    QApplication::processEvents();
    expectSnapped(f.designSize().width(), ReferenceWindow::MinimumWidth);
    expectSnapped(f.designSize().height(), ReferenceWindow::MinimumHeight);
    expectTextFollows();

    // Only the side that is too small snaps.
    f.resize(500, 5);
    QApplication::processEvents();
    EXPECT_EQ(f.width(), 500);
    expectSnapped(f.designSize().height(), ReferenceWindow::MinimumHeight);
    expectTextFollows();

    f.resize(700, 600);
    QApplication::processEvents();
    EXPECT_EQ(f.size(), QSize(700, 600));
    // At 700 by 600 the pane is 700 by 584, and the close and maximise buttons start at 686 and
    // 668.
    expectTextFollows();
}

TEST_F(ReferenceWindowTest, ChoosingASectionReplacesTheNoteAndHidesThePanel) {
    ReferenceWindow& f = opened();
    click(button(f, 0));
    ASSERT_FALSE(panel(f)->isHidden());
    // A real click at the label's place: the hover detectors over it take no clicks.
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                      section(f, 0)->mapTo(&f, section(f, 0)->rect().center()));
    EXPECT_EQ(f.text(), trigonometricIdentitiesText());
    EXPECT_TRUE(panel(f)->isHidden());

    // With the panel hidden the labels choose nothing.
    f.chooseSection(1);
    // The derivatives would be shown here if chooseSection() ignored the panel's state.
    EXPECT_EQ(f.text(), trigonometricIdentitiesText());

    click(button(f, 0));
    click(section(f, 1));
    EXPECT_EQ(f.text(), derivativesText());
    EXPECT_TRUE(panel(f)->isHidden());
}

TEST_F(ReferenceWindowTest, RowsLightUpUnderThePointer) {
    ReferenceWindow& f = opened();
    EXPECT_EQ(row(f, 0)->fillColor(), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(row(f, 1)->fillColor(), QColor(0xFF, 0x80, 0x00));
    // The rows' 200 is a stored property: it is reported, but every detector
    // still polls at the control's first 10 ms, so a quick pass is seen.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rowDetector(f, i)->Testimer(), 200);
        EXPECT_EQ(rowDetector(f, i)->pollInterval(), Skimmet::InitialInterval);
    }
    EXPECT_EQ(panelDetector(f)->Testimer(), Skimmet::TestimerDefault);
    EXPECT_EQ(panelDetector(f)->pollInterval(), Skimmet::InitialInterval);
    // isHidden() reports the detector's own state, not that of a hidden parent, so the detector
    // itself has to be hidden before the panel opens.
    EXPECT_TRUE(rowDetector(f, 1)->isHidden());
    f.showSections();

    for (std::size_t i = 0; i < 2; ++i) {
        pointer.at = centreOf(row(f, i));
        // Polling by hand reads the new pointer position at once, with no wait for the timer.
        rowDetector(f, i)->poll();
        EXPECT_EQ(row(f, i)->fillColor(), Red) << i;
        pointer.at = QPoint(-1000, -1000);
        rowDetector(f, i)->poll();
        // Leaving a row paints it yellow, which is neither row's starting colour.
        EXPECT_EQ(row(f, i)->fillColor(), Yellow) << i;
    }
}

TEST_F(ReferenceWindowTest, LeavingThePanelHidesItWithoutAChoice) {
    ReferenceWindow& f = opened();
    f.showSections();
    // The pointer has not been over the panel yet: nothing to leave.
    panelDetector(f)->poll();
    EXPECT_FALSE(panel(f)->isHidden());

    pointer.at = centreOf(panel(f));
    // This poll notes that the pointer is inside; only after that can a later poll count as
    // leaving.
    panelDetector(f)->poll();
    EXPECT_FALSE(panel(f)->isHidden());
    // The pane's centre lies outside the sections panel, so the next poll sees the pointer leave.
    pointer.at = centreOf(pane(f));
    panelDetector(f)->poll();
    EXPECT_TRUE(panel(f)->isHidden());
    EXPECT_EQ(f.text(), referenceInitialNote());
}

TEST_F(ReferenceWindowTest, PrintsTheShownTextWithTheChosenFont) {
    ReferenceWindow& f = opened();
    f.showSections();
    f.chooseSection(0);
    QObject* ownerBefore = program->dialogs().owner;
    FontChoice choice;
    choice.faceName = QStringLiteral("DejaVu Serif");
    choice.pointSizeTenths = 145;
    choice.bold = true;
    choice.color = 0x00123456;
    fake.dialogs.fontAnswers.push_back(choice);

    click(button(f, 1));

    EXPECT_EQ(program->dialogs().DialogTitle,
              QStringLiteral("Выберите настройки шрифта для печати"));
    ASSERT_EQ(fake.dialogs.fontOwners.size(), 1u);
    EXPECT_EQ(fake.dialogs.fontOwners[0], &f);
    // The dialog belonged to the reference window only while it was open; the earlier owner is put
    // back.
    EXPECT_EQ(program->dialogs().owner, ownerBefore);
    ASSERT_EQ(fake.printer.documents.size(), 1u);
    EXPECT_EQ(fake.printer.documents[0], trigonometricIdentitiesText());
    EXPECT_EQ(fake.printer.fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(fake.printer.bold);
    // 145 tenths are 14.5 points, and the printer receives the whole size 14, not 15.
    EXPECT_EQ(fake.printer.fontSize, 14);
    EXPECT_EQ(fake.printer.color, 0x00123456u);
    EXPECT_TRUE(fake.prompts.messages().empty());
}

TEST_F(ReferenceWindowTest, WithoutAPrinterTheSectionGoesToAPdfFileInTheChosenColour) {
    // The second argument answers that there is no printer, which sends the output to a file. The
    // printer must be in place before the print button is clicked.
    QtPrinter printer({}, [] { return false; });
    program->platform.printer = &printer;
    ReferenceWindow& f = opened();
    f.showSections();
    f.chooseSection(1);
    FontChoice choice;
    choice.faceName = QStringLiteral("DejaVu Sans Mono");
    choice.pointSizeTenths = 120;
    choice.bold = true;
    choice.color = 0x00FF0000; // blue
    fake.dialogs.fontAnswers.push_back(choice);
    // The answer has no extension; the file is expected with .pdf added.
    fake.dialogs.saveAnswers.push_back(home.filePath(QStringLiteral("производные")));

    click(button(f, 1));

    EXPECT_TRUE(fake.prompts.messages().empty());
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.saveRequests[0].owner, &f);
    const QString pdf = home.filePath(QStringLiteral("производные.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // Every line of the section, in order (the tool may space columns its own way).
    QStringList printed = pdfText(pdf).split(QLatin1Char('\n'));
    for (QString& line : printed)
        line = line.simplified();
    // Blank lines are dropped on both sides, so the comparison covers the words and their order,
    // not the spacing.
    printed.removeAll(QString());
    QStringList wanted = referenceSectionText(1).split(QStringLiteral("\r\n"));
    for (QString& line : wanted)
        line = line.simplified();
    wanted.removeAll(QString());
    EXPECT_EQ(printed, wanted);
    const QString fonts = runPdfTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSansMono-Bold"))) << fonts.toStdString();
    EXPECT_GT(pdfPixelsNear(pdf, Qt::blue), 100);
    // The colour value keeps blue in its high byte and red in its low one. Read the other way
    // round, 0x00FF0000 would print red, and this check would fail.
    EXPECT_EQ(pdfPixelsNear(pdf, Qt::red), 0);
}

TEST_F(ReferenceWindowTest, CancelledFontDialogPrintsNothingAndReports32755) {
    ReferenceWindow& f = opened();
    click(button(f, 1)); // no scripted answer: the dialog is cancelled
    // The fixture sets CancelError, so cancelling raises an error that ends the handler before
    // anything reaches the printer.
    EXPECT_TRUE(fake.printer.calls.empty());
    const auto shown = fake.prompts.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("32755"))) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("Cancel was selected")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("form3_image1_click")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("32755")));
}

TEST_F(ReferenceWindowTest, PrinterFailureIsReportedUnderTheButtonsHandler) {
    ReferenceWindow& f = opened();
    // An answer is queued so that the dialog succeeds and the failure can come only from the
    // printer.
    fake.dialogs.fontAnswers.push_back(FontChoice{QStringLiteral("DejaVu Sans"), 100});
    fake.printer.fail = true;
    click(button(f, 1));
    const auto shown = fake.prompts.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("482")));
    // The log names the same handler as for a cancelled dialog: both errors are reported from the
    // button's click.
    EXPECT_TRUE(errorLog().contains(QStringLiteral("form3_image1_click")));
}

} // namespace
} // namespace korvel::testing

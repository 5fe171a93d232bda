// The reference window: opening and its check mark, the picture buttons, the
// resize rules, the sections panel with its hover detectors, and printing.
#include "common/pdf_check.h"
#include "reference/form3.h"
#include "reference/reference_texts.h"
#include "reference/reference_widgets.h"
#include "reference_fixture.h"
#include "services/qt/cdlgex.h"
#include "services/qt/pane_text.h"
#include "services/qt/qt_printer.h"
#include "skimmet.h"

#include <QFile>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>

namespace korvel::testing {
namespace {

// Drives the reference window through its buttons, labels and hover detectors and checks the text
// it shows, its geometry and what reaches the recorded check marks, the fake dialogs, the printer
// and the error log. Each test gets the window from opened(), which goes through
// windows->showReference(). A section is chosen in two steps, Image1[0] to show the panel and then
// a label, because a label does nothing while Frame1 is hidden. Hover is simulated by moving
// pointer.at and calling poll(), and a closed window counts as gone only after settle().
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

class Form3Test : public ReferenceTest {
protected:
    // Waits until the window is on the screen, since clicks and geometry depend on that. EXPECT_
    // is used because ASSERT_ does not compile in a function that returns a value.
    Form3& opened() {
        windows->showReference();
        Form3* f = windows->form3();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
    // A point inside a widget, on the screen.
    static QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }
    // Delivers the click straight to w, whatever may lie over it; a test of what the user can hit
    // clicks the window handle instead.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // A missing log reads as an empty string, so a contains() check on it fails. Latin-1 maps
    // every byte to a character, and the searched fragments are plain ASCII.
    QString errorLog() const {
        QFile f(home.filePath(QStringLiteral("error.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

TEST_F(Form3Test, OpensWithTheNoteAndChecksTheMenuItem) {
    Form3& f = opened();
    EXPECT_EQ(f.objectName(), QStringLiteral("Form3"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Доплнительные справочные данные"));
    EXPECT_EQ(f.text(), referenceInitialNote());
    EXPECT_TRUE(f.Frame1->isHidden());
    EXPECT_EQ(f.Text1->pos(), QPoint(0, 16)); // 240 twips
    EXPECT_EQ(checkMarks, std::vector<bool>{true});
    // No control box and no taskbar button.
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(f.windowType(), Qt::Tool);
}

TEST_F(Form3Test, PictureButtonsCarryTheirTooltips) {
    Form3& f = opened();
    const std::array<QString, 5> tips{
        QStringLiteral("Разделы справки"),
        QStringLiteral("Печать текущего содержания текстового поля"),
        QStringLiteral("Закрыть окно"),
        QStringLiteral("Свернуть окно"),
        QStringLiteral("Изменение размеров окна"),
    };
    for (int i = 0; i < 5; ++i) {
        const auto* b = f.findChild<ImageButton*>(QStringLiteral("Image1_%1").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->toolTip(), tips[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(f.Image1[2]->size(), QSize(11, 14)); // 165×210 twips
}

TEST_F(Form3Test, AtMostOneWindowAndAnOpenOneIsBroughtForward) {
    Form3& f = opened();
    // The window is minimised first so that the second request meets an open but minimised window;
    // it must give the same object and send the check mark again.
    f.showMinimized();
    windows->showReference();
    EXPECT_EQ(windows->form3(), &f);
    EXPECT_EQ(checkMarks, (std::vector<bool>{true, true}));
}

TEST_F(Form3Test, ClosingUnchecksAndANewWindowStartsWithTheNote) {
    Form3& f = opened();
    // The handlers are called in the user's order: without the panel shown by Image1_Click(0),
    // Label1_Click(1) would leave the note in place.
    f.Image1_Click(0);
    f.Label1_Click(1);
    ASSERT_EQ(f.text(), derivativesText());
    click(f.Image1[2]);
    // The closed window is deleted by a posted event, so it has to be let go before form3() is
    // checked.
    settle();
    EXPECT_EQ(windows->form3(), nullptr);
    EXPECT_EQ(checkMarks, (std::vector<bool>{true, false}));

    Form3& again = opened();
    EXPECT_EQ(again.text(), referenceInitialNote());
}

TEST_F(Form3Test, RestoreDoesNothingWhileClosedAndRestoresAMinimisedWindow) {
    windows->restoreReference();
    EXPECT_EQ(windows->form3(), nullptr);
    EXPECT_TRUE(checkMarks.empty());

    Form3& f = opened();
    click(f.Image1[3]);
    ASSERT_TRUE(f.isMinimized());
    windows->restoreReference();
    EXPECT_FALSE(f.isMinimized());
    EXPECT_FALSE(f.isMaximized());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Form3Test, MaximiseButtonTogglesAndLeavesAMinimisedWindowAlone) {
    Form3& f = opened();
    click(f.Image1[4]);
    EXPECT_TRUE(f.isMaximized());
    click(f.Image1[4]);
    EXPECT_FALSE(f.isMaximized());
    EXPECT_FALSE(f.isMinimized());

    f.showMinimized();
    f.Image1_Click(4);
    EXPECT_TRUE(f.isMinimized());
    EXPECT_FALSE(f.isMaximized());
}

// At the minimum, to the nearest pixel.
void expectSnapped(int twips, int minimum) {
    // A pixel is 15 twips, so a minimum that is no multiple of 15 is met by the next whole pixel.
    // For a minimum of 1000 twips that is 67 pixels, or 1005 twips, within the accepted 1000 to
    // 1014.
    EXPECT_GE(twips, minimum);
    EXPECT_LT(twips, minimum + 15);
}

TEST_F(Form3Test, ShrinkingBelowTheMinimumSnapsBackAndTheTextFollows) {
    Form3& f = opened();
    const auto expectTextFollows = [&] {
        // The pane fills the window under the buttons, which keep to the right edge.
        EXPECT_EQ(f.Text1->geometry(), QRect(0, 16, f.width(), f.height() - 16));
        // Image1[2] is 11 pixels wide, so 3 pixels stay free at its right: at width 500 it covers
        // 486 to 496.
        EXPECT_EQ(f.Image1[2]->x(), f.width() - 14);
        EXPECT_EQ(f.Image1[4]->x(), f.width() - 32);
        // QRect::right() is the last pixel inside, one less than x plus width; the added 1 makes
        // the two buttons touch without a gap.
        EXPECT_EQ(f.Image1[3]->geometry().right() + 1, f.Image1[4]->x());
    };
    expectTextFollows();

    f.resize(20, 10);
    QApplication::processEvents();
    expectSnapped(f.designSize().width(), Form3::MinimumWidth);
    expectSnapped(f.designSize().height(), Form3::MinimumHeight);
    expectTextFollows();

    // Only the side that is too small snaps.
    f.resize(500, 5);
    QApplication::processEvents();
    EXPECT_EQ(f.width(), 500);
    expectSnapped(f.designSize().height(), Form3::MinimumHeight);
    expectTextFollows();

    f.resize(700, 600);
    QApplication::processEvents();
    EXPECT_EQ(f.size(), QSize(700, 600));
    expectTextFollows();
}

TEST_F(Form3Test, ChoosingASectionReplacesTheNoteAndHidesThePanel) {
    Form3& f = opened();
    click(f.Image1[0]);
    ASSERT_FALSE(f.Frame1->isHidden());
    // A real click at the label's place: the hover detectors over it take no clicks.
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                      f.Label1[0]->mapTo(&f, f.Label1[0]->rect().center()));
    EXPECT_EQ(f.text(), trigonometricIdentitiesText());
    EXPECT_TRUE(f.Frame1->isHidden());

    // With the panel hidden the labels choose nothing.
    f.Label1_Click(1);
    EXPECT_EQ(f.text(), trigonometricIdentitiesText());

    click(f.Image1[0]);
    click(f.Label1[1]);
    EXPECT_EQ(f.text(), derivativesText());
    EXPECT_TRUE(f.Frame1->isHidden());
}

TEST_F(Form3Test, RowsLightUpUnderThePointer) {
    Form3& f = opened();
    EXPECT_EQ(f.Shape1[0]->fillColor(), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(f.Shape1[1]->fillColor(), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(f.Skimmet2[0]->Testimer(), 200);
    EXPECT_EQ(f.Skimmet2[1]->Testimer(), 200);
    EXPECT_EQ(f.Skimmet1->Testimer(), Skimmet::TestimerDefault);
    EXPECT_TRUE(f.Skimmet2[1]->isHidden());
    f.Image1_Click(0);

    // Entering paints the row red and leaving paints it yellow, not the colour it started with.
    // poll() reads pointer.at at once, so no timer has to run.
    for (std::size_t i = 0; i < 2; ++i) {
        pointer.at = centreOf(f.Shape1[i]);
        f.Skimmet2[i]->poll();
        EXPECT_EQ(f.Shape1[i]->fillColor(), Red) << i;
        pointer.at = QPoint(-1000, -1000);
        f.Skimmet2[i]->poll();
        EXPECT_EQ(f.Shape1[i]->fillColor(), Yellow) << i;
    }
}

TEST_F(Form3Test, LeavingThePanelHidesItWithoutAChoice) {
    Form3& f = opened();
    f.Image1_Click(0);
    // The pointer has not been over the panel yet: nothing to leave.
    f.Skimmet1->poll();
    EXPECT_FALSE(f.Frame1->isHidden());

    // Hiding needs the pointer seen inside once and then outside: the first poll here records the
    // visit, the next one, over Text1, hides the panel.
    pointer.at = centreOf(f.Frame1);
    f.Skimmet1->poll();
    EXPECT_FALSE(f.Frame1->isHidden());
    pointer.at = centreOf(f.Text1);
    f.Skimmet1->poll();
    EXPECT_TRUE(f.Frame1->isHidden());
    EXPECT_EQ(f.text(), referenceInitialNote());
}

TEST_F(Form3Test, PrintsTheShownTextWithTheChosenFont) {
    Form3& f = opened();
    f.Image1_Click(0);
    f.Label1_Click(0);
    // The window becomes the owner while the font dialog is open; the owner set before must be
    // back afterwards.
    QWidget* ownerBefore = program->dialogs().hOwner;
    FontChoice choice;
    choice.faceName = QStringLiteral("DejaVu Serif");
    // This is 14.5 points; the printer gets whole points, so 14 is expected below.
    choice.pointSizeTenths = 145;
    choice.bold = true;
    choice.color = 0x00123456;
    fake.dialogs.fontAnswers.push_back(choice);

    click(f.Image1[1]);

    EXPECT_EQ(program->dialogs().DialogTitle,
              QStringLiteral("Выберите настройки шрифта для печати"));
    ASSERT_EQ(fake.dialogs.fontOwners.size(), 1u);
    EXPECT_EQ(fake.dialogs.fontOwners[0], &f);
    EXPECT_EQ(program->dialogs().hOwner, ownerBefore);
    ASSERT_EQ(fake.printer.documents.size(), 1u);
    EXPECT_EQ(fake.printer.documents[0], trigonometricIdentitiesText());
    EXPECT_EQ(fake.printer.fontName, QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(fake.printer.bold);
    EXPECT_EQ(fake.printer.fontSize, 14);
    EXPECT_EQ(fake.printer.color, 0x00123456u);
    EXPECT_TRUE(fake.prompts.messages().empty());
}

TEST_F(Form3Test, WithoutAPrinterTheSectionGoesToAPdfFileInTheChosenColour) {
    // The callback answers that no printer is present, which sends the job to a PDF file instead.
    QtPrinter printer({}, [] { return false; });
    program->platform.printer = &printer;
    Form3& f = opened();
    f.Image1_Click(0);
    f.Label1_Click(1);
    FontChoice choice;
    choice.faceName = QStringLiteral("DejaVu Sans Mono");
    choice.pointSizeTenths = 120;
    choice.bold = true;
    // Red is the lowest byte and blue the third, so a swapped order would give red pixels, which
    // the last check rules out.
    choice.color = 0x00FF0000; // blue
    fake.dialogs.fontAnswers.push_back(choice);
    // Given without an extension; the file is expected with .pdf added.
    fake.dialogs.saveAnswers.push_back(home.filePath(QStringLiteral("производные")));

    click(f.Image1[1]);

    EXPECT_TRUE(fake.prompts.messages().empty());
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.saveRequests[0].owner, &f);
    const QString pdf = home.filePath(QStringLiteral("производные.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // Every line of the section, in order (the tool may space columns its own way).
    QStringList printed = pdfText(pdf).split(QLatin1Char('\n'));
    // simplified() trims each line and joins runs of spaces, and empty lines are dropped on both
    // sides, so just the words and the order of lines count.
    for (QString& line : printed)
        line = line.simplified();
    printed.removeAll(QString());
    QStringList wanted = referenceSectionText(1).split(QStringLiteral("\r\n"));
    for (QString& line : wanted)
        line = line.simplified();
    wanted.removeAll(QString());
    EXPECT_EQ(printed, wanted);
    const QString fonts = runPdfTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSansMono-Bold"))) << fonts.toStdString();
    EXPECT_GT(pdfPixelsNear(pdf, Qt::blue), 100);
    EXPECT_EQ(pdfPixelsNear(pdf, Qt::red), 0);
}

TEST_F(Form3Test, CancelledFontDialogPrintsNothingAndReports32755) {
    Form3& f = opened();
    // CancelError is true in the fixture, so cancelling counts as error 32755 and takes the
    // handler's error path: one message and a log entry, with no printer call.
    click(f.Image1[1]); // no scripted answer: the dialog is cancelled
    EXPECT_TRUE(fake.printer.calls.empty());
    const auto shown = fake.prompts.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("32755"))) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("Cancel was selected")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("form3_image1_click")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("32755")));
}

TEST_F(Form3Test, PrinterFailureIsReportedUnderTheButtonsHandler) {
    Form3& f = opened();
    // A size of 100 tenths is 10 points. The dialog is answered so that the job gets as far as the
    // printer, which then fails with 482.
    fake.dialogs.fontAnswers.push_back(FontChoice{QStringLiteral("DejaVu Sans"), 100});
    fake.printer.fail = true;
    f.Image1_Click(1);
    const auto shown = fake.prompts.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("482")));
    EXPECT_TRUE(errorLog().contains(QStringLiteral("form3_image1_click")));
}

} // namespace
} // namespace korvel::testing

// Printing with the chosen font: the font dialog, then the printer, or a PDF
// file the user names when the system has no printer.
#include "common/pdf_check.h"
#include "fakes/fake_platform.h"
#include "services/cdlgex.h"
#include "services/chosen_font_print.h"
#include "services/failure.h"
#include "services/qt/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::testing::FakePlatform;

namespace {

// Checks that printWithChosenFont takes a font from the dialog, then prints, or asks for a PDF
// name when no printer is installed. Most tests run on a fake printer that records documents,
// output files and font settings; the last two use the real QtPrinter and real files. A shared
// helper turns a thrown Failure into its number, so a test can compare outcomes directly. redBold
// supplies the font answer, which has to be queued before the print starts.
FontChoice redBold() {
    FontChoice c;
    c.faceName = QStringLiteral("DejaVu Sans");
    c.pointSizeTenths = 140;
    c.bold = true;
    c.color = 0x000000FF; // red
    return c;
}

// Runs the print and answers with the failure number, 0 when none.
int print(CdlgEx& d, const Platform& platform, QWidget* owner, const QString& text) {
    try {
        printWithChosenFont(d, platform, owner, text);
        return 0;
    } catch (const Failure& f) {
        // Only Failure is turned into a number; any other exception goes on to the test framework
        // and fails the test.
        return f.number;
    }
}

// Puts the fake in the state without a printer and gives the dialog object a text-file name and
// filter, so that a test can see whether the PDF dialog disturbs them.
class NoPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        f.printer.printerInstalled = false;
        d.FileName = QStringLiteral("/docs/notes.txt");
        d.Filter = QStringLiteral("Text files|*.txt");
        // One font answer, enough for one print in each test.
        f.dialogs.fontAnswers.push_back(redBold());
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    // Must be declared before d, which is built from its platform; members are set up in the order
    // of declaration.
    FakePlatform f;
    CdlgEx d{f.platform(), QStringLiteral("/p")};
    QWidget owner;
};

TEST_F(NoPrinter, TheJobGoesToThePdfFileTheUserNames) {
    // The name has no extension, and the output file is expected as report.pdf.
    f.dialogs.saveAnswers.push_back(path(QStringLiteral("report")));
    EXPECT_EQ(print(d, f.platform(), &owner, QStringLiteral("2+3=5")), 0);

    ASSERT_EQ(f.dialogs.saveRequests.size(), 1u);
    const FileDialogRequest& r = f.dialogs.saveRequests[0];
    EXPECT_EQ(r.owner, &owner);
    EXPECT_EQ(r.title, QStringLiteral("Сохранить в файл PDF"));
    EXPECT_EQ(r.filters, QStringList{QStringLiteral("PDF files (*.pdf)")});
    ASSERT_EQ(f.printer.documents.size(), 1u);
    EXPECT_EQ(f.printer.documents[0], QStringLiteral("2+3=5"));
    EXPECT_EQ(f.printer.outputFiles[0], path(QStringLiteral("report.pdf")));
    EXPECT_EQ(f.printer.fontName, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(f.printer.bold);
    // 140 tenths of a point become 14 whole points on the printer.
    EXPECT_EQ(f.printer.fontSize, 14);
    EXPECT_EQ(f.printer.color, 0x000000FFu);
    // The next job asks again, and the text-file dialogs start where they were.
    EXPECT_TRUE(f.printer.outputFile.isEmpty());
    EXPECT_EQ(d.FileName, QStringLiteral("/docs/notes.txt"));
    EXPECT_EQ(d.Filter, QStringLiteral("Text files|*.txt"));
    // The title is not put back like FileName and Filter: it stays at the one for the font dialog.
    EXPECT_EQ(d.DialogTitle, PrintFontDialogTitle);
    // The owner was in the request but must not remain in d, which could outlive that window.
    EXPECT_EQ(d.owner, nullptr);
}

TEST_F(NoPrinter, AnExistingFileIsReplacedOnlyAfterAsking) {
    // The file has to exist on disk, or no question about replacing it would be asked. Its
    // upper-case extension must count as PDF, so the output stays old.PDF and gets no second
    // ending.
    QFile old(path(QStringLiteral("old.PDF")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    f.dialogs.saveAnswers = {path(QStringLiteral("old.PDF")), path(QStringLiteral("old.PDF"))};
    // The refusal leads back to the file dialog and the consent lets the job run, so two names are
    // queued but one document is printed.
    f.prompts.messageAnswers = {MsgResult::No, MsgResult::Yes};
    EXPECT_EQ(print(d, f.platform(), &owner, QStringLiteral("x")), 0);

    EXPECT_EQ(f.dialogs.saveRequests.size(), 2u);
    // The dialog shows the refused name again.
    EXPECT_EQ(f.dialogs.saveRequests[1].fileName, path(QStringLiteral("old.PDF")));
    const auto asked = f.prompts.messages();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Вы действительно хотите заменить файл?"));
    ASSERT_EQ(f.printer.outputFiles.size(), 1u);
    EXPECT_EQ(f.printer.outputFiles[0], path(QStringLiteral("old.PDF")));
}

TEST_F(NoPrinter, CancellingTheFileDialogPrintsNothing) {
    // No save answer is queued, so the file dialog is cancelled, and this surfaces as the
    // Cancelled failure.
    EXPECT_EQ(print(d, f.platform(), &owner, QStringLiteral("x")), failures::Cancelled);
    // The printer must not be touched at all, so no empty job is begun.
    EXPECT_TRUE(f.printer.calls.empty());
    EXPECT_TRUE(f.printer.outputFile.isEmpty());
    EXPECT_EQ(d.FileName, QStringLiteral("/docs/notes.txt"));
}

TEST(WithPrinter, PrintsWithoutAFileDialog) {
    FakePlatform f;
    CdlgEx d(f.platform(), QStringLiteral("/p"));
    f.dialogs.fontAnswers.push_back(redBold());
    EXPECT_EQ(print(d, f.platform(), nullptr, QStringLiteral("x")), 0);
    EXPECT_TRUE(f.dialogs.saveRequests.empty());
    ASSERT_EQ(f.printer.outputFiles.size(), 1u);
    // An empty output file means the job went to the printer and not to a PDF.
    EXPECT_TRUE(f.printer.outputFiles[0].isEmpty());
}

// The real printer object on a machine without printers: the PDF holds the
// text in the chosen colour, even after something set the printer to greyscale.
TEST(NoPrinterPdf, TheFileHoldsTheTextInTheChosenColour) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakePlatform f;
    // The callback reports that no printer is installed, which forces the PDF path whatever the
    // machine has.
    QtPrinter printer({}, [] { return false; });
    printer.qprinter().setColorMode(QPrinter::GrayScale);
    Platform platform = f.platform();
    // Only the printer is real; the dialogs stay fake. Both d and the print call must get this
    // changed copy, as f.platform() would bring back the fake printer.
    platform.printer = &printer;
    CdlgEx d(platform, dir.path());
    f.dialogs.fontAnswers.push_back(redBold());
    // The name already ends in .pdf, so the file is expected under exactly this path.
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("out.pdf"));
    f.dialogs.saveAnswers.push_back(pdf);

    EXPECT_EQ(print(d, platform, nullptr, QStringLiteral("Ответ: 2+3=5\r\nвторая строка")), 0);

    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = korvel::testing::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Ответ: 2+3=5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("вторая строка")));
    const QString fonts = korvel::testing::runPdfTool(QStringLiteral("pdffonts"), {pdf});
    // The bold face in the PDF shows that the weight was applied and not just the family name.
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans-Bold"))) << fonts.toStdString();
    // Counting pixels close to red proves the colour in the rendered page; text left in greyscale
    // would have none.
    EXPECT_GT(korvel::testing::pdfPixelsNear(pdf, Qt::red), 100);
}

TEST(NoPrinterPdf, AFileThatCannotBeWrittenIsAFailure) {
    QTemporaryDir dir;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    QtPrinter printer(QDir(dir.path()).filePath(QStringLiteral("missing/out.pdf")));
    printer.printText(QStringLiteral("x"));
    try {
        // The failure is expected here and not from printText, which stands outside the try block.
        printer.endDoc();
        ADD_FAILURE() << "no failure";
    } catch (const Failure& e) {
        EXPECT_EQ(e.number, failures::PathFileAccess);
    }
}

} // namespace

// "Печать" through the real print system: without a printer the job becomes a
// PDF file the user names.
#include "../document_fixture.h"
#include "common/pdf_check.h"
#include "services/qt/qt_printer.h"

#include <QColor>
#include <QFile>

using namespace korvel;
using namespace korvel::testing;

// Prints through a QtPrinter told that no printer exists, then inspects the PDF with external
// tools for its text, font and colour.
class FileCommands : public DocumentFixture {};

TEST_F(FileCommands, WithoutAPrinterPrintWritesAPdfFileInTheChosenColour) {
    QtPrinter printer({}, [] { return false; });
    // Changing a copy leaves the fixture's own platform with its printer.
    Platform withoutPrinter = platform;
    withoutPrinter.printer = &printer;
    DocumentCommands print(host, withoutPrinter, Regional::russian(), dir.path());
    host.results = QStringLiteral("01.02.2024  .  10:00:00\r\n2+3*sin(30)=3,5");
    FontChoice chosen;
    chosen.faceName = QStringLiteral("DejaVu Serif");
    // Tenths of a point: 140 is 14 points.
    chosen.pointSizeTenths = 140;
    chosen.bold = true;
    // 0x80 in the second byte is 128, the green part of the QColor checked below.
    chosen.color = 0x00008000; // green
    fake.dialogs.fontAnswers.push_back(chosen);
    fake.dialogs.saveAnswers.push_back(path("results"));
    setDocument(path("notes.txt"));
    host.dialogs.FileName = path("notes.txt");

    print.printDocument();

    expectNoFailure();
    const QString pdf = path("results.pdf");
    // Stops the test here, as the tools below need the file.
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("2+3*sin(30)=3,5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("01.02.2024")));
    const QString fonts = runPdfTool(QStringLiteral("pdffonts"), {pdf});
    // A substring check, because an embedded subset font carries a prefix before its name.
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSerif-Bold"))) << fonts.toStdString();
    EXPECT_GT(pdfPixelsNear(pdf, QColor(0, 128, 0)), 100);
    // The document and its "Сохранить как" dialog are untouched.
    EXPECT_EQ(documentPath(), path("notes.txt"));
    // The name chosen for the PDF, "results", must not replace the one set before printing.
    EXPECT_EQ(host.dialogs.FileName, path("notes.txt"));
}

// The real printer path, printing to a PDF file that poppler's tools read back.
#include "common/pdf_check.h"
#include "services/failure.h"
#include "services/qt/qt_printer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace korvel;

namespace {

using korvel::testing::runPdfTool;

// Gives -1 when pdfinfo prints no "Pages:" line, so an unreadable file can never match an expected
// page count.
int pageCount(const QString& pdf) {
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(runPdfTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

TEST(QtPrinter, ThreePagesOfTextWithFontAndWrappedLongLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QtPrinter printer(pdf);
    printer.setFontName(QStringLiteral("DejaVu Sans"));
    printer.setBold(true);
    printer.setFontSize(12);
    printer.setColor(0x000000FF); // red

    // About 50 lines fit an A4 or Letter page at 12 points: 130 lines need three.
    QString text;
    for (int i = 1; i <= 130; ++i)
        text += QStringLiteral("Строка %1 результатов\r\n").arg(i);
    text.chop(2);
    printer.printText(text);
    // Far wider than the page: it must wrap, not be cut off.
    QString longLine;
    for (int i = 0; i < 40; ++i)
        longLine += QStringLiteral("слово%1 ").arg(i);
    longLine += QStringLiteral("конецстроки");
    printer.printText(longLine);
    // The document has to be ended before the file is read back: the tools below need a finished
    // PDF.
    printer.endDoc();

    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pageCount(pdf), 3);
    EXPECT_EQ(printer.pagesPrinted(), 3);

    const QString fonts = runPdfTool(QStringLiteral("pdffonts"), {pdf});
    // The "-Bold" in the embedded font's name shows that setBold() took effect as well as
    // setFontName().
    EXPECT_TRUE(fonts.contains(QStringLiteral("DejaVuSans-Bold"))) << fonts.toStdString();

    // -layout keeps the words on the lines they have on paper, which the wrapping check below
    // relies on; "-" sends the text to standard output.
    const QString all = runPdfTool(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(all.contains(QStringLiteral("Строка 1 результатов")));
    EXPECT_TRUE(all.contains(QStringLiteral("Строка 130 результатов")));
    EXPECT_TRUE(all.contains(QStringLiteral("слово0")));
    EXPECT_TRUE(all.contains(QStringLiteral("конецстроки"))) << "the long line was cut";
    // The long line wraps: its first and last words are on different lines.
    for (const QString& line : all.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("слово0 "))) {
            EXPECT_FALSE(line.contains(QStringLiteral("конецстроки")));
        }
    }

    const QString first =
        runPdfTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                    QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(first.contains(QStringLiteral("Строка 1 результатов")));
    EXPECT_FALSE(first.contains(QStringLiteral("Строка 130 результатов")));
}

TEST(QtPrinter, EachDocumentIsItsOwnJobAndAnEmptyOneSendsNothing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    QtPrinter printer(pdf);
    // Ending a document before any text was printed must not create the file.
    printer.endDoc();
    EXPECT_FALSE(QFile::exists(pdf));

    printer.printText(QStringLiteral("первый"));
    printer.endDoc();
    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    // The same printer object goes on with a new file. Only the second word may be in it, so
    // nothing of the first job is carried over.
    printer.setOutputFileName(second);
    printer.printText(QStringLiteral("второй"));
    printer.endDoc();
    const QString text = runPdfTool(QStringLiteral("pdftotext"), {second, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("второй")));
    EXPECT_FALSE(text.contains(QStringLiteral("первый")));
    EXPECT_EQ(pageCount(second), 1);
}

TEST(QtPrinter, NoPrinterIsFailure482) {
    // The function stands for the question whether a printer exists. With the answer false,
    // setting a font, printing and ending a document must each fail alike, also after an earlier
    // call has failed.
    QtPrinter printer({}, [] { return false; });
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { printer.setFontName(QStringLiteral("DejaVu Sans")); },
             [&] { printer.printText(QStringLiteral("x")); }, [&] { printer.endDoc(); }}) {
        try {
            call();
            // Reached only when the call returned normally. ADD_FAILURE does not leave the loop,
            // so the other calls are still tried.
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, 482);
            EXPECT_EQ(f.description, QStringLiteral("Printer error"));
        }
    }
}

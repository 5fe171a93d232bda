#include "services/qt/qt_printer.h"

#include "services/failure.h"
#include "services/qt/colors.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace korvel {

namespace {

Failure printerError() {
    return Failure(FailureKind::PrinterError);
}

} // namespace

QtPrinter::QtPrinter(QString pdfFile, std::function<bool()> printersInstalled)
    : pdfFile_(std::move(pdfFile)), printersInstalled_(std::move(printersInstalled)) {}

bool QtPrinter::hasPrinter() const {
    if (printersInstalled_)
        return printersInstalled_();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::printer() const {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(ProgramTitle);
        printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Qt's printer starts in greyscale, which would drop the chosen text colour.
        printer_->setColorMode(QPrinter::Color);
        if (!pdfFile_.isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(pdfFile_);
        }
    }
    return *printer_;
}

void QtPrinter::setOutputFileName(const QString& pdfFile) {
    pdfFile_ = pdfFile;
    printer().setOutputFormat(pdfFile.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    printer().setOutputFileName(pdfFile);
}

// Without a printer every use of the printer object fails, as the caller expects.
void QtPrinter::requirePrinter() const {
    if (printer().outputFormat() == QPrinter::PdfFormat && !printer().outputFileName().isEmpty())
        return;
    if (printersInstalled_ && !printersInstalled_())
        throw printerError();
    if (printer().printerName().isEmpty() && QPrinterInfo::defaultPrinterName().isEmpty())
        throw printerError();
    if (!printer().isValid())
        throw printerError();
}

void QtPrinter::setFontName(const QString& name) {
    requirePrinter();
    font_.setFamily(name);
}

void QtPrinter::setBold(bool bold) {
    requirePrinter();
    font_.setBold(bold);
}

void QtPrinter::setFontSize(double points) {
    requirePrinter();
    if (points > 0)
        font_.setPointSizeF(points);
}

void QtPrinter::setColor(std::uint32_t bgr) {
    requirePrinter();
    color_ = fromBgr(bgr);
}

void QtPrinter::printText(const QString& text) {
    requirePrinter();
    pieces_.push_back({text, font_, color_});
}

void QtPrinter::endDoc() {
    requirePrinter();
    const std::vector<Piece> pieces = std::move(pieces_);
    pieces_.clear();
    pagesPrinted_ = 0;

    // Lay out at the printer's own resolution, one page the size of the printable area.
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer());
    doc.setDocumentMargin(0);
    doc.setPageSize(printer().pageLayout().paintRectPixels(printer().resolution()).size());
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);

    QTextCursor cursor(&doc);
    bool first = true;
    for (const Piece& piece : pieces) {
        QTextCharFormat format;
        format.setFont(piece.font);
        format.setForeground(piece.color);
        QString text = piece.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Each print starts on a new line, as the printer object's Print does.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (!first)
                cursor.insertBlock();
            first = false;
            cursor.setCharFormat(format);
            cursor.insertText(line, format);
        }
    }
    if (first)
        return; // nothing printed: no job

    // A PDF file that cannot be written would otherwise pass for a printed job.
    if (printer().outputFormat() == QPrinter::PdfFormat) {
        QFile probe(printer().outputFileName());
        if (!probe.open(QIODevice::ReadWrite))
            throw Failure(FailureKind::PathFileAccess);
    }
    // Set again for each job: choosing another printer may bring its own default.
    printer().setColorMode(QPrinter::Color);
    doc.print(&printer());
    if (printer().printerState() == QPrinter::Error ||
        printer().printerState() == QPrinter::Aborted)
        throw printerError();
    pagesPrinted_ = doc.pageCount();
}

} // namespace korvel

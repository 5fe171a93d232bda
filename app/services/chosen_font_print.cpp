#include "services/chosen_font_print.h"

#include "services/cdlgex.h"
#include "services/failure.h"

#include <QFileInfo>
#include <optional>

namespace korvel {

namespace {

const QString PdfFilter = QStringLiteral("PDF files|*.pdf");
const QString ReplaceQuestion = QStringLiteral("Вы действительно хотите заменить файл?");

// The PDF dialog borrows the object's file-dialog settings; the next text-file
// dialog starts from what it had before.
class FileDialogSettingsLoan {
public:
    explicit FileDialogSettingsLoan(CdlgEx& d)
        : d_(d), title_(d.DialogTitle), fileName_(d.FileName), fileTitle_(d.FileTitle),
          filter_(d.Filter), filterIndex_(d.FilterIndex), defaultExt_(d.DefaultExt) {}
    ~FileDialogSettingsLoan() {
        d_.DialogTitle = title_;
        d_.FileName = fileName_;
        d_.FileTitle = fileTitle_;
        d_.Filter = filter_;
        d_.FilterIndex = filterIndex_;
        d_.DefaultExt = defaultExt_;
    }
    FileDialogSettingsLoan(const FileDialogSettingsLoan&) = delete;
    FileDialogSettingsLoan& operator=(const FileDialogSettingsLoan&) = delete;

private:
    CdlgEx& d_;
    QString title_, fileName_, fileTitle_, filter_;
    int filterIndex_;
    QString defaultExt_;
};

QString choosePdfFile(CdlgEx& d, const Platform& platform) {
    FileDialogSettingsLoan loan(d);
    QString last;
    for (;;) {
        d.DialogTitle = PdfDialogTitle;
        d.Filter = PdfFilter;
        d.FilterIndex = 1;
        d.DefaultExt.clear();
        d.FileName = last;
        d.ShowSave();
        if (d.Cancel)
            throw cancelFailure();
        QString name = d.FileName;
        if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            name += QStringLiteral(".pdf");
        last = name;
        if (QFileInfo(name).exists() && platform.prompts &&
            platform.prompts->messageBox(ReplaceQuestion, MsgButtons::YesNo, MsgIcon::None) !=
                MsgResult::Yes)
            continue;
        return name;
    }
}

// The job goes to the PDF file only this once; the next print asks again.
class OutputFileLoan {
public:
    OutputFileLoan(Printer& printer, const QString& pdf) : printer_(printer) {
        printer_.setOutputFile(pdf);
    }
    ~OutputFileLoan() { printer_.setOutputFile(QString()); }
    OutputFileLoan(const OutputFileLoan&) = delete;
    OutputFileLoan& operator=(const OutputFileLoan&) = delete;

private:
    Printer& printer_;
};

} // namespace

void printWithChosenFont(CdlgEx& d, const Platform& platform, QObject* owner, const QString& text) {
    // Owner for these dialogs only: a shared object outlives the window.
    struct OwnerLoan {
        CdlgEx& d;
        QObject* before;
        ~OwnerLoan() { d.owner = before; }
    } ownerLoan{d, d.owner};
    d.owner = owner;
    d.DialogTitle = PrintFontDialogTitle;
    // Without it a cancelled font dialog would print with the last font all the same.
    d.CancelError = true;
    d.ShowFont();
    if (d.Cancel)
        throw cancelFailure();
    Printer* printer = platform.printer;
    if (!printer)
        throw Failure(FailureKind::PrinterError);

    std::optional<OutputFileLoan> toFile;
    if (!printer->hasPrinter()) {
        toFile.emplace(*printer, choosePdfFile(d, platform));
    }
    printer->setFontName(d.FontName);
    printer->setBold(d.Bold);
    printer->setFontSize(d.FontSize);
    printer->setColor(d.RGBResult);
    printer->printText(text);
    printer->endDoc();
}

} // namespace korvel

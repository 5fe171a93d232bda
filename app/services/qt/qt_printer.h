// The printer object on Qt's printer. Texts collect with their font and colour
// until endDoc, which lays them out, wrapping lines wider than the page and
// starting new pages as needed, and sends the job.
#pragma once

#include "services/platform.h"

#include <QColor>
#include <QFont>
#include <QPrinter>
#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class QtPrinter : public Printer {
public:
    // With an output file the job goes to that PDF instead of a printer.
    // `printersInstalled` stands for the print system: it answers hasPrinter(), and
    // when it says no, every use without an output file fails as without a printer.
    // By default the print system itself is asked.
    explicit QtPrinter(QString pdfFile = {}, std::function<bool()> printersInstalled = {});
    ~QtPrinter() override;

    void setFontName(const QString& name) override;
    void setBold(bool bold) override;
    void setFontSize(double points) override;
    void setColor(std::uint32_t bgr) override;
    void printText(const QString& text) override;
    void endDoc() override;
    bool hasPrinter() const override;
    void setOutputFile(const QString& pdfFile) override { setOutputFileName(pdfFile); }

    // The printer the print dialog configures; it becomes the current printer.
    QPrinter& qprinter() { return printer(); }
    void setOutputFileName(const QString& pdfFile);
    int pagesPrinted() const { return pagesPrinted_; }

private:
    void requirePrinter() const;
    // Made at first use: setting up a printer asks the print system for its
    // printers, which has no place on the program's start path.
    QPrinter& printer() const;

    struct Piece {
        QString text;
        QFont font;
        QColor color;
    };
    mutable std::unique_ptr<QPrinter> printer_;
    QString pdfFile_;
    std::function<bool()> printersInstalled_;
    QFont font_;
    QColor color_ = Qt::black;
    std::vector<Piece> pieces_;
    int pagesPrinted_ = 0;
};

} // namespace korvel

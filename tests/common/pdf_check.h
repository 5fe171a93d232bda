// Reads a PDF file back with poppler's tools: its text, and how much of its
// first page shows a colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel::testing {

// Returns what the tool writes to standard output. If the tool is missing, the test is marked as
// failed but goes on with an empty text.
inline QString runPdfTool(const QString& tool, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        ADD_FAILURE() << tool.toStdString()
                      << " missing: scripts/install-deps installs poppler-utils";
        return {};
    }
    QProcess p;
    p.start(path, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The final "-" sends the text to standard output, where runPdfTool() collects it; "-layout" keeps
// the text placed as on the page.
inline QString pdfText(const QString& pdf) {
    return runPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Pixels of page 1, rendered at 100 dpi, within 60 of `color` in every channel.
inline int pdfPixelsNear(const QString& pdf, const QColor& color) {
    QTemporaryDir dir;
    // With "-singlefile" the tool adds only ".png" to this prefix and no page number, so the file
    // name is known beforehand.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    // A null image has no rows, so after this failure the count is simply 0.
    EXPECT_FALSE(page.isNull()) << "pdftoppm gave no page";
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // For pure red (255, 0, 0) a pixel (200, 50, 50) counts, while (190, 0, 0) is 65 off
            // in red and doesn't.
            if (std::abs(c.red() - color.red()) <= 60 &&
                std::abs(c.green() - color.green()) <= 60 &&
                std::abs(c.blue() - color.blue()) <= 60)
                ++n;
        }
    return n;
}

} // namespace korvel::testing

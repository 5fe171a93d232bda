/*
 * Decides whether the results pane holds text that the document file lacks. The caller first reads
 * the file with joinedDocumentLines, then hands that text to resultsUnsaved, which trims both
 * sides and compares them. No state is kept between calls.
 */
#include "window/unsaved_test.h"

#include <QFile>
#include <QStringDecoder>

namespace korvel {

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    // For a text of blanks only, begin has already reached end, so this loop does not run and the
    // result is empty.
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

std::optional<QString> joinedDocumentLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8(bytes.mid(3));
    } else {
        QStringDecoder ansi("windows-1251");
        text = ansi(bytes);
    }

    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "A\r\nB\rC" becomes "ABC"; a line feed without a CR before it is kept.
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        joined.append(c);
    }
    return joined;
}

bool resultsUnsaved(const QString& resultsText, bool untitled,
                    const std::optional<QString>& joinedFileText) {
    const QString pane = trimBlanks(resultsText);
    if (pane.isEmpty())
        return false;
    if (untitled || !joinedFileText)
        return true;
    return pane != trimBlanks(*joinedFileText);
}

} // namespace korvel

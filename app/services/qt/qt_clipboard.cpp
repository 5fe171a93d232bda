/*
 * Moves plain text between the program and Qt's application clipboard, both directions sharing one
 * helper that rewrites the line breaks.
 */
#include "services/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace korvel {

namespace {

// Every CR LF, lone CR and lone LF as `lineBreak`.
QString withBreaks(const QString& text, QStringView lineBreak) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString out;
    // Spare room for LF growing to CR LF: 1600 characters reserve 1700, enough for 100 such
    // breaks.
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Steps over the LF of a pair, so CR LF gives one break, while LF CR gives two.
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString QtClipboard::text() const {
    return withBreaks(QGuiApplication::clipboard()->text(), u"\r\n");
}
void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(withBreaks(text, u"\n"));
}
void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

} // namespace korvel

#include "window/pane_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace korvel {

namespace {

const QChar ParagraphSeparator(0x2029);
const QChar LineSeparator(0x2028);

QString withCrLf(QString text) {
    text.replace(ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(LineSeparator, QLatin1String("\r\n"));
    return text;
}

// Line breaks before a widget position: each one is two characters in CR LF terms.
// Only commands ask, so reading the text is cheap enough.
int breaksBefore(const QTextDocument* doc, int position) {
    const QString raw = doc->toRawText().left(position);
    return static_cast<int>(raw.count(ParagraphSeparator) + raw.count(LineSeparator));
}

int toPanePosition(const QTextDocument* doc, int position) {
    return position + breaksBefore(doc, position);
}

bool hasLongLine(QTextBlock from, int end) {
    for (QTextBlock b = from; b.isValid() && b.position() <= end; b = b.next()) {
        if (b.length() > LongPaneLine)
            return true;
    }
    return false;
}

bool hasLongLine(const QString& text) {
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start >= LongPaneLine)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

QString paneText(const QPlainTextEdit* pane) {
    return withCrLf(pane->document()->toRawText());
}

void setPaneText(QPlainTextEdit* pane, const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Wrapping anywhere goes on before a long text goes in, word wrap only after
    // the old text has gone: the widget lays out its text at every change of
    // mode, and the new text while it takes it, before it reports the change.
    const bool longLine = hasLongLine(plain);
    if (longLine)
        pane->setWordWrapMode(QTextOption::WrapAnywhere);
    pane->setPlainText(plain);
    if (!longLine)
        pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

int paneSelectionStart(const QPlainTextEdit* pane) {
    return toPanePosition(pane->document(), pane->textCursor().selectionStart());
}

int paneSelectionLength(const QPlainTextEdit* pane) {
    const QTextCursor c = pane->textCursor();
    return toPanePosition(pane->document(), c.selectionEnd()) -
           toPanePosition(pane->document(), c.selectionStart());
}

QString paneSelectedText(const QPlainTextEdit* pane) {
    return withCrLf(pane->textCursor().selectedText());
}

void setPaneCaret(QPlainTextEdit* pane, int position) {
    QTextDocument* doc = pane->document();
    // Walk the text: a CR LF pair is one widget character.
    const QString text = paneText(pane);
    int widgetPos = 0;
    for (int i = 0; i < position && i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() &&
            text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        ++widgetPos;
    }
    QTextCursor c(doc);
    c.setPosition(std::min(widgetPos, doc->characterCount() - 1));
    pane->setTextCursor(c);
}

bool removePaneLineBreaks(QPlainTextEdit* pane) {
    QTextDocument* doc = pane->document();
    const bool severalBlocks = doc->blockCount() > 1;
    const bool lineSeparators = doc->toRawText().contains(LineSeparator);
    if (!severalBlocks && !lineSeparators)
        return false;
    QTextCursor edit(doc);
    edit.beginEditBlock();
    // From the end, so the positions still to visit stay where they are.
    for (QTextBlock b = doc->lastBlock(); b.isValid() && b != doc->begin(); b = b.previous()) {
        edit.setPosition(b.position() - 1);
        edit.deleteChar();
    }
    if (lineSeparators) {
        QTextCursor found = doc->find(QString(LineSeparator));
        while (!found.isNull()) {
            found.removeSelectedText();
            found = doc->find(QString(LineSeparator), found);
        }
    }
    edit.endEditBlock();
    return true;
}

} // namespace korvel

namespace korvel {

void wrapLongLinesAnywhere(QPlainTextEdit* pane) {
    QTextDocument* doc = pane->document();
    // The document reports a change before its layout runs, so the mode set
    // here is the one the changed text is laid out with.
    QObject::connect(doc, &QTextDocument::contentsChange, pane,
                     [pane, doc](int position, int removed, int added) {
                         const bool anywhere = pane->wordWrapMode() == QTextOption::WrapAnywhere;
                         if (!anywhere && hasLongLine(doc->findBlock(position), position + added))
                             pane->setWordWrapMode(QTextOption::WrapAnywhere);
                         // Not on an emptied document: the widget empties it
                         // on its own before it takes a new text.
                         else if (anywhere && removed > 0 && !doc->isEmpty() &&
                                  !hasLongLine(doc->begin(), doc->characterCount()))
                             pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                     });
}

} // namespace korvel

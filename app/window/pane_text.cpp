#include "window/pane_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

} // namespace

QString paneText(const QPlainTextEdit* pane) {
    return withCrLf(pane->document()->toRawText());
}

void setPaneText(QPlainTextEdit* pane, const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    pane->setPlainText(plain);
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

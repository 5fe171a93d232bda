#include "services/qt/pane_text.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSet>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <limits>

namespace korvel {

namespace {

constexpr char16_t ParagraphSeparator = 0x2029;
constexpr char16_t LineSeparator = 0x2028;

// One pass: CR LF, a lone CR, LF and a paragraph separator each become LF, the
// one line break the widget takes as it is. (QString::replace moves the rest of
// the text at every match, which made a document of megabytes take seconds.)
QString toWidgetBreaks(const QString& text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* o = out.data();
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c == u'\r') {
            *o++ = QChar(u'\n');
            if (p + 1 < end && p[1].unicode() == u'\n')
                ++p;
        } else if (c == ParagraphSeparator) {
            *o++ = QChar(u'\n');
        } else {
            *o++ = *p;
        }
    }
    out.truncate(o - out.constData());
    return out;
}

// The widget's range [from, to) with every line break written as CR LF, in one pass.
QString withCrLf(const QString& raw, qsizetype from, qsizetype to) {
    from = std::clamp<qsizetype>(from, 0, raw.size());
    to = std::clamp<qsizetype>(to, from, raw.size());
    const QChar* p = raw.constData() + from;
    const QChar* const end = raw.constData() + to;
    const qsizetype breaks = std::count_if(p, end, [](QChar c) {
        return c.unicode() == ParagraphSeparator || c.unicode() == LineSeparator;
    });
    if (breaks == 0)
        return from == 0 && to == raw.size() ? raw : raw.mid(from, to - from);
    QString out(to - from + breaks, Qt::Uninitialized);
    QChar* o = out.data();
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c == ParagraphSeparator || c == LineSeparator) {
            *o++ = QChar(u'\r');
            *o++ = QChar(u'\n');
        } else {
            *o++ = *p;
        }
    }
    return out;
}

// Line breaks before a widget position: each one is two characters in CR LF terms.
// Only commands ask, so reading the text is cheap enough.
int toPanePosition(const QTextDocument* doc, int position) {
    const QString raw = doc->toRawText();
    const QStringView before = QStringView(raw).left(position);
    return position + static_cast<int>(before.count(QChar(ParagraphSeparator)) +
                                       before.count(QChar(LineSeparator)));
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

// The panes that hold a long line now. The caret's blink is an application
// setting, so it pauses while any of them is here and comes back after the last.
QSet<const QObject*>& longLinePanes() {
    static QSet<const QObject*> panes;
    return panes;
}
int blinkBeforeLongLines = 0;

void updateCaretBlink() {
    QStyleHints* hints = QGuiApplication::styleHints();
    const bool pause = !longLinePanes().isEmpty();
    if (pause && hints->cursorFlashTime() != 0) {
        blinkBeforeLongLines = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else if (!pause && hints->cursorFlashTime() == 0 && blinkBeforeLongLines != 0) {
        hints->setCursorFlashTime(blinkBeforeLongLines);
        blinkBeforeLongLines = 0;
    }
}

void setLongLineMode(QPlainTextEdit* pane, bool on) {
    pane->setWordWrapMode(on ? QTextOption::WrapAnywhere
                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    const bool known = longLinePanes().contains(pane);
    if (on == known)
        return;
    if (on) {
        longLinePanes().insert(pane);
        QObject::connect(pane, &QObject::destroyed, [](QObject* gone) {
            longLinePanes().remove(gone);
            updateCaretBlink();
        });
    } else {
        longLinePanes().remove(pane);
    }
    updateCaretBlink();
}

} // namespace

QString paneText(const QPlainTextEdit* pane) {
    const QString raw = pane->document()->toRawText();
    return withCrLf(raw, 0, raw.size());
}

void setPaneText(QPlainTextEdit* pane, const QString& text) {
    const QString plain = toWidgetBreaks(text);
    // Wrapping anywhere goes on before a long text goes in, word wrap only after
    // the old text has gone: the widget lays out its text at every change of
    // mode, and the new text while it takes it, before it reports the change.
    const bool longLine = hasLongLine(plain);
    if (longLine)
        setLongLineMode(pane, true);
    pane->setPlainText(plain);
    if (!longLine)
        setLongLineMode(pane, false);
}

void appendPaneText(QPlainTextEdit* pane, const QString& text) {
    QTextCursor c(pane->document());
    c.movePosition(QTextCursor::End);
    // One edit block: one change reported, one step for undo.
    c.beginEditBlock();
    c.insertText(toWidgetBreaks(text));
    c.endEditBlock();
    pane->setTextCursor(c);
    pane->ensureCursorVisible();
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
    const QTextCursor c = pane->textCursor();
    return withCrLf(pane->document()->toRawText(), c.selectionStart(), c.selectionEnd());
}

void setPaneCaret(QPlainTextEdit* pane, int position) {
    QTextDocument* doc = pane->document();
    // Walk the widget's text: a line break is two characters in CR LF terms.
    const QString raw = doc->toRawText();
    int panePos = 0;
    int widgetPos = 0;
    for (; widgetPos < raw.size() && panePos < position; ++widgetPos) {
        const char16_t ch = raw.at(widgetPos).unicode();
        panePos += ch == ParagraphSeparator || ch == LineSeparator ? 2 : 1;
    }
    QTextCursor c(doc);
    c.setPosition(std::min(widgetPos, doc->characterCount() - 1));
    pane->setTextCursor(c);
}

bool removePaneLineBreaks(QPlainTextEdit* pane) {
    QTextDocument* doc = pane->document();
    const bool severalBlocks = doc->blockCount() > 1;
    const bool lineSeparators = doc->toRawText().contains(QChar(LineSeparator));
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
        QTextCursor found = doc->find(QString(QChar(LineSeparator)));
        while (!found.isNull()) {
            found.removeSelectedText();
            found = doc->find(QString(QChar(LineSeparator)), found);
        }
    }
    edit.endEditBlock();
    return true;
}

void wrapLongLinesAnywhere(QPlainTextEdit* pane) {
    QTextDocument* doc = pane->document();
    // The document reports a change before its layout runs, so the mode set
    // here is the one the changed text is laid out with.
    QObject::connect(doc, &QTextDocument::contentsChange, pane,
                     [pane, doc](int position, int removed, int added) {
                         const bool anywhere = pane->wordWrapMode() == QTextOption::WrapAnywhere;
                         if (!anywhere && hasLongLine(doc->findBlock(position), position + added))
                             setLongLineMode(pane, true);
                         // Not on an emptied document: the widget empties it
                         // on its own before it takes a new text.
                         else if (anywhere && removed > 0 && !doc->isEmpty() &&
                                  !hasLongLine(doc->begin(), doc->characterCount()))
                             setLongLineMode(pane, false);
                     });
}

bool paneCaretBlinks() {
    return QGuiApplication::styleHints()->cursorFlashTime() != 0;
}

} // namespace korvel

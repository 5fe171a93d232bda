#include "services/qt/pane_edit.h"

#include "services/qt/pane_text.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace korvel {

namespace {

// Backspace with the caret just after soft breaks: the character before them
// goes, or the line break before them when they start a line.
void deleteBeforeSoftBreak(QTextCursor& caret) {
    QTextBlock at = caret.block();
    int position = caret.position();
    while (position == at.position() && followsSoftBreak(at)) {
        at = at.previous();
        position = blockEnd(at);
    }
    QTextCursor edit(caret);
    edit.clearSelection();
    edit.beginEditBlock();
    if (position != at.position()) {
        edit.setPosition(position);
        edit.deletePreviousChar();
        dropEmptyChunk(edit, at);
    } else if (position > 0) {
        edit.setPosition(position - 1);
        edit.setPosition(caret.position(), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    edit.endEditBlock();
}

// Delete with the caret just before soft breaks: the character after them goes,
// or the line break after them when they end a line.
void deleteAfterSoftBreak(QTextCursor& caret) {
    QTextBlock at = caret.block();
    int position = caret.position();
    while (position == blockEnd(at) && followsSoftBreak(at.next())) {
        at = at.next();
        position = at.position();
    }
    QTextCursor edit(caret);
    edit.clearSelection();
    edit.beginEditBlock();
    if (position != blockEnd(at)) {
        edit.setPosition(position);
        edit.deleteChar();
        dropEmptyChunk(edit, at);
    } else if (at.next().isValid()) {
        edit.setPosition(caret.position());
        edit.setPosition(position + 1, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    edit.endEditBlock();
}

// Whether the selection holds soft breaks and nothing else: no text, so the
// keys must act as at a caret (removing it would join chunks and type into
// the wrong place).
bool selectsOnlySoftBreaks(const QTextCursor& c) {
    if (!c.hasSelection())
        return false;
    int position = c.selectionStart();
    QTextBlock b = c.document()->findBlock(position);
    while (position < c.selectionEnd()) {
        if (position != blockEnd(b) || !followsSoftBreak(b.next()))
            return false;
        b = b.next();
        position = b.position();
    }
    return true;
}

// The first and the last block of the line a block belongs to.
QTextBlock lineStart(QTextBlock b) {
    while (followsSoftBreak(b))
        b = b.previous();
    return b;
}
QTextBlock lineEnd(QTextBlock b) {
    while (followsSoftBreak(b.next()))
        b = b.next();
    return b;
}

// Chunks of one line as one text in a document of its own, for Qt's cursor to
// find words in as it would in the whole line. The document is never laid
// out: word moves read only the characters.
class LineWindow {
public:
    LineWindow(const QTextBlock& first, const QTextBlock& last)
        : startsLine(!followsSoftBreak(first)), endsLine(!followsSoftBreak(last.next())) {
        QString text;
        for (QTextBlock b = first;; b = b.next()) {
            pieces_.push_back({b.position(), static_cast<int>(text.size())});
            text += b.text();
            if (b == last)
                break;
        }
        length_ = static_cast<int>(text.size());
        QTextCursor(&doc_).insertText(text);
    }

    int length() const { return length_; }

    QTextCursor cursorAt(int position) {
        auto piece = pieces_.rbegin();
        while (piece + 1 != pieces_.rend() && piece->position > position)
            ++piece;
        QTextCursor c(&doc_);
        c.setPosition(piece->offset + position - piece->position);
        return c;
    }

    // The pane's position of an offset. One at a chunk's edge is the start of
    // the chunk after it, or with `earlier` the end of the one before.
    int positionOf(int offset, bool earlier) const {
        for (std::size_t i = 0; i + 1 < pieces_.size(); ++i) {
            const int next = pieces_[i + 1].offset;
            if (offset < next || (offset == next && earlier))
                return pieces_[i].position + offset - pieces_[i].offset;
        }
        return pieces_.back().position + offset - pieces_.back().offset;
    }

    const bool startsLine;
    const bool endsLine;

private:
    struct Piece {
        int position; // of the block in the pane
        int offset;   // of its text in the window's
    };
    std::vector<Piece> pieces_;
    QTextDocument doc_;
    int length_ = 0;
};

enum class LineMove { PreviousWord, NextWord, WordUnderCursor };

// Qt's word move or word selection from a position, as over the whole line:
// first on the chunks beside the position's, on the whole line when an edge
// of those decides it. Returns the anchor and the position in the pane.
std::pair<int, int> onLine(const QTextBlock& at, int position, LineMove move) {
    QTextBlock first = followsSoftBreak(at) ? at.previous() : at;
    QTextBlock last = followsSoftBreak(at.next()) ? at.next() : at;
    for (;;) {
        LineWindow w(first, last);
        QTextCursor c = w.cursorAt(position);
        const int from = c.position();
        bool decided = false;
        switch (move) {
        case LineMove::PreviousWord:
            c.movePosition(QTextCursor::PreviousWord);
            decided = c.position() > 0 || w.startsLine;
            break;
        case LineMove::NextWord:
            c.movePosition(QTextCursor::NextWord);
            decided = c.position() < w.length() || w.endsLine;
            break;
        case LineMove::WordUnderCursor:
            c.select(QTextCursor::WordUnderCursor);
            decided = ((c.selectionStart() > 0 && from > 0) || w.startsLine) &&
                      ((c.selectionEnd() < w.length() && from < w.length()) || w.endsLine);
            break;
        }
        const bool wholeLine = w.startsLine && w.endsLine;
        if (decided || wholeLine) {
            if (move == LineMove::NextWord)
                return {w.positionOf(c.position(), true), w.positionOf(c.position(), true)};
            if (move == LineMove::PreviousWord || c.anchor() == c.position())
                return {w.positionOf(c.anchor(), false), w.positionOf(c.position(), false)};
            return {w.positionOf(c.anchor(), false), w.positionOf(c.position(), true)};
        }
        first = lineStart(at);
        last = lineEnd(at);
    }
}

} // namespace

PaneEdit::PaneEdit(QWidget* parent) : QPlainTextEdit(parent) {
    keepBreakKinds(document());
}

void PaneEdit::keyPressEvent(QKeyEvent* event) {
    if (QTextCursor c = textCursor(); selectsOnlySoftBreaks(c)) {
        c.clearSelection();
        setTextCursor(c);
    }
    if (!isReadOnly() && editAtSoftBreak(event)) {
        event->accept();
        ensureCursorVisible();
        return;
    }
    if (!isReadOnly() && editByWordOrLine(event)) {
        event->accept();
        return;
    }
    if (moveByWord(event))
        return;
    stepOverSoftBreak(event);
    const bool mayEmpty = !isReadOnly() && mayEmptyChunk(event);
    QPlainTextEdit::keyPressEvent(event);
    // Qt's own deletion may leave a chunk empty, a row standing for nothing:
    // it goes in the same undo step. Only after Qt's handler: within an open
    // edit block the widget lays out a merged block it has not been told of.
    QTextCursor c = textCursor();
    if (mayEmpty && c.block().length() == 1 &&
        (followsSoftBreak(c.block()) || followsSoftBreak(c.block().next()))) {
        c.joinPreviousEditBlock();
        dropEmptyChunk(c, c.block());
        c.endEditBlock();
        ensureCursorVisible();
    }
}

bool PaneEdit::editByWordOrLine(QKeyEvent* event) {
    if (event->matches(QKeySequence::DeleteStartOfWord))
        deleteToWordStart();
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        deleteToWordEnd();
    else if (event->matches(QKeySequence::DeleteEndOfLine))
        deleteToLineEnd();
    else
        return false;
    return true;
}

void PaneEdit::deleteToWordStart() {
    const QTextCursor c = textCursor();
    if (c.hasSelection()) {
        removeRange(c.selectionStart(), c.selectionEnd());
        return;
    }
    // At the line's start the word before is the line break.
    const int from = c.position() == lineStart(c.block()).position()
                         ? std::max(0, c.position() - 1)
                         : onLine(c.block(), c.position(), LineMove::PreviousWord).second;
    removeRange(from, c.position());
}

void PaneEdit::deleteToWordEnd() {
    const QTextCursor c = textCursor();
    if (c.hasSelection()) {
        removeRange(c.selectionStart(), c.selectionEnd());
        return;
    }
    const QTextBlock last = lineEnd(c.block());
    const int to = c.position() != blockEnd(last)
                       ? onLine(c.block(), c.position(), LineMove::NextWord).second
                   : last.next().isValid() ? c.position() + 1
                                           : c.position();
    removeRange(c.position(), to);
}

void PaneEdit::deleteToLineEnd() {
    // As Qt's: from the anchor to the end of the line the caret is in; a
    // selection that this leaves empty is only dropped.
    if (isReadOnly())
        return;
    QTextCursor c = textCursor();
    c.setPosition(blockEnd(lineEnd(c.block())), QTextCursor::KeepAnchor);
    if (!c.hasSelection()) {
        setTextCursor(c);
        return;
    }
    removeRange(c.selectionStart(), c.selectionEnd());
}

void PaneEdit::removeRange(int from, int to) {
    if (isReadOnly() || from >= to)
        return;
    // As one step; the line is chunked again where it joined.
    QTextCursor edit(document());
    edit.setPosition(from);
    edit.setPosition(to, QTextCursor::KeepAnchor);
    edit.beginEditBlock();
    insertPaneText(edit, QString());
    edit.endEditBlock();
    setTextCursor(edit);
    ensureCursorVisible();
}

void PaneEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    doubleClickAt_ = event->position().toPoint();
    doubleClickTime_.start();
    // Qt selects the word within the chunk clicked; it may run on over others.
    const QTextCursor clicked = cursorForPosition(doubleClickAt_);
    const QTextBlock at = clicked.block();
    if (!followsSoftBreak(at) && !followsSoftBreak(at.next()))
        return;
    const auto [anchor, position] = onLine(at, clicked.position(), LineMove::WordUnderCursor);
    selectInPlace(anchor, position, doubleClickAt_);
}

void PaneEdit::selectInPlace(int anchor, int position, QPoint at) {
    // The place clicked stays under the pointer: scrolled away, the next click
    // there would land elsewhere in the text, and no third click would be seen.
    // The rows of chunks laid out meanwhile move it, so it is looked at again.
    const QTextCursor clicked = cursorForPosition(at);
    const int y = cursorRect(clicked).top();
    QTextCursor c(document());
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(c);
    const int row = std::max(1, fontMetrics().lineSpacing());
    for (int tries = 0; tries < 4; ++tries) {
        const int off = cursorRect(clicked).top() - y;
        if (std::abs(off) < row)
            break;
        verticalScrollBar()->setValue(verticalScrollBar()->value() + off / row);
    }
}

void PaneEdit::mousePressEvent(QMouseEvent* event) {
    const bool third = event->button() == Qt::LeftButton && doubleClickTime_.isValid() &&
                       !doubleClickTime_.hasExpired(QApplication::doubleClickInterval()) &&
                       (event->position().toPoint() - doubleClickAt_).manhattanLength() <
                           QApplication::startDragDistance();
    QPlainTextEdit::mousePressEvent(event);
    if (!third)
        return;
    doubleClickTime_.invalidate();
    // Qt's third click selects the block and the break after it: the line is
    // all its chunks.
    const QTextCursor c = textCursor();
    const QTextBlock b = document()->findBlock(c.anchor());
    const bool withBreak = b.next().isValid() && c.position() == b.next().position();
    if (c.anchor() != b.position() || (c.position() != blockEnd(b) && !withBreak))
        return;
    const QTextBlock last = lineEnd(b);
    selectInPlace(lineStart(b).position(),
                  withBreak && last.next().isValid() ? last.next().position() : blockEnd(last),
                  event->position().toPoint());
}

bool PaneEdit::mayEmptyChunk(QKeyEvent* event) const {
    const QTextCursor c = textCursor();
    const QTextBlock b = c.block();
    if (!c.hasSelection() && !followsSoftBreak(b) && !followsSoftBreak(b.next()))
        return false;
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::DeleteCompleteLine))
        return true;
    // Only a chunk of a character or a pair can empty: elsewhere the keys keep
    // Qt's undo steps, which join a run of deletions into one.
    return (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete)) &&
           b.length() <= 3;
}

bool PaneEdit::editAtSoftBreak(QKeyEvent* event) {
    QTextCursor c = textCursor();
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator)) {
        // Always a hard break: Qt's own copies the block's mark into the new line.
        c.beginEditBlock();
        insertPaneText(c, QStringLiteral("\n"));
        c.endEditBlock();
        setTextCursor(c);
        return true;
    }
    const bool backspace = event->key() == Qt::Key_Backspace &&
                           !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (c.hasSelection()) {
        const bool cut = event->matches(QKeySequence::Cut);
        const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                           !(event->modifiers() & Qt::ControlModifier);
        if (!backspace && !cut && !typed && !event->matches(QKeySequence::Delete))
            return false;
        if (cut)
            copy();
        // A selection of a whole chunk would leave an empty row standing for nothing.
        c.beginEditBlock();
        removePaneSelection(c);
        if (typed)
            c.insertText(event->text());
        dropEmptyChunk(c, c.block());
        c.endEditBlock();
        setTextCursor(c);
        return true;
    }
    if (backspace && c.atBlockStart() && followsSoftBreak(c.block())) {
        deleteBeforeSoftBreak(c);
        return true;
    }
    if (event->matches(QKeySequence::Delete) && c.atBlockEnd() &&
        followsSoftBreak(c.block().next())) {
        deleteAfterSoftBreak(c);
        return true;
    }
    return false;
}

void PaneEdit::stepOverSoftBreak(QKeyEvent* event) {
    // A caret at the end of a chunk and one at the start of the next stand at
    // the same place of the text: cross to the far side first, so the key then
    // moves by a character of the text.
    const bool forward = event->matches(QKeySequence::MoveToNextChar);
    const bool forwardSelect = event->matches(QKeySequence::SelectNextChar);
    const bool back = event->matches(QKeySequence::MoveToPreviousChar);
    const bool backSelect = event->matches(QKeySequence::SelectPreviousChar);
    QTextCursor c = textCursor();
    if ((forward || back) && c.hasSelection())
        return; // the key drops the selection; Qt decides where
    const auto mode =
        forwardSelect || backSelect ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    bool moved = false;
    if (forward || forwardSelect) {
        while (c.atBlockEnd() && followsSoftBreak(c.block().next())) {
            c.setPosition(c.position() + 1, mode);
            moved = true;
        }
    } else if (back || backSelect) {
        while (c.atBlockStart() && followsSoftBreak(c.block())) {
            c.setPosition(c.position() - 1, mode);
            moved = true;
        }
    }
    if (moved)
        setTextCursor(c);
}

bool PaneEdit::moveByWord(QKeyEvent* event) {
    const bool select = event->matches(QKeySequence::SelectNextWord) ||
                        event->matches(QKeySequence::SelectPreviousWord);
    const bool forward = event->matches(QKeySequence::MoveToNextWord) ||
                         event->matches(QKeySequence::SelectNextWord);
    if (!select && !forward && !event->matches(QKeySequence::MoveToPreviousWord))
        return false;
    // A word may run on over chunks: the move is made over the line's text
    // from the caret, as far as decides it. At the line's own end or start
    // Qt's move is the right one.
    QTextCursor c = textCursor();
    const QTextBlock at = c.block();
    const int offset = c.position() - at.position();
    const auto more = [forward](const QTextBlock& b) {
        return forward ? followsSoftBreak(b.next()) : followsSoftBreak(b);
    };
    if ((forward ? offset == at.length() - 1 : offset == 0) && !more(at))
        return false;
    if (!more(at) && !(forward ? followsSoftBreak(at) : followsSoftBreak(at.next())))
        return false;
    std::vector<QTextBlock> blocks{at};
    QString text = forward ? at.text().mid(offset) : at.text().left(offset);
    int found = 0;
    for (;;) {
        QTextLayout layout(text);
        found = forward ? layout.nextCursorPosition(0, QTextLayout::SkipWords)
                        : layout.previousCursorPosition(static_cast<int>(text.size()),
                                                        QTextLayout::SkipWords);
        const bool decided = forward ? found < text.size() : found > 0;
        if (decided || !more(blocks.back()))
            break;
        const QTextBlock b = forward ? blocks.back().next() : blocks.back().previous();
        blocks.push_back(b);
        text = forward ? text + b.text() : b.text() + text;
    }
    // Back to a widget position, over the pieces of the blocks in text order.
    std::vector<std::pair<int, int>> pieces;
    for (const QTextBlock& b : blocks) {
        const bool caretBlock = b == at;
        pieces.emplace_back(forward && caretBlock ? c.position() : b.position(),
                            !forward && caretBlock ? c.position() : blockEnd(b));
    }
    if (!forward)
        std::reverse(pieces.begin(), pieces.end());
    int position = pieces.back().second;
    for (const auto& [start, end] : pieces) {
        if (found <= end - start) {
            position = start + found;
            break;
        }
        found -= end - start;
    }
    c.setPosition(position, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(c);
    ensureCursorVisible();
    return true;
}

QMimeData* PaneEdit::createMimeDataFromSelection() const {
    const QTextCursor c = textCursor();
    auto* data = new QMimeData;
    data->setText(
        documentText(document(), c.selectionStart(), c.selectionEnd(), QStringLiteral("\n")));
    return data;
}

void PaneEdit::dropEvent(QDropEvent* event) {
    const QTextCursor c = textCursor();
    const QTextBlock start = document()->findBlock(c.selectionStart());
    dropFrom_ = c.hasSelection() && c.selectionStart() == start.position() ? start.position() : -1;
    dropFromKind_ = breakBefore(start);
    QPlainTextEdit::dropEvent(event);
    dropFrom_ = -1;
}

void PaneEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText())
        return;
    // A pasted or dropped long line comes in chunks, in one undo step.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    if (dropFrom_ >= 0) {
        // A moved selection is gone already, removed by Qt, which may have
        // given the block where it started the kind of a later break.
        QTextCursor from(document());
        from.setPosition(std::min(dropFrom_, document()->characterCount() - 1));
        if (from.atBlockStart() && from.block() != document()->begin())
            markBreakBefore(from, dropFromKind_);
    }
    insertPaneText(c, source->text());
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

} // namespace korvel

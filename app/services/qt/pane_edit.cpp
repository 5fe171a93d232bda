#include "services/qt/pane_edit.h"

#include "services/qt/pane_text.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace korvel {

namespace {

int blockEnd(const QTextBlock& b) {
    return b.position() + b.length() - 1;
}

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

} // namespace

PaneEdit::PaneEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void PaneEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && editAtSoftBreak(event)) {
        event->accept();
        ensureCursorVisible();
        return;
    }
    stepOverSoftBreak(event);
    QPlainTextEdit::keyPressEvent(event);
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
        if (!backspace && !event->matches(QKeySequence::Delete))
            return false;
        // A selection of a whole chunk would leave an empty row standing for nothing.
        c.beginEditBlock();
        c.removeSelectedText();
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
    // moves by a character (or word) of the text.
    const bool forward = event->matches(QKeySequence::MoveToNextChar) ||
                         event->matches(QKeySequence::MoveToNextWord);
    const bool forwardSelect = event->matches(QKeySequence::SelectNextChar) ||
                               event->matches(QKeySequence::SelectNextWord);
    const bool back = event->matches(QKeySequence::MoveToPreviousChar) ||
                      event->matches(QKeySequence::MoveToPreviousWord);
    const bool backSelect = event->matches(QKeySequence::SelectPreviousChar) ||
                            event->matches(QKeySequence::SelectPreviousWord);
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

QMimeData* PaneEdit::createMimeDataFromSelection() const {
    const QTextCursor c = textCursor();
    auto* data = new QMimeData;
    data->setText(
        documentText(document(), c.selectionStart(), c.selectionEnd(), QStringLiteral("\n")));
    return data;
}

void PaneEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || !source->hasText())
        return;
    // A pasted or dropped long line comes in chunks, in one undo step.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    insertPaneText(c, source->text());
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

} // namespace korvel

// The panes' texts as the rest of the program speaks them: lines joined by
// CR LF, positions counted in that text. A lone CR or LF that the program puts
// in (an opened document's) stays one: the pane gives its text back as it
// came; typed and pasted breaks are CR LF.
//
// The widget keeps one separator character per line break. A line longer than
// LongestPaneBlock is held as several blocks of about PaneChunk characters
// joined by soft breaks: Qt lays out a whole block at every change of it, which
// takes seconds for a line of megabytes. A soft break is no part of the text:
// these helpers drop it both ways, and only the other (hard) breaks are CR LF.
// The block after a soft break carries a block-format mark; Qt keeps a block's
// format through undo and redo, and a merged block takes the first one's (the
// second's where either is empty: the helpers set the mark again there). Splitting a block copies
// its format to the new one, so every insertion goes through insertPaneText.
// A hard break read as a lone CR or LF carries a mark of its kind the same way.
#pragma once

#include <QString>
#include <QTextBlock>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;

namespace korvel {

inline constexpr int PaneChunk = 4096;

// The break before a block: one of the text, as it was read, or a soft one.
enum class BreakKind { CrLf, Cr, Lf, Soft };
// How an insertion takes the line breaks of its text: as a typed or pasted
// break (CR LF), or kept as they are.
enum class LineBreaks { Typed, Kept };
inline constexpr int LongestPaneBlock = 2 * PaneChunk;

QString paneText(const QPlainTextEdit* pane);
// CR LF, a lone CR, a lone LF and U+2028 each become one line break, kept as
// it came (U+2028 as CR LF). Starts the undo history afresh and puts the caret
// at the start.
void setPaneText(QPlainTextEdit* pane, const QString& text);
// Adds the text at the end of the pane through the document's cursor: one
// change of the pane and one undo step, costing the added text only. The
// caret goes to the end, so the added text is in view.
void appendPaneText(QPlainTextEdit* pane, const QString& text);
// Replaces the text from `position` (CR LF terms) to the end by `text`: one
// change and one undo step, costing the replaced and the added text only. The
// caret goes to the end of the new text, in view.
void replacePaneTextFrom(QPlainTextEdit* pane, int position, const QString& text);

// Start and length of the selection, and the selected text, in CR LF terms.
int paneSelectionStart(const QPlainTextEdit* pane);
int paneSelectionLength(const QPlainTextEdit* pane);
QString paneSelectedText(const QPlainTextEdit* pane);

// Puts the caret at a position counted in CR LF terms.
void setPaneCaret(QPlainTextEdit* pane, int position);

// Removes every line break from the pane, keeping the caret where it was and
// the long line in chunks. Returns whether anything was removed.
bool removePaneLineBreaks(QPlainTextEdit* pane);

// Whether the pane's text holds a line break, answered without building it.
bool paneHasLineBreak(const QPlainTextEdit* pane);

// ---- for the pane widget ----

// Keeps the kinds of the breaks of a pane's document through removals that
// do not come through these helpers (the widget's cut() slot, its context
// menu's Delete): where a removal starts a block, Qt gives the block the
// format of the one after the removed text, which can make a hard break soft.
// The mark is set back in the same undo step.
void keepBreakKinds(QTextDocument* doc);
// A block's end: the position of its separator (or of the document's end).
inline int blockEnd(const QTextBlock& b) {
    return b.position() + b.length() - 1;
}
// Whether the break before this block is a soft one.
bool followsSoftBreak(const QTextBlock& block);
// The kind of the break before this block (CR LF for the first).
BreakKind breakBefore(const QTextBlock& block);
// Inserts text at the cursor in place of its selection (line breaks of any
// kind become hard ones) and chunks the lines it made long. Opens no edit
// block of its own: the caller's makes it one step.
void insertPaneText(QTextCursor& cursor, const QString& text,
                    LineBreaks breaks = LineBreaks::Typed);
// The document's range [from, to) without its soft breaks, each hard one
// written as `lineBreak`, or as it was read when that is empty.
QString documentText(const QTextDocument* doc, int from, int to,
                     const QString& lineBreak = QString());
// Marks the kind of the break before the cursor's block.
void markBreakBefore(QTextCursor& cursor, BreakKind kind);
// Removes the cursor's selection, keeping the kind of the break before it.
void removePaneSelection(QTextCursor& cursor);
// After a character of a chunk has gone: an emptied chunk goes with its soft
// break, so no empty row stands for nothing.
void dropEmptyChunk(QTextCursor& cursor, const QTextBlock& block);

} // namespace korvel

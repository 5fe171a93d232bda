// The panes' texts as the rest of the program speaks them: lines joined by
// CR LF, positions counted in that text. The text widget itself keeps one
// separator character per line break; these helpers translate both ways, each
// in one pass over the text.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace korvel {

QString paneText(const QPlainTextEdit* pane);
// CR LF, a lone CR and a lone LF each become one line break of the widget.
void setPaneText(QPlainTextEdit* pane, const QString& text);
// Adds the text at the end of the pane through the document's cursor: one
// change of the pane and one undo step, costing the added text only. The
// caret goes to the end, so the added text is in view.
void appendPaneText(QPlainTextEdit* pane, const QString& text);

// Start and length of the selection, and the selected text, in CR LF terms.
int paneSelectionStart(const QPlainTextEdit* pane);
int paneSelectionLength(const QPlainTextEdit* pane);
QString paneSelectedText(const QPlainTextEdit* pane);

// Puts the caret at a position counted in CR LF terms.
void setPaneCaret(QPlainTextEdit* pane, int position);

// Removes every line break from the pane, keeping the caret where it was.
// Returns whether anything was removed.
bool removePaneLineBreaks(QPlainTextEdit* pane);

// Lines longer than this are wrapped at any character rather than at word
// ends: Qt's word wrap looks for the end of the word on every row it lays out,
// which takes minutes for a pasted expression of a megabyte with no blanks.
inline constexpr int LongPaneLine = 8192;

// Keeps the pane on word wrap while its lines are short and on wrapping
// anywhere while one line is longer than LongPaneLine, decided before the
// widget lays out the changed text. While any pane holds such a line the text
// caret does not blink: Qt measures the caret's whole line at every blink,
// which keeps a core busy for a line of megabytes.
void wrapLongLinesAnywhere(QPlainTextEdit* pane);

// Whether the caret blinks now (false while a pane holds a long line).
bool paneCaretBlinks();

} // namespace korvel

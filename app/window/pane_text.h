// The panes' texts as the rest of the program speaks them: lines joined by
// CR LF, positions counted in that text. The text widget itself keeps one
// separator character per line break; these helpers translate both ways.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace korvel {

QString paneText(const QPlainTextEdit* pane);
// CR LF, a lone CR and a lone LF each become one line break of the widget.
void setPaneText(QPlainTextEdit* pane, const QString& text);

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
// widget lays out the changed text.
void wrapLongLinesAnywhere(QPlainTextEdit* pane);

} // namespace korvel

// The close handler's question whether the results pane needs saving. There is
// no modified flag: the pane is compared with the document file as it is now.
#pragma once

#include <QString>
#include <optional>

namespace korvel {

// Leading and trailing blanks (U+0020 only) removed.
QString trimBlanks(const QString& text);

// The document file's lines joined with nothing between them; a line ends at CR
// or CR LF, which are dropped. Windows-1251, or UTF-8 behind a byte-order mark.
// std::nullopt when the file cannot be read.
std::optional<QString> joinedDocumentLines(const QString& path);

// True when the pane, blanks trimmed, holds something and the document is
// untitled, the file could not be read, or the pane differs from the joined
// file text (both blanks trimmed). A pane of two or more lines never equals the
// joined text, which has no line breaks.
bool resultsUnsaved(const QString& resultsText, bool untitled,
                    const std::optional<QString>& joinedFileText);

} // namespace korvel

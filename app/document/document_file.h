// Document files: the results pane's text on disk, and the tests the commands
// and the close handler make on a document path. No widgets here.
//
// A document is Windows-1251 text with CR LF line ends and one final CR LF, no
// byte-order mark. A text that Windows-1251 cannot hold is written as UTF-8
// behind a byte-order mark instead of losing characters; reading honours it.
#pragma once

#include "services/os_failure.h"
#include "text/space_trim.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace korvel {

class FileReplacement;

// The caption's prefix; the window caption is this followed by the document path.
inline const QString DocumentCaptionPrefix = QStringLiteral("Калькулятор - ");
inline constexpr int DocumentPathFieldLength = 256;

// True when the path field, blanks removed, is "без названия".
bool isUntitled(const QString& documentPath);
// The path as the Settings record holds it: padded with blanks to 256 characters.
// A longer path is kept whole, so saving never goes to a cut-off name; the record
// file cuts it when it is written.
QString documentPathField(const QString& path);
// "Калькулятор - " followed by the path field without its padding: the blanks fill
// the stored field, and a title bar or a screen reader would show them.
QString documentCaption(const QString& pathField);

// The file's bytes for a results pane: its text as it is (lines joined by CR LF,
// and any lone CR or LF it holds), then one CR LF.
QByteArray encodeDocument(const QString& resultsText);
// What "Открыть" shows for a file's bytes: the text up to the first zero byte,
// leading blanks removed, trailing ones kept.
QString decodeDocument(const QByteArray& bytes);

// "Открыть": reads the file, first creating it empty when it does not exist.
// Throws Failure (76 path not found, 70 permission denied, 75 access error).
QString openDocumentFile(const QString& path);

// Writes the whole file for a results pane, atomically: until the new content is
// complete on disk the previous file stays as it was. Throws Failure.
void writeDocumentFile(const QString& path, const QString& resultsText);

// How "Сохранить как" tries a chosen name before writing: true when the file exists
// and can be read, false when it does not exist; any other failure (a missing
// folder, a folder in the name's place, an unreadable file) throws.
bool documentFileExists(const QString& path);

// The close handler's reading of the document: the file's lines (ended by CR or
// CR LF, which are dropped) joined with nothing between them. Throws Failure.
QString readDocumentText(const QString& path);

// The close handler's unsaved test: the results pane holds more than blanks, and
// either the document is untitled or the pane (blanks trimmed) differs from the
// joined file text (blanks trimmed). A document file that cannot be read counts as
// unsaved, so closing offers to save rather than losing the pane.
bool resultsDifferFromFile(const QString& resultsText, const QString& documentPath);

// The same work on devices, for the wrappers above and for tests. Read failures and
// write failures are mapped from errno as for files. Throw Failure.
QString openDocument(QIODevice& file);
void writeDocument(FileReplacement& out, const QString& resultsText);
QString readDocumentText(QIODevice& file);

} // namespace korvel

#include "document/document_file.h"

#include "services/record_file.h"
#include "services/regular_file.h"
#include "services/replacing_file.h"
#include "services/stale_save_files.h"
#include "services/text_limit.h"
#include "settings/settings_record.h"
#include "text/ansi_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {

namespace {

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString Crlf = QStringLiteral("\r\n");

bool parentFolderExists(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

// Text from a document's bytes: UTF-8 behind the mark, Windows-1251 otherwise.
QString decodeBytes(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Mark))
        return QString::fromUtf8(bytes.constData() + Utf8Mark.size(),
                                 bytes.size() - Utf8Mark.size());
    return fromAnsi(bytes);
}

// A document the pane could hold: the program's longest text.
constexpr qint64 MaxDocumentBytes = MaxTextLength;

// Reads at most the cap: a file may grow while it is read.
QByteArray readAllOf(QIODevice& file, const QString& path = QString()) {
    errno = 0;
    QByteArray bytes;
    try {
        char chunk[65536];
        for (;;) {
            const qint64 got = file.read(chunk, sizeof chunk);
            if (got < 0)
                throw documentFileFailure(path, errno == 0 ? EIO : errno);
            if (got == 0)
                return bytes;
            if (bytes.size() + got > MaxDocumentBytes)
                throw Failure(FailureKind::OutOfMemory);
            bytes.append(chunk, got);
        }
    } catch (const std::bad_alloc&) {
        throw Failure(FailureKind::OutOfMemory);
    }
}

// Only regular files are read: a FIFO would block the window for good and a
// device such as /dev/zero never ends. The file is opened without blocking and
// tested on its open descriptor, so nothing can be swapped in between.
QByteArray readAllOf(const QString& path) {
    const OpenedFile opened = openRegularFile(path, O_RDONLY);
    if (opened.fd < 0) {
        throw documentFileFailure(path, opened.error, opened.notRegular);
    }
    const int fd = opened.fd;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        throw Failure(FailureKind::PathFileAccess);
    }
    if (info.st_size > MaxDocumentBytes) {
        ::close(fd);
        throw Failure(FailureKind::OutOfMemory);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Failure(FailureKind::PathFileAccess);
    }
    return readAllOf(file, path);
}

// `path` only names the file in a failure.
void writeDocument(FileReplacement& out, const QString& resultsText, const QString& path) {
    const QByteArray bytes = encodeDocument(resultsText);
    errno = 0;
    // A short write counts as a failure too. The error number is kept before cancel(), whose own
    // system calls could change errno, and the replacement is cancelled before the exception
    // leaves.
    if (out.device().write(bytes) != bytes.size()) {
        const int error = errno;
        out.cancel();
        throw documentFileFailure(path, error == 0 ? EIO : error);
    }
    errno = 0;
    if (!out.commit())
        throw documentFileFailure(path, errno == 0 ? EIO : errno);
}

// Text joined from lines ended by CR or CR LF.
QString joinLines(const QString& text) {
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR is dropped together with an LF right behind it, but a lone LF stays: "a\r\nb\nc"
        // becomes "ab\nc".
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        joined += c;
    }
    return joined;
}

} // namespace

bool isUntitled(const QString& documentPath) {
    return trimSpaces(documentPath) == UntitledDocument;
}

QString documentPathField(const QString& path) {
    return path.leftJustified(DocumentPathFieldLength, QLatin1Char(' '));
}

QString documentCaption(const QString& pathField) {
    return DocumentCaptionPrefix + trimTrailingSpaces(pathField);
}

QByteArray encodeDocument(const QString& resultsText) {
    // Byte for byte as the pane holds it: a lone CR or LF an opened file had stays.
    const QString text = resultsText + Crlf;
    if (ansiCanEncode(text))
        return toAnsi(text);
    return Utf8Mark + text.toUtf8();
}

QString decodeDocument(const QByteArray& bytes) {
    // The pane keeps text only up to the first zero character.
    const qsizetype zero = bytes.indexOf('\0');
    // Cutting before decoding suits both encodings, because a zero byte stands for nothing but the
    // zero character in either. The bytes "  5\r\n", a zero and "x" give "5\r\n".
    const QString text = decodeBytes(zero < 0 ? bytes : bytes.left(zero));
    qsizetype begin = 0;
    // Only spaces are skipped; a leading tab or line end stays.
    while (begin < text.size() && text.at(begin) == QLatin1Char(' '))
        ++begin;
    return text.mid(begin);
}

QString openDocumentFile(const QString& path) {
    removeStaleSaveFilesOf(path);
    if (!QFileInfo::exists(path)) {
        QFile create(path);
        errno = 0;
        if (!create.open(QIODevice::WriteOnly))
            throw documentFileFailure(path, errno);
    }
    try {
        return decodeDocument(readAllOf(path));
    } catch (const std::bad_alloc&) {
        throw Failure(FailureKind::OutOfMemory);
    }
}

QString openDocument(QIODevice& file) {
    return decodeDocument(readAllOf(file));
}

void writeDocumentFile(const QString& path, const QString& resultsText) {
    // The temporary of a save that a kill cut short lies beside the document.
    removeStaleSaveFilesOf(path);
    ReplacingFile out(path);
    if (!out.open()) {
        throw documentFileFailure(path, out.error(), out.notRegular());
    }
    writeDocument(out, resultsText, path);
}

void writeDocument(FileReplacement& out, const QString& resultsText) {
    writeDocument(out, resultsText, QString());
}

bool documentFileExists(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!parentFolderExists(path))
            throw Failure(FailureKind::PathNotFound);
        return false;
    }
    if (info.isDir() || !info.isFile())
        throw Failure(FailureKind::PathFileAccess); // a FIFO would block the open
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw documentFileFailure(path, errno);
    return true;
}

QString readDocumentText(const QString& path) {
    // Unlike decodeDocument, this neither stops at a zero byte nor strips blanks; the caller trims
    // the result.
    return joinLines(decodeBytes(readAllOf(path)));
}

QString readDocumentText(QIODevice& file) {
    return joinLines(decodeBytes(readAllOf(file)));
}

bool resultsDifferFromFile(const QString& resultsText, const QString& documentPath) {
    const QString pane = trimSpaces(resultsText);
    // An empty or blank pane has nothing to save, so this comes before the untitled test.
    if (pane.isEmpty())
        return false;
    if (isUntitled(documentPath))
        return true;
    // The joined file text never holds a CR, a pane of several lines always
    // does: it differs without reading the file (of any size).
    if (pane.contains(QLatin1Char('\r')))
        return true;
    try {
        // The path field is padded with blanks, which must go before the name is looked up. A pane
        // "5 " and a file "5\r\n" both come down to "5", so nothing counts as unsaved.
        return pane != trimSpaces(readDocumentText(trimTrailingSpaces(documentPath)));
    } catch (const Failure&) {
        return true;
    }
}

} // namespace korvel

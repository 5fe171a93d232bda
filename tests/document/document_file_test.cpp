// Document bytes, the close handler's reading and its unsaved test.
#include "document/document_file.h"
#include "fakes/fail_device.h"
#include "services/text_limit.h"
#include "settings/settings_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace korvel;
using korvel::testing::FailDevice;

namespace {

// Pins down how document text becomes bytes, how two readers turn bytes back into text, and how
// failures surface. decodeDocument keeps line ends, while readDocumentText joins the lines, and
// resultsDifferFromFile compares the pane with that joined text. Cases run on real files that
// write puts in a temporary folder, or on a FailDevice that breaks at a chosen point. Errors
// arrive as a thrown Failure carrying a number and a description. The QFile inside write closes on
// return, so the bytes are in the file before a reader opens it.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

} // namespace

// The closing CR LF is added without looking at how the text ends: text that ends in LF gains a
// second line break, and empty text still gives two bytes.
TEST(DocumentBytes, EncodeWritesTheTextAsItIsAndOneCrLf) {
    // A lone LF or CR an opened document had is saved as it was.
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {"", "\r\n"},
        {"2+2=4", "2+2=4\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\nb\n", "a\nb\n\r\n"},
        {"\n", "\n\r\n"},
        {"a\r\n\nb", "a\r\n\nb\r\n"},
        {"a\rb", "a\rb\r\n"},
        {"  x  ", "  x  \r\n"},
        {"Ответ № 1 — 5 €", "\xCE\xF2\xE2\xE5\xF2 \xB9 1 \x97 5 \x88\r\n"},
    };
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text.toStdString());
        // In the last row each character takes one Windows-1251 byte, so 15 characters and the CR
        // LF make 17 bytes.
        EXPECT_EQ(encodeDocument(text), bytes);
    }
}

// The encoding is chosen for the whole text: the root sign, the almost-equal sign and pi have no
// Windows-1251 code, so the digits and the comma go out as UTF-8 too.
TEST(DocumentBytes, TextOutsideWindows1251IsWrittenAsUtf8BehindTheMark) {
    const QString text = QStringLiteral("√2 ≈ 1,41\nπ");
    EXPECT_EQ(encodeDocument(text), QByteArray("\xEF\xBB\xBF") + "√2 ≈ 1,41\nπ\r\n");
    // Reading it back gives the text again, with its line ends as written.
    EXPECT_EQ(decodeDocument(encodeDocument(text)), QStringLiteral("√2 ≈ 1,41\nπ\r\n"));
}

// The mark is taken off before blanks are dropped, as the row with blanks behind it shows. Rows
// with a zero byte pass their length, because a QByteArray built from a plain literal would stop
// at that zero.
TEST(DocumentBytes, DecodeKeepsTheTextUpToTheFirstZeroWithoutLeadingBlanks) {
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"", ""},
        {"   ", ""},
        {"  a  \r\n", "a  \r\n"},
        {"\tx", "\tx"}, // only blanks are dropped
        {QByteArray("ab\0cd", 5), "ab"},
        {QByteArray("  \0cd", 5), ""},
        {"\xCA\xEE\xF0\xED\xE8", "Корни"},
        {"\xEF\xBB\xBF  \xD0\x9A", "К"},
        {"\xEF\xBB", "\u043F\u00BB"}, // a cut mark is plain Windows-1251
    };
    for (const auto& [bytes, text] : cases) {
        // The trace shows hex because the bytes may hold zeros or text that is not valid UTF-8.
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(decodeDocument(bytes), text);
    }
}

// A CR ends a line and takes a directly following LF with it, but an LF on its own is ordinary
// text. So CR LF between a and b disappears, while a lone LF between them stays in the result.
TEST(CloseHandlerReading, LinesEndAtCrOrCrLfAndAreJoinedWithNothingBetween) {
    QTemporaryDir dir;
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"", ""},
        {"abc\r\n", "abc"},
        {"a\r\nb\r\n", "ab"},
        {"a\rb\r", "ab"},
        {"a\nb", "a\nb"},
        {"\r\n\r\n", ""},
        {"\xD1\xF3\xEC\xEC\xE0\r\n", "Сумма"},
        {"\xEF\xBB\xBF\xE2\x88\x91\r\n", "∑"},
    };
    for (const auto& [bytes, joined] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        // Each row reuses d.txt; opening it for writing truncates it, so nothing of the previous
        // row remains.
        EXPECT_EQ(readDocumentText(write(dir, QStringLiteral("d.txt"), bytes)), joined);
    }
    // A try block stands here instead of EXPECT_THROW because the number inside the Failure has to
    // be checked.
    try {
        readDocumentText(QDir(dir.path()).filePath(QStringLiteral("missing.txt")));
        ADD_FAILURE() << "a missing file must throw";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 53);
    }
    EXPECT_THROW(readDocumentText(dir.path()), Failure); // a folder
}

// The file side has lost its line breaks, the pane side has not. A pane holding a, CR LF, b is
// therefore compared with "ab" and counts as unsaved even right after saving, while a pane holding
// "ab" matches the two-line file. A blank pane is not unsaved, whatever its file holds.
TEST(CloseHandlerUnsavedTest, ComparesThePaneWithTheJoinedFileText) {
    QTemporaryDir dir;
    const QString oneLine = write(dir, QStringLiteral("one.txt"), "x=5\r\n");
    const QString twoLines = write(dir, QStringLiteral("two.txt"), "a\r\nb\r\n");
    const QString leadingBlank = write(dir, QStringLiteral("blank.txt"), " x=5");
    const QString noLineEnd = write(dir, QStringLiteral("bare.txt"), "x=5");
    const QString padded = documentPathField(oneLine);
    const QString untitled = documentPathField(UntitledDocument);
    // Nothing creates this file, so reading it fails, and the test must answer "unsaved" rather
    // than throw.
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("gone.txt"));

    struct Case {
        const char* name;
        QString pane;
        QString path;
        bool unsaved;
    };
    const std::vector<Case> cases = {
        {"blank pane, untitled", "   ", untitled, false},
        {"empty pane, titled", "", padded, false},
        {"untitled", "x=5", untitled, true},
        {"untitled without padding", "x=5", UntitledDocument, true},
        {"one line equal", "x=5", padded, false},
        {"equal but for blanks", "  x=5 ", padded, false},
        {"blanks in both the file and the pane", "  x=5 ", documentPathField(leadingBlank), false},
        {"one line differs", "x=6", padded, true},
        {"a pane ending in a line break has two lines", "x=5\r\n", documentPathField(noLineEnd),
         true},
        {"two lines always differ", "a\r\nb", documentPathField(twoLines), true},
        {"joined text equal", "ab", documentPathField(twoLines), false},
        {"file gone", "x=5", documentPathField(missing), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resultsDifferFromFile(c.pane, c.path), c.unsaved);
    }
}

// The field is a minimum width, not a limit: "/a.txt" grows from 6 to 256 characters, and a longer
// path comes back unchanged. The untitled check ignores blanks around the name, but a leading
// slash makes it a real path.
TEST(DocumentPathField, PadsToTheFieldAndKeepsLongPathsWhole) {
    EXPECT_EQ(documentPathField(QStringLiteral("/a.txt")).size(), 256);
    EXPECT_TRUE(isUntitled(documentPathField(UntitledDocument)));
    EXPECT_TRUE(isUntitled(QStringLiteral("  без названия ")));
    EXPECT_FALSE(isUntitled(QStringLiteral("/без названия.txt")));
    // One slash and 300 letters give 301 characters, 45 more than the padded width.
    const QString longPath = QStringLiteral("/") + QString(300, QLatin1Char('d'));
    EXPECT_EQ(documentPathField(longPath), longPath);
    EXPECT_EQ(documentCaption(QStringLiteral("/a.txt")), QStringLiteral("Калькулятор - /a.txt"));
    // The caption ends at the field's last non-blank; leading blanks are the path's own.
    EXPECT_EQ(documentCaption(documentPathField(QStringLiteral(" /my doc.txt"))),
              QStringLiteral("Калькулятор -  /my doc.txt"));
}

// A write that fails leaves the previous document as it was: the replacement is
// cancelled, never committed.
TEST(DocumentDevice, FailedWriteLeavesThePreviousDocumentIntact) {
    const QByteArray old = "the previous version\r\nsecond line\r\n";
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so each row can carry
        // its own way of breaking the device.
        void (*arrange)(FailDevice&);
        int number;
        QString description;
    } cases[] = {
        {"nothing written", [](FailDevice& d) { d.failWritesAfter(0); }, 61,
         QStringLiteral("Disk full")},
        {"cut short", [](FailDevice& d) { d.failWritesAfter(100, true); }, 61,
         QStringLiteral("Disk full")},
        {"no permission", [](FailDevice& d) { d.failWritesAfter(0, false, EACCES); }, 70,
         QStringLiteral("Permission denied")},
        {"commit fails", [](FailDevice& d) { d.failCommit(); }, 75,
         QStringLiteral("Path/File access error")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh device for each row keeps one row's failure from carrying over to the next.
        FailDevice file(old);
        c.arrange(file);
        try {
            // 5000 characters and the CR LF make 5002 bytes, so a limit of 100 stops the write
            // partway.
            writeDocument(file, QString(5000, QLatin1Char('x')));
            ADD_FAILURE() << "reported success";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, c.number);
            EXPECT_EQ(f.description, c.description);
        }
        EXPECT_EQ(file.fileContents(), old);
        // The count must stay at zero even in the row where the commit itself is what fails.
        EXPECT_EQ(file.commits, 0);
    }
    // The same kind of device with no failure set does take the new bytes, which shows that the
    // old contents above survived because of the failures.
    FailDevice file(old);
    writeDocument(file, QStringLiteral("new"));
    EXPECT_EQ(file.fileContents(), QByteArray("new\r\n"));
}

// With 0 the first read fails; with 150 of 300 bytes the failure comes after some data, and the
// part already read must not be returned as a document.
TEST(DocumentDevice, ReadThatFailsIsAnAccessError) {
    for (const qint64 after : {0, 150}) {
        FailDevice file(QByteArray(300, 'a'));
        file.failReadsAfter(after);
        for (int reader = 0; reader < 2; ++reader) {
            // The reader before this one may have moved the position, so each starts again from
            // the beginning.
            file.seek(0);
            try {
                if (reader == 0)
                    openDocument(file);
                else
                    readDocumentText(file);
                ADD_FAILURE() << "read " << after << " reader " << reader;
            } catch (const Failure& f) {
                EXPECT_EQ(f.number, 75);
                EXPECT_EQ(f.description, QStringLiteral("Path/File access error"));
            }
        }
    }
    // The two readers treat the same bytes in opposite ways: openDocument drops leading blanks and
    // keeps line ends, readDocumentText keeps the blanks and drops the line ends.
    FailDevice file(QByteArray("  a\r\nb\r\n"));
    EXPECT_EQ(openDocument(file), QStringLiteral("a\r\nb\r\n"));
    file.seek(0);
    EXPECT_EQ(readDocumentText(file), QStringLiteral("  ab"));
}

// Files that are not documents: a FIFO would block "Открыть" for good, a device never
// ends, and a file past what the pane can hold would end the program.
TEST(DocumentOpening, OnlyRegularFilesWithinTheCapAreRead) {
    QTemporaryDir dir;
    const QString fifo = QDir(dir.path()).filePath(QStringLiteral("pipe.txt"));
    // Mode 0600 lets the owner read and write the pipe, so its refusal comes from the kind of
    // file, not from permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = QDir(dir.path()).filePath(QStringLiteral("huge.txt"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte past MaxTextLength is the smallest size that must be refused.
        ASSERT_TRUE(f.resize(MaxTextLength + 1)); // sparse: takes no disk space
    }
    const struct {
        QString path;
        int number;
        const char* description;
    } cases[] = {
        {fifo, 75, "Path/File access error"},
        {QStringLiteral("/dev/zero"), 75, "Path/File access error"},
        {huge, 7, "Out of memory"},
    };
    for (const auto& c : cases) {
        // The unary plus turns each lambda into a function pointer; without it the two would have
        // different types and could not share this list.
        for (auto read : {+[](const QString& p) { return openDocumentFile(p); },
                          +[](const QString& p) { return readDocumentText(p); }}) {
            try {
                read(c.path);
                ADD_FAILURE() << c.path.toStdString() << " was read";
            } catch (const Failure& f) {
                EXPECT_EQ(f.number, c.number) << c.path.toStdString();
                EXPECT_EQ(f.description, QString::fromUtf8(c.description));
            }
        }
    }
    // The existence check throws for a pipe too, instead of answering yes or no.
    EXPECT_THROW(documentFileExists(fifo), Failure);
    // The unsaved test counts an unreadable document as unsaved instead of blocking.
    EXPECT_TRUE(resultsDifferFromFile(QStringLiteral("1+1=2,0"), fifo));
}

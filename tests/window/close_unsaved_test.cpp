// The close handler's unsaved test: the results pane against the document file.
#include "document/document_file.h"
#include "services/failure.h"
#include "settings/settings_record.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

class DocumentLines : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("doc.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The 256-character path field as the record holds it.
    static QString field(const QString& path) { return path.leftJustified(256); }
    QTemporaryDir dir;
};

TEST_F(DocumentLines, LinesEndAtCrOrCrLfAndJoinWithNothingBetween) {
    EXPECT_EQ(readDocumentText(write("2+3=5,0\r\n")), QStringLiteral("2+3=5,0"));
    EXPECT_EQ(readDocumentText(write("one\r\ntwo\r\n")), QStringLiteral("onetwo"));
    EXPECT_EQ(readDocumentText(write("one\rtwo")), QStringLiteral("onetwo"));
    // A lone line feed does not end a line: it stays in the text.
    EXPECT_EQ(readDocumentText(write("one\ntwo")), QStringLiteral("one\ntwo"));
    EXPECT_EQ(readDocumentText(write("")), QString());
}

TEST_F(DocumentLines, AnsiTextOrUtf8BehindAByteOrderMark) {
    EXPECT_EQ(readDocumentText(write("\xEF\xF0\xE8\xE2\xE5\xF2\r\n")), QStringLiteral("привет"));
    EXPECT_EQ(readDocumentText(write("\xEF\xBB\xBF\xE2\x88\x9A"
                                     "2\r\n")),
              QStringLiteral("√2"));
}

TEST_F(DocumentLines, AFileThatCannotBeReadFails) {
    EXPECT_THROW(readDocumentText(dir.filePath(QStringLiteral("gone.txt"))), Failure);
    EXPECT_THROW(readDocumentText(dir.path()), Failure); // a folder
}

TEST_F(DocumentLines, ThePaneIsComparedWithTheJoinedFileText) {
    const QString saved = field(write("2+3=5,0\r\n"));
    const QString untitled = field(UntitledDocument);
    const QString gone = field(dir.filePath(QStringLiteral("gone.txt")));
    // Blank panes never need saving.
    EXPECT_FALSE(resultsDifferFromFile(QString(), untitled));
    EXPECT_FALSE(resultsDifferFromFile(QStringLiteral("   "), saved));
    // Untitled, or a file that cannot be read: anything in the pane is unsaved.
    EXPECT_TRUE(resultsDifferFromFile(QStringLiteral("x"), untitled));
    EXPECT_TRUE(resultsDifferFromFile(QStringLiteral("2+3=5,0"), gone));
    // One line equal to the file, blanks aside: saved.
    EXPECT_FALSE(resultsDifferFromFile(QStringLiteral("2+3=5,0"), saved));
    EXPECT_FALSE(resultsDifferFromFile(QStringLiteral("  2+3=5,0 "), field(write(" 2+3=5,0"))));
    EXPECT_TRUE(resultsDifferFromFile(QStringLiteral("2+3=5,1"), field(write("2+3=5,0\r\n"))));
    // Two lines never equal the joined text.
    EXPECT_TRUE(resultsDifferFromFile(QStringLiteral("a\r\nb"), field(write("ab"))));
    EXPECT_TRUE(resultsDifferFromFile(QStringLiteral("2+3=5,0\r\n"), field(write("2+3=5,0"))));
}

} // namespace
} // namespace korvel

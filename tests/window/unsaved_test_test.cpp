#include "window/unsaved_test.h"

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
    QTemporaryDir dir;
};

TEST_F(DocumentLines, LinesEndAtCrOrCrLfAndJoinWithNothingBetween) {
    EXPECT_EQ(joinedDocumentLines(write("2+3=5,0\r\n")), QStringLiteral("2+3=5,0"));
    EXPECT_EQ(joinedDocumentLines(write("one\r\ntwo\r\n")), QStringLiteral("onetwo"));
    EXPECT_EQ(joinedDocumentLines(write("one\rtwo")), QStringLiteral("onetwo"));
    // A lone line feed does not end a line: it stays in the text.
    EXPECT_EQ(joinedDocumentLines(write("one\ntwo")), QStringLiteral("one\ntwo"));
    EXPECT_EQ(joinedDocumentLines(write("")), QString());
}

TEST_F(DocumentLines, AnsiTextOrUtf8BehindAByteOrderMark) {
    EXPECT_EQ(joinedDocumentLines(write("\xEF\xF0\xE8\xE2\xE5\xF2\r\n")), QStringLiteral("привет"));
    EXPECT_EQ(joinedDocumentLines(write("\xEF\xBB\xBF\xE2\x88\x9A"
                                        "2\r\n")),
              QStringLiteral("√2"));
}

TEST_F(DocumentLines, AFileThatCannotBeReadGivesNothing) {
    EXPECT_EQ(joinedDocumentLines(dir.filePath(QStringLiteral("gone.txt"))), std::nullopt);
    EXPECT_EQ(joinedDocumentLines(dir.path()), std::nullopt); // a folder
}

TEST(ResultsUnsaved, ComparesThePaneWithTheJoinedFileText) {
    const std::optional<QString> saved = QStringLiteral("2+3=5,0");
    // Blank panes never need saving.
    EXPECT_FALSE(resultsUnsaved(QString(), true, std::nullopt));
    EXPECT_FALSE(resultsUnsaved(QStringLiteral("   "), false, saved));
    // Untitled, or a file that cannot be read: anything in the pane is unsaved.
    EXPECT_TRUE(resultsUnsaved(QStringLiteral("x"), true, std::nullopt));
    EXPECT_TRUE(resultsUnsaved(QStringLiteral("2+3=5,0"), false, std::nullopt));
    // One line equal to the file, blanks aside: saved.
    EXPECT_FALSE(resultsUnsaved(QStringLiteral("2+3=5,0"), false, saved));
    EXPECT_FALSE(resultsUnsaved(QStringLiteral("  2+3=5,0 "), false, QStringLiteral(" 2+3=5,0")));
    EXPECT_TRUE(resultsUnsaved(QStringLiteral("2+3=5,1"), false, saved));
    // Two lines never equal the joined text.
    EXPECT_TRUE(resultsUnsaved(QStringLiteral("a\r\nb"), false, QStringLiteral("ab")));
    EXPECT_TRUE(resultsUnsaved(QStringLiteral("2+3=5,0\r\n"), false, saved));
}

} // namespace
} // namespace korvel

// Saves go through a temporary of the program's own name; leftovers of saves cut
// short are removed, and nothing the user named is.
#include "core_files.h"
#include "document/document_file.h"
#include "qstring_print.h"
#include "services/replacing_file.h"
#include "services/stale_save_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvel {
namespace {

using testing::fileBytes;
using testing::writeBytes;

// A failed ASSERT here returns only from this helper; the calling test goes on with a file that is
// absent or wrongly dated.
void makeFile(const QString& path, const QDateTime& modified) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush(); // before the time is set, or the close would write it anew
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// The temporaries start with a dot, so without QDir::Hidden a leftover would never show up.
// Sorting by name gives a fixed order to compare against.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(StaleSaveFiles, OnlyTheProgramsOwnOldTemporariesGo) {
    QTemporaryDir dir;
    // The cut-off handed to the removal. The files are dated a whole minute to either side, so
    // coarse file times cannot move one across it.
    const QDateTime start = QDateTime::currentDateTime();
    const QDateTime before = start.addSecs(-60);
    const QDateTime after = start.addSecs(60);
    // The rows that go have a dot, a file name, ".korvel-save-" and six letters or digits. The
    // near misses break one part each: "aB3x-z" holds a hyphen, "aB3xYz9" has seven characters,
    // and ".korvel-save-aB3xYz" has no file name before the mark. Newer1 fits in full and stays
    // for its date alone.
    const struct {
        const char* name;
        QDateTime modified;
        bool removed;
    } cases[] = {
        {".options.calc.korvel-save-Q1w2E3", before, true},
        {".constants.calc.korvel-save-aB3xYz", before, true},
        {".doc.txt.korvel-save-aB3xYz", before, true}, // a document kept in the folder
        // The user's own copies, whatever their suffix.
        {"options.calc.backup", before, false},
        {"constants.calc.mycopy", before, false},
        {"constants.calc.aB3xYz", before, false},
        {"constants.calc", before, false},
        {".options.calc.korvel-save-aB3x-z", before, false},
        {".options.calc.korvel-save-aB3xYz9", before, false},
        {".korvel-save-aB3xYz", before, false},
        {".options.calc.korvel-save-Newer1", after, false}, // a save running elsewhere
    };
    for (const auto& c : cases)
        makeFile(dir.filePath(QString::fromLatin1(c.name)), c.modified);
    // A folder or a link of the program's name stays, and so does what the link names.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".options.calc.korvel-save-Folder")));
    // Link01 fits the name pattern and the target is dated before the cut-off, so the link has to
    // be spared for being a link.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("constants.calc")),
                            dir.filePath(QStringLiteral(".constants.calc.korvel-save-Link01"))));
    // The count equals the rows marked true; change both together.
    EXPECT_EQ(removeStaleSaveFiles(dir.path(), start), 3);
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(QString::fromLatin1(c.name))), !c.removed) << c.name;
    EXPECT_TRUE(QDir(dir.path()).exists(QStringLiteral(".options.calc.korvel-save-Folder")));
    // isSymLink looks at the link itself, while QFile::exists would follow it to constants.calc.
    EXPECT_TRUE(
        QFileInfo(dir.filePath(QStringLiteral(".constants.calc.korvel-save-Link01"))).isSymLink());
}

TEST(StaleSaveFiles, SavingADocumentRemovesItsOwnLeftoverOnly) {
    QTemporaryDir dir;
    // Counted back from the process start, not from now, so the files predate this run however
    // long earlier tests took.
    const QDateTime before = processStartTime().addSecs(-60);
    const QString doc = dir.filePath(QStringLiteral("doc.txt"));
    // replacementName takes the bare file name; the folder is added around its result, which puts
    // the leftover beside the document.
    const QString mine = dir.filePath(replacementName(QStringLiteral("doc.txt"), "Ab12Cd"));
    const QString other = dir.filePath(replacementName(QStringLiteral("other.txt"), "Ab12Cd"));
    const QString users = dir.filePath(QStringLiteral("doc.txt.Ab12Cd"));
    for (const QString& p : {mine, other, users})
        makeFile(p, before);
    writeDocumentFile(doc, QStringLiteral("2+3=5,0"));
    // The text went in without a line end; the file holds it with CR LF added, and opening it
    // below returns those two characters as well.
    EXPECT_EQ(fileBytes(doc), QByteArray("2+3=5,0\r\n"));
    EXPECT_FALSE(QFile::exists(mine));
    EXPECT_TRUE(QFile::exists(other)); // another document's, left to its own save
    EXPECT_TRUE(QFile::exists(users));
    // Opening it does the same.
    makeFile(mine, before);
    EXPECT_EQ(openDocumentFile(doc), QStringLiteral("2+3=5,0\r\n"));
    EXPECT_FALSE(QFile::exists(mine));
}

TEST(StaleSaveFiles, ProcessStartTimeIsNotInTheFuture) {
    const QDateTime started = processStartTime();
    EXPECT_LE(started, QDateTime::currentDateTime());
    // The lower bound catches a start time that falls back to the epoch or is worked out in the
    // wrong unit.
    EXPECT_GT(started, QDateTime::currentDateTime().addDays(-1));
}

TEST(ReplacingFileTest, NamesAreThePrograms) {
    EXPECT_EQ(replacementName(QStringLiteral("options.calc"), QStringLiteral("Q1w2E3")),
              QStringLiteral(".options.calc.korvel-save-Q1w2E3"));
    // Uncut, the name would take 1 + 250 + 13 + 6 = 270 bytes, over the 255 that common Linux file
    // systems allow. The limit counts bytes, hence encodeName before size.
    const QString longName(250, QLatin1Char('d'));
    const QString cut = replacementName(longName, QStringLiteral("Q1w2E3"));
    EXPECT_LE(QFile::encodeName(cut).size(), 255);
    // The cut name no longer holds all 250 letters, yet it must still be matched to the full name,
    // or a long-named document would never find its own leftover.
    EXPECT_TRUE(isReplacementName(cut, longName));
    EXPECT_TRUE(isReplacementName(cut));
    EXPECT_FALSE(isReplacementName(cut, QStringLiteral("options.calc")));
    // In UTF-8 each of the five Cyrillic letters takes two bytes, so this name has 9 characters
    // but 14 bytes.
    const QString cyrillic = QStringLiteral("отчёт.txt");
    EXPECT_TRUE(isReplacementName(replacementName(cyrillic, QStringLiteral("abcdef")), cyrillic));
}

TEST(ReplacingFileTest, CommitReplacesCancelKeepsAndNothingIsLeftBehind) {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("options.calc"));
    writeBytes(p, "old");
    // 0640 differs from the 0644 a new file gets under the common umask 022, so finding it after
    // the commit shows that the mode was carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0640), 0);
    {
        ReplacingFile out(p);
        ASSERT_TRUE(out.open());
        out.device().write("new");
        EXPECT_EQ(fileBytes(p), QByteArray("old")); // not before the commit
        ASSERT_TRUE(out.commit());
    }
    EXPECT_EQ(fileBytes(p), QByteArray("new"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &info), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    {
        ReplacingFile out(p);
        ASSERT_TRUE(out.open());
        out.device().write("dropped");
        out.cancel();
    }
    {
        ReplacingFile out(p); // dropped when it goes without a commit
        ASSERT_TRUE(out.open());
        out.device().write("dropped");
    }
    EXPECT_EQ(fileBytes(p), QByteArray("new"));
    // This has to come before link.calc is made, which would be a second entry. Hidden files are
    // listed, so a temporary left by any of the three saves would fail it.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("options.calc")});

    // Through a link the file it names is replaced; the link stays.
    const QString link = dir.filePath(QStringLiteral("link.calc"));
    ASSERT_TRUE(QFile::link(p, link));
    ReplacingFile out(link);
    ASSERT_TRUE(out.open());
    out.device().write("linked");
    ASSERT_TRUE(out.commit());
    // A rename onto the link's own path would have turned it into a plain file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(p), QByteArray("linked"));
}

TEST(ReplacingFileTest, AKilledSaveLeavesOnlyWhatTheNextStartRemoves) {
    // A child writes a save and dies before its commit, as a kill would end it.
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("constants.calc"));
    writeBytes(p, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit. Returning from the test would destroy its copy of dir,
    // deleting the folder the parent still reads, and then run the remaining tests a second time.
    if (child == 0) {
        auto* out = new ReplacingFile(p); // never destroyed: no cancel runs
        if (out->open())
            out->device().write("half");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(fileBytes(p), QByteArray("old"));
    // A leftover is allowed here but not required; what matters is that its name is one the
    // removal recognises.
    for (const QString& name : entries(dir.path()))
        EXPECT_TRUE(name == QStringLiteral("constants.calc") || isReplacementName(name))
            << name.toStdString();
    // The leftover is only moments old, so the cut-off is set a second ahead to count it as stale.
    // constants.calc is older than that too and survives by its name.
    removeStaleSaveFiles(dir.path(), QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("constants.calc")});
}

} // namespace
} // namespace korvel

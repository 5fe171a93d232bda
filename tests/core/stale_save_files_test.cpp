// Leftovers of interrupted saves are removed at start, and nothing else is.
#include "services/stale_save_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(StaleSaveFiles, OnlyOldTemporaryFilesOfTheSavesGo) {
    QTemporaryDir dir;
    const QDateTime start = QDateTime::currentDateTime();
    const QDateTime before = start.addSecs(-60);
    const QDateTime after = start.addSecs(60);
    const struct {
        const char* name;
        QDateTime modified;
        bool removed;
    } cases[] = {
        {"constants.calc.aB3xYz", before, true},
        {"options.calc.Q1w2E3", before, true},
        {"constants.calc.aB3xYz9", before, false}, // not the save's name
        {"constants.calc.aB3x-z", before, false},
        {"constants.calc", before, false},
        {"options.calc", before, false},
        {"report.txt.aB3xYz", before, false},
        {"xconstants.calc.aB3xYz", before, false},
        {"constants.calc.Newer1", after, false}, // a save still running elsewhere
    };
    for (const auto& c : cases) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush(); // before the time is set, or the close would write it anew
        ASSERT_TRUE(f.setFileTime(c.modified, QFileDevice::FileModificationTime));
    }
    // A folder of the pattern's name stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("options.calc.Folder")));
    EXPECT_EQ(removeStaleSaveFiles(dir.path(), start), 2);
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(QDir(dir.path()).filePath(QString::fromLatin1(c.name))), !c.removed)
            << c.name;
    EXPECT_TRUE(QDir(dir.path()).exists(QStringLiteral("options.calc.Folder")));
}

TEST(StaleSaveFiles, ProcessStartTimeIsNotInTheFuture) {
    const QDateTime started = processStartTime();
    EXPECT_LE(started, QDateTime::currentDateTime());
    EXPECT_GT(started, QDateTime::currentDateTime().addDays(-1));
}

} // namespace
} // namespace korvel

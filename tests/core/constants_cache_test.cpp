// constants.calc read again only when it has changed, and every change seen.
#include "calc/constants_cache.h"
#include "calc/constants_file.h"
#include "core_files.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {
namespace {

using testing::constantRecord;
using testing::headerRecord;
using testing::writeBytes;

class ConstantsCacheTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(ConstantsFileName); }
    // File times lag the clock by up to a tick: a file changed this recently is
    // read again at every look, so the tests let it age first.
    static void age() { QThread::msleep(150); }
    static double first(ConstantsCache& cache) { return cache.constants().at(0).value; }
};

TEST_F(ConstantsCacheTest, ReadsOnceUntilTheFileChanges) {
    writeBytes(path(), headerRecord(1) + constantRecord("a", 1, ""));
    age();
    ConstantsCache cache(dir.path());
    EXPECT_EQ(first(cache), 1);
    EXPECT_EQ(first(cache), 1);
    EXPECT_EQ(cache.reads(), 1);

    // An append (longer file), a rewrite in place of the same length with the
    // old modification time put back, a replacement by rename: each is seen.
    ConstantsFile(dir.path()).append({QStringLiteral("b"), 2, {}});
    EXPECT_EQ(cache.constants().size(), 2u);
    age();
    const QByteArray same =
        headerRecord(2) + constantRecord("a", 7, "") + constantRecord("b", 2, "");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(same);
    }
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path()).constData(), times, 0), 0);
    EXPECT_EQ(first(cache), 7);
    EXPECT_TRUE(ConstantsFile(dir.path()).remove(QStringLiteral("a")));
    EXPECT_EQ(first(cache), 2);
    const int reads = cache.reads();
    age();
    first(cache);
    first(cache);
    EXPECT_LE(cache.reads(), reads + 1); // at most the one that trusts the aged file
}

TEST_F(ConstantsCacheTest, AFileChangedJustNowIsReadAgainAtEveryLook) {
    writeBytes(path(), headerRecord(1) + constantRecord("a", 1, ""));
    ConstantsCache cache(dir.path());
    first(cache);
    first(cache);
    EXPECT_EQ(cache.reads(), 2);
    // Unless the caller knows nothing can have changed that it must see.
    EXPECT_EQ(cache.constants(false).size(), 1u);
    EXPECT_EQ(cache.reads(), 2);
}

TEST_F(ConstantsCacheTest, MissingFilesAndFailuresAreNeverKept) {
    ConstantsCache cache(dir.path());
    EXPECT_TRUE(cache.constants().empty());
    EXPECT_TRUE(QFile::exists(path())); // created, as every read does
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    for (int k = 0; k < 2; ++k) {
        try {
            cache.constants();
            ADD_FAILURE() << "a FIFO read";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, 75);
        }
    }
    ASSERT_TRUE(QFile::remove(path()));
    writeBytes(path(), headerRecord(1) + constantRecord("a", 3, ""));
    EXPECT_EQ(cache.constants(false).at(0).value, 3);
}

} // namespace
} // namespace korvel

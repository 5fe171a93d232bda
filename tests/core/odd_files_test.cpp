// The program's own files when something else stands in their place: a FIFO (an
// open or read of it blocks for good), a link to a device that never ends, a
// sparse file of gigabytes. Each operation answers at once, with 75 for a file
// that is no regular file, and reads no more than the record layout holds.
#include "calc/constants_file.h"
#include "calc/evaluation.h"
#include "core_files.h"
#include "fakes/fake_platform.h"
#include "pane_after.h"
#include "services/error_log.h"
#include "services/record_file.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {
namespace {

using testing::constantRecord;
using testing::fileBytes;
using testing::headerRecord;

// An operation that blocks ends the test program instead of hanging the run.
class OddFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ::alarm(60); }
    void TearDown() override { ::alarm(0); }

    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    enum class Kind { Fifo, LinkToZero, LinkToNull };
    void makeOdd(const QString& name, Kind kind) {
        const QByteArray p = QFile::encodeName(path(name));
        switch (kind) {
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(p.constData(), 0600), 0);
            break;
        case Kind::LinkToZero:
            ASSERT_EQ(::symlink("/dev/zero", p.constData()), 0);
            break;
        case Kind::LinkToNull:
            ASSERT_EQ(::symlink("/dev/null", p.constData()), 0);
            break;
        }
    }
    // A sparse file of `size` bytes starting with `head`.
    void makeSparse(const QString& name, const QByteArray& head, qint64 size) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        ASSERT_TRUE(f.resize(size));
    }
};

int failureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Failure& f) {
        return f.number;
    }
    return 0;
}

const char* kindName(int k) {
    static const char* names[] = {"FIFO", "link to /dev/zero", "link to /dev/null"};
    return names[k];
}

TEST_F(OddFilesTest, RecordFilesThatAreNoRegularFilesFailWith75) {
    const auto russian = Regional::russian();
    const EngineCall engine = [](std::u16string_view) {
        return engine::EvalResult{true, engine::Value::dbl(5), {}};
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kindName(k));
        QTemporaryDir folder;
        dir.swap(folder);
        makeOdd(SettingsFileName, static_cast<Kind>(k));
        makeOdd(ConstantsFileName, static_cast<Kind>(k));
        const QString f = dir.path();
        EXPECT_EQ(failureOf([&] { readSettings(f); }), 75);
        EXPECT_EQ(failureOf([&] { writeSettings(f, SettingsRecord{}); }), 75);
        ConstantsFile constants(f);
        EXPECT_EQ(failureOf([&] { constants.readAll(); }), 75);
        EXPECT_EQ(failureOf([&] { constants.readCount(); }), 75);
        EXPECT_EQ(failureOf([&] { constants.append({QStringLiteral("pi"), 3.14, {}}); }), 75);
        EXPECT_EQ(failureOf([&] { constants.remove(QStringLiteral("pi")); }), 75);
        const EvaluationOutcome o = evaluateText(engine, f, russian, QStringLiteral("2+3"), false);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.failureNumber, 75);
        // Nothing was put in their place.
        EXPECT_TRUE(QFileInfo(path(SettingsFileName)).isSymLink() ||
                    !QFileInfo(path(SettingsFileName)).isFile());
        EXPECT_TRUE(QFileInfo(path(ConstantsFileName)).isSymLink() ||
                    !QFileInfo(path(ConstantsFileName)).isFile());
    }
}

TEST_F(OddFilesTest, ALogThatIsNoRegularFileIsSkippedAfterTheBox) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kindName(k));
        QTemporaryDir folder;
        dir.swap(folder);
        makeOdd(ErrorLogFileName, static_cast<Kind>(k));
        korvel::testing::FakePrompts prompts;
        korvel::testing::FakeClock clock;
        writeerror(prompts, clock, dir.path(), 5, QStringLiteral("x"),
                   QStringLiteral("Mnueval_click"));
        EXPECT_EQ(prompts.shown.size(), 1u);
    }
    // A FIFO with a reader at its other end gets nothing either.
    QTemporaryDir folder;
    dir.swap(folder);
    makeOdd(ErrorLogFileName, Kind::Fifo);
    const int fd =
        ::open(QFile::encodeName(path(ErrorLogFileName)).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    korvel::testing::FakePrompts prompts;
    korvel::testing::FakeClock clock;
    writeerror(prompts, clock, dir.path(), 5, QStringLiteral("x"), QStringLiteral("y"));
    char byte = 0;
    EXPECT_LE(::read(fd, &byte, 1), 0);
    ::close(fd);
}

TEST_F(OddFilesTest, SparseFilesOfGigabytesAreReadOnlyAsFarAsTheirRecords) {
    constexpr qint64 GiB = qint64(1) << 30;
    // options.calc: the record reads, and a save leaves the record alone.
    QByteArray record(362, '\0');
    record[353] = char(123);
    record[358] = char(12);
    makeSparse(SettingsFileName, record, GiB);
    EXPECT_EQ(readSettings(dir.path()).SavedMark, 123);
    SettingsRecord r = readSettings(dir.path());
    r.PaneFontSize = 14;
    writeSettings(dir.path(), r);
    EXPECT_EQ(QFileInfo(path(SettingsFileName)).size(), 362);
    EXPECT_EQ(readSettings(dir.path()).PaneFontSize, 14);

    // constants.calc of 10 GiB counting 32,767: every evaluation reads the records only.
    makeSparse(ConstantsFileName,
               headerRecord(32767) + constantRecord("pi", 3.1415926, "") +
                   constantRecord("e", 2.718281828, ""),
               10 * GiB);
    ConstantsFile constants(dir.path());
    EXPECT_EQ(constants.readAll().size(), 32767u);
    const EngineCall echo = [](std::u16string_view e) {
        // The substituted text reaches the engine: check the constants applied.
        EXPECT_EQ(e, std::u16string_view(u"2*3.1415926"));
        return engine::EvalResult{true, engine::Value::dbl(6.2831852), {}};
    };
    const EvaluationOutcome o =
        evaluateText(echo, dir.path(), Regional::russian(), QStringLiteral("2*PI"), false);
    EXPECT_TRUE(o.ok) << o.failureDescription.toStdString();
    EXPECT_EQ(paneAfter(o), QStringLiteral("2*PI=6,2832"));

    // A removal keeps the records a count can reach and drops the rest.
    EXPECT_TRUE(constants.remove(QStringLiteral("pi")));
    EXPECT_EQ(QFileInfo(path(ConstantsFileName)).size(), MaxConstantsFileSize);
    const auto left = constants.readAll();
    ASSERT_EQ(left.size(), 32766u);
    EXPECT_EQ(left[0].name, QStringLiteral("e    "));
}

} // namespace
} // namespace korvel

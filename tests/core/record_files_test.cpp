/*
 * Pins down how fixed-length records, the list of constants and the settings record are stored,
 * byte for byte, and which Failure number each kind of error gives. Tests on real files plant or
 * inspect raw bytes around the calls, so a mistake shared by reader and writer still shows. The
 * FailingDeviceTest cases run the same operations over a FailDevice, which starts from given bytes
 * and can be told to fail a read, a write or the final commit. There, failureNumber turns a thrown
 * Failure into a number, and the device contents afterwards show whether the old data survived.
 */
#include "calc/constants_file.h"
#include "core_files.h"
#include "fakes/fail_device.h"
#include "qstring_print.h"
#include "services/record_file.h"
#include "settings/settings_file.h"
#include "text/ansi_codec.h"
#include "text/space_trim.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <random>

namespace korvel {
namespace {

using testing::constantRecord;
using testing::doubleAt;
using testing::FailDevice;
using testing::fileBytes;
using testing::headerRecord;
using testing::writeBytes;

// GoogleTest builds a new fixture object for each test, so no file carries over from one test to
// the next, and QTemporaryDir deletes the folder when the object goes. The aliases below give this
// one class a suite name per file format.
class FolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

// ---- fixed-record access --------------------------------------------------------

using RecordFileTest = FolderTest;

// Record numbers start at 1, so record n begins at byte (n - 1) * length. Writing record 3 of
// length 10 therefore gives a size of 30, with the skipped records 1 and 2 as zeros. A short value
// is padded with zeros to the full record.
TEST_F(RecordFileTest, OpeningCreatesAndReadsZerosPastTheEnd) {
    const QString p = path("r.dat");
    RecordFile f(p, 10);
    EXPECT_TRUE(QFileInfo::exists(p));
    EXPECT_EQ(f.size(), 0);
    EXPECT_EQ(f.read(1), QByteArray(10, '\0'));
    f.write(3, "abc");
    EXPECT_EQ(f.size(), 30);
    EXPECT_EQ(f.read(2), QByteArray(10, '\0'));
    EXPECT_EQ(f.read(3), QByteArray("abc") + QByteArray(7, '\0'));
    // Closed first, so that the path can be rewritten from outside and g opens the new contents.
    f.close();
    writeBytes(p, "123456789012345"); // one and a half records
    RecordFile g(p, 10);
    // The count rounds up: 15 bytes at length 10 make two records, and the missing half of the
    // second reads as zeros.
    EXPECT_EQ(g.recordCount(), 2);
    EXPECT_EQ(g.read(2), QByteArray("12345") + QByteArray(5, '\0'));
}

// A missing parent folder (76) has to stay distinct from a path that exists but cannot be opened
// as a file (75). Opening is what throws, before any record is touched.
TEST_F(RecordFileTest, FileErrorsMapToNumbers) {
    const struct {
        QString where;
        int number;
    } cases[] = {
        {dir.filePath(QStringLiteral("no/such/folder/r.dat")), 76},
        {dir.path(), 75}, // a folder is no file
    };
    for (const auto& c : cases) {
        try {
            RecordFile f(c.where, 10);
            ADD_FAILURE() << "opened " << c.where.toStdString();
        } catch (const Failure& e) {
            EXPECT_EQ(e.number, c.number) << c.where.toStdString();
        }
    }
}

// ---- constants.calc ---------------------------------------------------------------

using ConstantsFileTest = FolderTest;

// Each record is 53 bytes: 5 for the name, 8 for the double, 40 for the description. The header
// has the same length and keeps the count as a double at byte 5, where a constant has its value.
// The first append thus leaves 2 * 53 = 106 bytes.
TEST_F(ConstantsFileTest, FirstAppendWritesHeaderAndRecord) {
    ConstantsFile file(folder());
    EXPECT_EQ(file.readCount(), 0); // a missing file reads as no constants
    file.append({QStringLiteral("pi"), 3.1415926, QStringLiteral("число пи")});
    const QByteArray bytes = fileBytes(path("constants.calc"));
    ASSERT_EQ(bytes.size(), 106);
    EXPECT_EQ(bytes.left(53), headerRecord(1.0));
    EXPECT_EQ(bytes.mid(53),
              constantRecord("pi   ", 3.1415926, toAnsi(QStringLiteral("число пи"))));
    EXPECT_EQ(file.readCount(), 1);
    const auto all = file.readAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, QStringLiteral("pi   "));
    EXPECT_EQ(all[0].value, 3.1415926);
    // Reading keeps the padding blanks, so callers that compare or show these fields have to trim
    // them. The Cyrillic text comes back as 8 letters and 32 blanks, one character per stored
    // byte.
    EXPECT_EQ(all[0].description, QStringLiteral("число пи").leftJustified(40, QLatin1Char(' ')));
}

// Overlong fields are cut without an error: 7 letters become 5, and 50 become 40. Two names that
// agree in their first five characters are therefore the same once stored.
TEST_F(ConstantsFileTest, NamesAndDescriptionsAreCut) {
    ConstantsFile file(folder());
    file.append({QStringLiteral("abcdefg"), 1, QString(50, QLatin1Char('d'))});
    file.append({QStringLiteral(" x"), 2, {}});
    const auto all = file.readAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, QStringLiteral("abcde"));
    EXPECT_EQ(all[0].description, QString(40, QLatin1Char('d')));
    EXPECT_EQ(all[1].name, QStringLiteral(" x   ")); // leading blanks stay as stored
    EXPECT_EQ(trimSpaces(all[1].name), QStringLiteral("x"));
}

// The file never shrinks on removal. With a, b and c stored it has 4 * 53 = 212 bytes; after b
// goes, the header counts 2, c sits in the third record and the fourth is all zeros. The count
// alone marks where the list ends, not the file size.
TEST_F(ConstantsFileTest, RemoveMovesLaterRecordsUpAndKeepsLength) {
    ConstantsFile file(folder());
    file.append({QStringLiteral("a"), 1, {}});
    file.append({QStringLiteral("b"), 2, {}});
    file.append({QStringLiteral("c"), 3, {}});
    EXPECT_TRUE(file.remove(QStringLiteral("b")));
    const QByteArray bytes = fileBytes(path("constants.calc"));
    ASSERT_EQ(bytes.size(), 4 * 53);
    EXPECT_EQ(doubleAt(bytes, 5), 2.0);
    const auto all = file.readAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(trimSpaces(all[0].name), QStringLiteral("a"));
    EXPECT_EQ(trimSpaces(all[1].name), QStringLiteral("c"));
    EXPECT_EQ(bytes.mid(3 * 53), QByteArray(53, '\0')); // what lay past the end moved up
}

// Matching minds the case, so "pi" does not find "PI". Of two equal names only the earlier goes,
// which the remaining value 3 shows. A name that is not found returns false and leaves every byte
// alone.
TEST_F(ConstantsFileTest, RemoveMatchesExactlyAndTakesTheFirst) {
    ConstantsFile file(folder());
    file.append({QStringLiteral("PI"), 1, {}});
    file.append({QStringLiteral("e"), 2, {}});
    file.append({QStringLiteral("e"), 3, {}});
    const QByteArray before = fileBytes(path("constants.calc"));
    EXPECT_FALSE(file.remove(QStringLiteral("pi")));
    EXPECT_FALSE(file.remove(QStringLiteral("zz")));
    EXPECT_EQ(fileBytes(path("constants.calc")), before);
    EXPECT_TRUE(file.remove(QStringLiteral("e")));
    const auto all = file.readAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].value, 3);
}

// The header claims 5 constants but only two records follow, so the count in use is 2. An append
// must build on that lower figure: c goes into the fourth record right after b, and the header is
// corrected to 3. Building on 5 would leave a gap of zero records in the list.
TEST_F(ConstantsFileTest, HeaderCountingTooManyReadsWhatExists) {
    const QString p = path("constants.calc");
    writeBytes(p, headerRecord(5) + constantRecord("a", 1, "") + constantRecord("b", 2, ""));
    ConstantsFile file(folder());
    EXPECT_EQ(file.readAll().size(), 2u);
    file.append({QStringLiteral("c"), 3, {}});
    const QByteArray bytes = fileBytes(p);
    EXPECT_EQ(bytes.size(), 4 * 53);
    EXPECT_EQ(doubleAt(bytes, 5), 3.0);
    EXPECT_EQ(file.readAll().size(), 3u);
}

// A count that no 16-bit integer can hold, such as 40000 against a limit of 32767, fails with 6,
// and so do NaN and infinity. A negative count fails with 321. The two other files in the folder
// are there to show that a refused constants file has no effect on its neighbours.
TEST_F(ConstantsFileTest, UnusableHeaderFailsAndLeavesEverythingAlone) {
    const struct {
        double header;
        int number;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 6}, {1e10, 6}, {40000, 6},
        {std::numeric_limits<double>::infinity(), 6},  {-3, 321},
    };
    writeBytes(path("options.calc"), QByteArray(362, 'o'));
    writeBytes(path("error.txt"), "line\r\n");
    for (const auto& c : cases) {
        const QByteArray contents = headerRecord(c.header) + constantRecord("a", 1, "");
        writeBytes(path("constants.calc"), contents);
        ConstantsFile file(folder());
        // All four operations have to read the header and refuse it before they write. The byte
        // comparison after the loop would catch an append or removal that changed the file first
        // and failed later.
        for (int op = 0; op < 4; ++op) {
            try {
                switch (op) {
                case 0:
                    file.readCount();
                    break;
                case 1:
                    file.readAll();
                    break;
                case 2:
                    file.append({QStringLiteral("b"), 2, {}});
                    break;
                case 3:
                    file.remove(QStringLiteral("a"));
                    break;
                }
                ADD_FAILURE() << "no failure for header " << c.header << " op " << op;
            } catch (const Failure& f) {
                EXPECT_EQ(f.number, c.number);
            }
        }
        EXPECT_EQ(fileBytes(path("constants.calc")), contents);
    }
    EXPECT_EQ(fileBytes(path("options.calc")), QByteArray(362, 'o'));
    EXPECT_EQ(fileBytes(path("error.txt")), QByteArray("line\r\n"));
}

// Below 53 bytes there is no complete header, so the bytes at the count's place are not looked at
// and nothing fails. Reading and a removal without a match keep the foreign contents; only an
// append replaces them.
TEST_F(ConstantsFileTest, AFileShorterThanOneRecordHoldsNoConstants) {
    const QString p = path("constants.calc");
    // Text whose bytes 5 to 12 would read as an unusable count, were they a header.
    for (const QByteArray& shortFile :
         {QByteArray("not a constants file\r\n"), QByteArray(52, '\xFF'), QByteArray(13, '\x80')}) {
        SCOPED_TRACE(shortFile.size());
        writeBytes(p, shortFile);
        ConstantsFile file(folder());
        EXPECT_EQ(file.readCount(), 0);
        EXPECT_TRUE(file.readAll().empty());
        EXPECT_FALSE(file.remove(QStringLiteral("pi")));
        EXPECT_EQ(fileBytes(p), shortFile);
        // Appending writes a header of zero bytes counting one, then the constant.
        file.append({QStringLiteral("pi"), 3.5, {}});
        const QByteArray bytes = fileBytes(p);
        ASSERT_EQ(bytes.size(), 106);
        EXPECT_EQ(bytes.left(53), headerRecord(1.0));
        EXPECT_EQ(file.readAll().size(), 1u);
    }
}

TEST_F(ConstantsFileTest, EmptyTruncatedAndGarbageFilesNeverCrash) {
    const QString p = path("constants.calc");
    writeBytes(p, {});
    EXPECT_TRUE(ConstantsFile(folder()).readAll().empty());
    writeBytes(p, QByteArray(20, '\x01'));
    // Shorter than the header: no constants, and the file stays as it was.
    EXPECT_TRUE(ConstantsFile(folder()).readAll().empty());
    EXPECT_EQ(fileBytes(p), QByteArray(20, '\x01'));
    // A header for one constant whose record is cut short: the rest reads as zeros.
    writeBytes(p, headerRecord(1) + QByteArray("pi   ") + testing::doubleBytes(2).left(3));
    // Only 8 of the record's 53 bytes are present. The started record still counts as one, so the
    // constant is returned instead of being dropped.
    auto cut = ConstantsFile(folder()).readAll();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].name, QStringLiteral("pi   "));

    // A fixed seed makes the same 300 files on every run, so a failing round can be repeated.
    // Lengths up to 400 reach from an empty file to a header with six whole records and part of
    // another.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 400);
    writeBytes(path("options.calc"), QByteArray(362, 'k'));
    for (int round = 0; round < 300; ++round) {
        QByteArray junk(length(rng), '\0');
        for (char& ch : junk)
            ch = static_cast<char>(byte(rng));
        // Random bytes seldom form a usable count, so without this most rounds would stop at the
        // header. The count fills bytes 5 to 12, hence the minimum of 13 bytes, and takes values
        // from 0 to 6, sometimes more than the records present.
        if (round % 3 == 0 && junk.size() >= 13) // a plausible count now and then
            junk.replace(5, 8, testing::doubleBytes(round % 7));
        writeBytes(p, junk);
        ConstantsFile file(folder());
        try {
            file.readAll();
            file.append({QStringLiteral("z"), 1, {}});
            file.remove(QStringLiteral("z"));
        } catch (const Failure&) {
            // This holds whichever call threw. It also means that once the append has gone
            // through, the removal must not fail, since the file would no longer equal junk.
            EXPECT_EQ(fileBytes(p), junk); // a refused file is left as it was
        }
    }
    EXPECT_EQ(fileBytes(path("options.calc")), QByteArray(362, 'k'));
}

// The constructor stands outside the try block, so it must accept a folder that does not exist.
// The error comes only with the first access.
TEST_F(ConstantsFileTest, FolderThatCannotHoldTheFileFails) {
    ConstantsFile file(dir.filePath(QStringLiteral("missing")));
    try {
        file.readAll();
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 76);
    }
}

// ---- options.calc -----------------------------------------------------------------

using SettingsFileTest = FolderTest;

// Reading has a side effect: it creates the file, but leaves it at 0 bytes instead of writing a
// default record. Text fields come back as zero characters, not blanks, and encoding must keep
// them so to give 362 zero bytes again.
TEST_F(SettingsFileTest, MissingFileIsCreatedEmptyAndReadsAsZeros) {
    const SettingsRecord r = readSettings(folder());
    EXPECT_EQ(fileBytes(path("options.calc")).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(path("options.calc")));
    EXPECT_EQ(r.SavedMark, 0);
    EXPECT_EQ(r.PaneFontName, QString(50, QChar(0)));
    EXPECT_EQ(r.DocumentPath, QString(256, QChar(0)));
    EXPECT_EQ(encodeSettings(r), QByteArray(362, '\0')); // written back as it stands
}

// The layout is packed and little-endian, with 4-byte colours at odd offsets such as 341, so a
// plain copy of an aligned struct would not match. True is stored as ffff and text is padded with
// blanks. Numbers follow the same byte order: 9000 is 0x2328 and appears as 28 23, while -150 is
// 0xFF6A and appears as 6a ff.
TEST_F(SettingsFileTest, ByteLayout) {
    SettingsRecord r;
    r.SaveGeometry = toFlag(true);
    r.ConstantCount = 3;
    r.PaneFontName = QStringLiteral("Arial");
    r.AutosavePeriod = 600;
    r.AutosaveTicks = 7;
    r.DocumentPath = UntitledDocument;
    r.FilledCount = 2;
    r.FilledFlags[0] = toFlag(true);
    r.FilledFlags[8] = toFlag(true);
    r.AngleMeasure = toFlag(true);
    r.WindowHeight = 9000;
    r.WindowWidth = 900 * 15;
    r.CenterWindow = toFlag(true);
    r.PaneBackColor = 0x00FFFFFF;
    r.PaneTextColor = 0x00123456;
    r.Style3D = toFlag(true);
    r.AutosaveOn = toFlag(true);
    r.SavedMark = 123;
    r.WindowLeft = -150;
    r.WindowTop = 1500;
    r.PaneFontSize = 12;
    r.AlwaysTray = toFlag(true);
    r.StartState = 2;
    writeSettings(folder(), r);
    const QByteArray b = fileBytes(path("options.calc"));
    ASSERT_EQ(b.size(), 362);
    // The entries join without a gap from byte 0 to 361, so no byte of the record goes unchecked.
    // The nine flags take 18 bytes from 315: the first is at 315, the last at 315 + 8 * 2 = 331,
    // and the 14 zeros between them are the seven left unset. A new or resized field shifts every
    // later offset.
    const struct {
        int offset;
        QByteArray bytes;
    } fields[] = {
        {0, QByteArray::fromHex("ffff")},
        {2, QByteArray::fromHex("0300")},
        {4, QByteArray("Arial") + QByteArray(45, ' ')},
        {54, QByteArray::fromHex("5802")},
        {56, QByteArray::fromHex("0700")},
        {58, toAnsi(UntitledDocument) + QByteArray(244, ' ')},
        {314, QByteArray::fromHex("02")},
        {315, QByteArray::fromHex("ffff")},
        {317, QByteArray(14, '\0')},
        {331, QByteArray::fromHex("ffff")},
        {333, QByteArray::fromHex("ffff")},
        {335, QByteArray::fromHex("2823")},
        {337, QByteArray::fromHex("bc34")},
        {339, QByteArray::fromHex("ffff")},
        {341, QByteArray::fromHex("ffffff00")},
        {345, QByteArray::fromHex("56341200")},
        {349, QByteArray::fromHex("ffff")},
        {351, QByteArray::fromHex("ffff")},
        {353, QByteArray::fromHex("7b")},
        {354, QByteArray::fromHex("6aff")},
        {356, QByteArray::fromHex("dc05")},
        {358, QByteArray::fromHex("0c")},
        {359, QByteArray::fromHex("ffff")},
        {361, QByteArray::fromHex("02")},
    };
    for (const auto& f : fields)
        EXPECT_EQ(b.mid(f.offset, f.bytes.size()).toHex(), f.bytes.toHex())
            << "offset " << f.offset;
    // The path field is 256 bytes, and the 244 blanks expected above are right only while this
    // name encodes to 12 bytes.
    EXPECT_EQ(toAnsi(UntitledDocument).size(), 12);

    const SettingsRecord back = readSettings(folder());
    EXPECT_EQ(back.PaneFontName, QStringLiteral("Arial").leftJustified(50, QLatin1Char(' ')));
    EXPECT_EQ(back.DocumentPath.trimmed(), UntitledDocument);
    EXPECT_EQ(back.WindowWidth, 13500);
    EXPECT_EQ(back.WindowLeft, -150);
    // Decoding keeps the padding, so a record that is read and written back unchanged gives the
    // same bytes.
    EXPECT_EQ(encodeSettings(back), b);
}

// Fields inside the 100 bytes present take their stored values, while SavedMark at byte 353 lies
// past the end and reads as zero. A file of the wrong length is thus no error.
TEST_F(SettingsFileTest, ShortLongAndGarbageFiles) {
    const QString p = path("options.calc");
    writeBytes(p, QByteArray(100, '\x7f'));
    SettingsRecord r = readSettings(folder());
    EXPECT_EQ(r.SavedMark, 0);
    EXPECT_EQ(r.SaveGeometry, 0x7f7f);
    EXPECT_EQ(fileBytes(p).size(), 100); // reading never changes the file

    std::mt19937 rng(5);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray junk(500, '\0');
    for (char& ch : junk)
        ch = static_cast<char>(byte(rng));
    writeBytes(p, junk);
    writeBytes(path("constants.calc"), headerRecord(0));
    r = readSettings(folder());
    // The text fields hold random bytes here too, so decoding and encoding text must not lose or
    // merge any byte value that turns up.
    EXPECT_EQ(encodeSettings(r), junk.left(362)); // every byte read back as it stands
    r.SavedMark = 123;
    writeSettings(folder(), r);
    const QByteArray after = fileBytes(p);
    // Writing replaces the whole file instead of overwriting its start: the 500 bytes shrink to
    // 362 and the surplus 138 are gone.
    ASSERT_EQ(after.size(), 362); // nothing reads past the record
    EXPECT_EQ(after.at(353), char(123));
    EXPECT_EQ(after.left(353), junk.left(353));
    EXPECT_EQ(fileBytes(path("constants.calc")), headerRecord(0));
}

// ---- failing devices ----------------------------------------------------------------

int failureNumber(const std::function<void()>& operation) {
    // Gives 0 when the operation throws nothing, so an expected error that never comes shows up as
    // a mismatch with 0. Exceptions other than Failure pass through and fail the test.
    try {
        operation();
    } catch (const Failure& f) {
        return f.number;
    }
    return 0;
}

// The number tells the failing step: 75 for a read, 61 for a write that does not go out in full,
// 70 for writing to a device that allows only reading. A write that takes just 4 of a record's 10
// bytes must count as failed, not as a short success.
TEST(FailingDeviceTest, FailingReadsAndWritesAreReported) {
    FailDevice reads(QByteArray(30, 'r'));
    reads.failReadsAfter(0);
    RecordFile r(reads, 10);
    EXPECT_EQ(failureNumber([&] { r.read(2); }), 75);

    FailDevice writes(QByteArray(30, 'w'));
    writes.failWritesAfter(0);
    RecordFile w(writes, 10);
    EXPECT_EQ(failureNumber([&] { w.write(2, "x"); }), 61);
    writes.failWritesAfter(4, true); // only part of the record goes out
    EXPECT_EQ(failureNumber([&] { w.write(3, "y"); }), 61);

    // A file that cannot be written still reads.
    FailDevice readOnly(QByteArray(10, 'o'), QIODevice::ReadOnly);
    RecordFile o(readOnly, 10);
    EXPECT_EQ(o.read(1), QByteArray(10, 'o'));
    EXPECT_EQ(failureNumber([&] { o.write(1, "z"); }), 70);
    EXPECT_EQ(readOnly.fileContents(), QByteArray(10, 'o'));
}

// Record 3 of length 4 starts at byte 8, so bytes 2 to 7 are filled with zeros: the rest of the
// half-present record 1 and all of record 2. The explicit length of 12 is needed because the
// literal contains zero bytes.
TEST(FailingDeviceTest, WritingPastTheEndFillsTheGapWithZeros) {
    FailDevice device(QByteArray("ab"));
    RecordFile f(device, 4);
    f.write(3, "cd");
    EXPECT_EQ(device.fileContents(), QByteArray("ab\0\0\0\0\0\0cd\0\0", 12));
}

// Half of the data has been read when the error comes. Handing back those 50000 bytes would pass a
// cut file off as a complete one, so the call must throw.
TEST(FailingDeviceTest, ReadWholeStopsAtAFailingRead) {
    FailDevice device(QByteArray(100000, 'a'));
    device.failReadsAfter(50000);
    EXPECT_EQ(failureNumber([&] { RecordFile::readWhole(device); }), 75);
}

TEST(FailingDeviceTest, FullDiskKeepsTheOldFilesAndFails) {
    QByteArray old(362, '\0');
    // Varied bytes make a partly overwritten or shifted old file visible, which a uniform fill
    // could hide.
    for (int i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>(i);
    FailDevice constantsFile;
    appendConstant(constantsFile, {QStringLiteral("e"), 2.718, {}});
    appendConstant(constantsFile, {QStringLiteral("pi"), 3.14, {}});
    const QByteArray oldConstants = constantsFile.fileContents();
    // Taken from contents built with appendConstant; value() would throw if "e" were not found, so
    // the test cannot go on with an empty replacement.
    const QByteArray withoutE = withoutConstant(oldConstants, QStringLiteral("e")).value();

    // Nothing written at all, and a write cut off part way.
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "nothing written");
        // 100 is less than either replacement needs, so the write breaks off in the middle. With 0
        // the first byte already fails.
        const qint64 limit = cutShort ? 100 : 0;
        FailDevice options(old);
        options.failWritesAfter(limit, cutShort);
        SettingsRecord r;
        r.SavedMark = 123;
        EXPECT_EQ(failureNumber([&] { writeSettings(options, r); }), 61);
        EXPECT_EQ(options.fileContents(), old);
        // The new contents become visible only at the commit. After a failed write the replacement
        // has to be cancelled, not committed, otherwise a cut file would take the place of the
        // good one.
        EXPECT_EQ(options.commits, 0);
        EXPECT_EQ(options.cancels, 1);

        FailDevice constants(oldConstants);
        constants.failWritesAfter(limit, cutShort);
        EXPECT_EQ(failureNumber([&] { RecordFile::replaceWhole(constants, withoutE); }), 61);
        EXPECT_EQ(constants.fileContents(), oldConstants);
        EXPECT_EQ(constants.commits, 0);
    }
    // Every byte went out but the replacement could not be made final.
    FailDevice options(old);
    // A failure at this last step is reported as 75, not 61, and still leaves the old contents in
    // place.
    options.failCommit();
    EXPECT_EQ(failureNumber([&] { writeSettings(options, SettingsRecord{}); }), 75);
    EXPECT_EQ(options.fileContents(), old);

    // And the same write on a device that works replaces the contents.
    FailDevice works(old);
    SettingsRecord r;
    r.SavedMark = 123;
    writeSettings(works, r);
    EXPECT_EQ(works.fileContents(), encodeSettings(r));
    EXPECT_EQ(works.commits, 1);
}

TEST(FailingDeviceTest, FilesThatFailWhileReadingAreReported) {
    FailDevice options(QByteArray(362, '\1'));
    options.failReadsAfter(0);
    EXPECT_EQ(failureNumber([&] { readSettings(options); }), 75);
    FailDevice constants(headerRecord(1) + constantRecord("a", 1, ""));
    // The limit equals the header's length, so the failure falls in the loop over the constants.
    // An error there must not be taken for the end of the list.
    constants.failReadsAfter(53); // the header reads, the constant does not
    EXPECT_EQ(failureNumber([&] { readConstants(constants); }), 75);
}

// The order of the two writes matters: the record goes out first and the header's count second. If
// space runs out in between, the count stays at 1 and the new record is simply not counted. The
// other way round, the header would count a constant that was never stored.
TEST(FailingDeviceTest, ConstantAppendOnAFullDiskNeverCountsAMissingRecord) {
    FailDevice constants(headerRecord(1) + constantRecord("a", 1, ""));
    const QByteArray before = constants.fileContents();
    constants.failWritesAfter(0);
    EXPECT_EQ(failureNumber([&] { appendConstant(constants, {QStringLiteral("b"), 2, {}}); }), 61);
    EXPECT_EQ(constants.fileContents(), before);
    constants.failWritesAfter(53); // the record goes out, the header does not
    EXPECT_EQ(failureNumber([&] { appendConstant(constants, {QStringLiteral("b"), 2, {}}); }), 61);
    // Only the header is compared this time, because the uncounted record may already stand
    // further on in the file.
    EXPECT_EQ(constants.fileContents().left(53), headerRecord(1));
    EXPECT_EQ(readConstantCount(constants), 1);
}

// Saving does not create the missing folder; it fails with 76, the number a missing folder gives
// for the other files as well.
TEST_F(SettingsFileTest, WriteIntoMissingFolderFailsWithoutTouchingAnything) {
    SettingsRecord r;
    try {
        writeSettings(dir.filePath(QStringLiteral("gone")), r);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 76);
    }
}

TEST(FailingDeviceTest, ReadOnlyFileStillReads) {
    FailDevice file(QByteArray(362, '\0'), QIODevice::ReadOnly);
    EXPECT_EQ(readSettings(file).SavedMark, 0);
}

// The new value is taken in a wider type and checked before it is stored, so it cannot wrap
// around. 2185 * 15 = 32775 is just over 32767 and is refused, with false as the result and the
// field left as it was. Both limits, -32768 and 32767, are themselves accepted.
TEST(SettingsFieldTest, SixteenBitFieldsKeepOldValueWhenTooWide) {
    std::int16_t field = 1234;
    EXPECT_TRUE(setInt16Checked(field, 32767));
    EXPECT_EQ(field, 32767);
    EXPECT_FALSE(setInt16Checked(field, 2185 * 15));
    EXPECT_EQ(field, 32767);
    EXPECT_FALSE(setInt16Checked(field, -32000LL * 15));
    EXPECT_TRUE(setInt16Checked(field, -32768));
    EXPECT_EQ(field, -32768);
    EXPECT_TRUE(fitsInt16(0));
    EXPECT_FALSE(fitsInt16(32768));
}

} // namespace
} // namespace korvel

// The failure catalogue and the mapping of the system's file errors onto it: the
// numbers and texts are what the error box and error.txt show, so they are pinned here.
#include "services/failure.h"
#include "services/failures.h"
#include "services/os_failure.h"

#include "engine/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace korvel {
namespace {

TEST(FailureCatalogue, EveryKindShowsItsNumberAndText) {
    // Two rows share the number -1, so a number alone does not tell the kind; the text does. The
    // rows are read as UTF-8 because one text goes beyond ASCII.
    const struct {
        FailureKind kind;
        int number;
        const char* text;
    } rows[] = {
        {FailureKind::InvalidArgument, 5, "Invalid procedure call or argument"},
        {FailureKind::Overflow, 6, "Overflow"},
        {FailureKind::OutOfMemory, 7, "Out of memory"},
        {FailureKind::SubscriptOutOfRange, 9, "Subscript out of range"},
        {FailureKind::TypeMismatch, 13, "Type mismatch"},
        {FailureKind::OutOfStringSpace, 14, "Out of string space"},
        {FailureKind::InternalError, 51, "Internal error"},
        {FailureKind::FileNotFound, 53, "File not found"},
        {FailureKind::DiskFull, 61, "Disk full"},
        {FailureKind::BadRecordNumber, 63, "Bad record number"},
        {FailureKind::PermissionDenied, 70, "Permission denied"},
        {FailureKind::PathFileAccess, 75, "Path/File access error"},
        {FailureKind::PathNotFound, 76, "Path not found"},
        {FailureKind::InvalidUseOfNull, 94, "Invalid use of Null"},
        {FailureKind::InvalidFileFormat, 321, "Invalid file format"},
        {FailureKind::InvalidPropertyValue, 380, "Invalid property value"},
        {FailureKind::PrinterError, 482, "Printer error"},
        {FailureKind::Cancelled, 32755, "Cancel was selected"},
        {FailureKind::FactorialError, -1, "Factorial error"},
        {FailureKind::SettingsNotLoaded, -1, "Ошибка при загрузке настроек"},
    };
    // The loop walks the rows, not the catalogue, so a kind added to the catalogue without a row
    // here would go unnoticed but for this check.
    ASSERT_EQ(std::size(rows), FailureCatalogue.size());
    for (const auto& row : rows) {
        const Failure f(row.kind);
        EXPECT_EQ(f.number, row.number) << row.text;
        EXPECT_EQ(f.description, QString::fromUtf8(row.text));
        EXPECT_EQ(failureText(row.kind), QString::fromUtf8(row.text));
    }
    // The helper must give the same number and text as the Cancelled row.
    EXPECT_EQ(cancelFailure().number, 32755);
    EXPECT_EQ(cancelFailure().description, QStringLiteral("Cancel was selected"));
}

TEST(FailureCatalogue, NumbersAreTheirOwnAndAgreeWithTheEngine) {
    QSet<int> numbers;
    // Counts the entries whose text was really compared with the engine's. Without the total at
    // the end, the loop would pass even if describe() knew none of the numbers.
    int shared = 0;
    for (const FailureEntry& entry : FailureCatalogue) {
        // Only the failures without a number of their own share -1.
        if (entry.number != -1) {
            // Checked before the insert below; the other way round every number would find itself.
            EXPECT_FALSE(numbers.contains(entry.number)) << entry.number;
        }
        numbers.insert(entry.number);
        // A number the engine reports too must read the same in the error box.
        const std::u16string_view engineText = engine::detail::describe(entry.number);
        // describe() answers with this text for a number it does not know, so such an entry is
        // skipped: 53, for one, is the catalogue's alone.
        if (entry.number != -1 && engineText != std::u16string_view(u"Unknown runtime error")) {
            ++shared;
            EXPECT_EQ(QStringView(engineText), entry.description) << entry.number;
        }
    }
    // 5, 6, 7, 13, 14 and 94 come from both.
    EXPECT_EQ(shared, 6);
}

TEST(OsFailure, DocumentErrnoMapsToTheCatalogue) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Neither file is created: the errno is passed in by hand, and what differs on disk between
    // the two paths is whether their folder exists.
    const QString inFolder = dir.filePath(QStringLiteral("doc.txt"));
    const QString noFolder = dir.filePath(QStringLiteral("gone/doc.txt"));
    // ENOENT alone cannot say what is missing, so the path decides: with the folder there it is
    // 53, without it 76. ENOTDIR and ENAMETOOLONG give 76 as well, and the three errors about
    // space or size give 61.
    const struct {
        const char* name;
        const QString& path;
        int error;
        // Takes precedence over the errno: the last row passes ENOENT in an existing folder, which
        // alone would be 53, and gets 75.
        bool notRegular;
        int number;
        const char* text;
    } rows[] = {
        {"missing file", inFolder, ENOENT, false, 53, "File not found"},
        {"missing folder", noFolder, ENOENT, false, 76, "Path not found"},
        {"a file where a folder goes", inFolder, ENOTDIR, false, 76, "Path not found"},
        {"name too long", inFolder, ENAMETOOLONG, false, 76, "Path not found"},
        {"no access", inFolder, EACCES, false, 70, "Permission denied"},
        {"not permitted", inFolder, EPERM, false, 70, "Permission denied"},
        {"disk full", inFolder, ENOSPC, false, 61, "Disk full"},
        {"quota", inFolder, EDQUOT, false, 61, "Disk full"},
        {"file too large", inFolder, EFBIG, false, 61, "Disk full"},
        {"read-only file system", inFolder, EROFS, false, 75, "Path/File access error"},
        {"input/output error", inFolder, EIO, false, 75, "Path/File access error"},
        {"a folder", inFolder, EISDIR, false, 75, "Path/File access error"},
        {"a FIFO or a device", inFolder, ENOENT, true, 75, "Path/File access error"},
    };
    for (const auto& row : rows) {
        const Failure f = documentFileFailure(row.path, row.error, row.notRegular);
        EXPECT_EQ(f.number, row.number) << row.name;
        EXPECT_EQ(f.description, QString::fromUtf8(row.text)) << row.name;
    }
}

TEST(OsFailure, ProgramFileErrnoMapsToTheCatalogue) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("options.calc"));
    // Creates the file for real, so that the rows with this path describe an existing file, and
    // closes it again, since only its presence matters.
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString noFolder = dir.filePath(QStringLiteral("gone/options.calc"));
    // Of the errnos that both tables list, only EROFS differs: 70 here, 75 for a document. ENXIO
    // is what a non-blocking open of a FIFO for writing gives when nobody reads it.
    const struct {
        const char* name;
        QString path;
        int error;
        bool notRegular;
        int number;
        const char* text;
    } rows[] = {
        {"no access", existing, EACCES, false, 70, "Permission denied"},
        {"not permitted", existing, EPERM, false, 70, "Permission denied"},
        {"read-only file system", existing, EROFS, false, 70, "Permission denied"},
        {"disk full", existing, ENOSPC, false, 61, "Disk full"},
        {"quota", existing, EDQUOT, false, 61, "Disk full"},
        {"input/output error", existing, EIO, false, 75, "Path/File access error"},
        {"missing folder", noFolder, ENOENT, false, 76, "Path not found"},
        {"a FIFO without a reader", existing, ENXIO, true, 75, "Path/File access error"},
        {"a folder", dir.path(), EISDIR, true, 75, "Path/File access error"},
    };
    for (const auto& row : rows) {
        // The arguments stand in another order than in documentFileFailure, where the path comes
        // first.
        const Failure f = openFailure(row.error, row.notRegular, row.path);
        EXPECT_EQ(f.number, row.number) << row.name;
        EXPECT_EQ(f.description, QString::fromUtf8(row.text)) << row.name;
    }
    // The device errors carry the catalogue's texts too.
    EXPECT_EQ(fileFailure(QFileDevice::ResourceError).description, QStringLiteral("Disk full"));
    EXPECT_EQ(fileFailure(QFileDevice::PermissionsError).description,
              QStringLiteral("Permission denied"));
    EXPECT_EQ(fileFailure(QFileDevice::ReadError).description,
              QStringLiteral("Path/File access error"));
}

TEST(FileFailureTest, DeviceErrorsMapToNumbers) {
    // A failed write counts as a full disk, 61, just as ResourceError does; apart from the
    // permissions error, the others listed come out as 75.
    const struct {
        QFileDevice::FileError error;
        int number;
    } cases[] = {
        {QFileDevice::ResourceError, 61},    {QFileDevice::WriteError, 61},
        {QFileDevice::PermissionsError, 70}, {QFileDevice::ReadError, 75},
        {QFileDevice::OpenError, 75},        {QFileDevice::PositionError, 75},
        {QFileDevice::RenameError, 75},      {QFileDevice::UnspecifiedError, 75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileFailure(c.error).number, c.number) << c.error;
    // A device that is no file has no error of its own: the operation decides.
    QBuffer buffer;
    // The same buffer gives 61 or 75 by the error passed in, since a QBuffer is not a QFileDevice
    // and keeps no FileError.
    EXPECT_EQ(deviceFailure(buffer, QFileDevice::WriteError).number, 61);
    EXPECT_EQ(deviceFailure(buffer, QFileDevice::ReadError).number, 75);
    // A file's own error wins over the operation's.
    QFile missing(QStringLiteral("/nonexistent/korvel"));
    // The open has to fail: it leaves the file with an error that maps to 75. Had the WriteError
    // passed below won, the result would be 61.
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(deviceFailure(missing, QFileDevice::WriteError).number, 75);
}

TEST(FileFailureTest, OpenFailuresMapToNumbers) {
    // OpenError says only that the open failed, not why, so in the rows that use it the PathState
    // decides.
    const auto none = QFileDevice::OpenError;
    // A missing folder is 76 even when replacing. Replacing a writable file in a read-only folder
    // is still 70, because a replacement needs write access to the folder and not just to the
    // file. When the path shows no obstacle the device error decides: 70, 61 or, for a bare
    // OpenError, 75.
    const struct {
        const char* name;
        QFileDevice::FileError error;
        // Fields a row leaves out keep the defaults of PathState, so changing a default changes
        // what these rows test.
        PathState state;
        int number;
    } cases[] = {
        {"missing folder", none, {.folderExists = false}, 76},
        {"a folder is no file", none, {.isFolder = true, .exists = true}, 75},
        {"read-only file", none, {.exists = true, .writable = false}, 70},
        {"new file in a read-only folder", none, {.folderWritable = false}, 70},
        {"replacing a writable file in a read-only folder",
         none,
         {.exists = true, .folderWritable = false, .replacing = true},
         70},
        {"replacing into a missing folder", none, {.folderExists = false, .replacing = true}, 76},
        {"permissions error", QFileDevice::PermissionsError, {.exists = true}, 70},
        {"out of resources", QFileDevice::ResourceError, {.exists = true}, 61},
        {"anything else", none, {.exists = true}, 75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openFailure(c.error, c.state).number, c.number) << c.name;
}

} // namespace
} // namespace korvel

// The program's failures: every number it reports with the description the error
// box and error.txt show for it. A failure is named by its kind; the number and the
// text come only from this table.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

namespace korvel {

enum class FailureKind {
    InvalidArgument,
    Overflow,
    OutOfMemory,
    SubscriptOutOfRange,
    TypeMismatch,
    OutOfStringSpace,
    InternalError,
    FileNotFound,
    DiskFull,
    BadRecordNumber,
    PermissionDenied,
    PathFileAccess,
    PathNotFound,
    InvalidUseOfNull,
    InvalidFileFormat,
    InvalidPropertyValue,
    PrinterError,
    Cancelled,
    // -1 is the number of the failures without one of their own.
    FactorialError,
    SettingsNotLoaded,
};

struct FailureEntry {
    FailureKind kind;
    int number;
    QStringView description;
};

// In the order of FailureKind.
inline constexpr std::array FailureCatalogue = {
    FailureEntry{FailureKind::InvalidArgument, 5, u"Invalid procedure call or argument"},
    FailureEntry{FailureKind::Overflow, 6, u"Overflow"},
    FailureEntry{FailureKind::OutOfMemory, 7, u"Out of memory"},
    FailureEntry{FailureKind::SubscriptOutOfRange, 9, u"Subscript out of range"},
    FailureEntry{FailureKind::TypeMismatch, 13, u"Type mismatch"},
    FailureEntry{FailureKind::OutOfStringSpace, 14, u"Out of string space"},
    FailureEntry{FailureKind::InternalError, 51, u"Internal error"},
    FailureEntry{FailureKind::FileNotFound, 53, u"File not found"},
    FailureEntry{FailureKind::DiskFull, 61, u"Disk full"},
    FailureEntry{FailureKind::BadRecordNumber, 63, u"Bad record number"},
    FailureEntry{FailureKind::PermissionDenied, 70, u"Permission denied"},
    FailureEntry{FailureKind::PathFileAccess, 75, u"Path/File access error"},
    FailureEntry{FailureKind::PathNotFound, 76, u"Path not found"},
    FailureEntry{FailureKind::InvalidUseOfNull, 94, u"Invalid use of Null"},
    FailureEntry{FailureKind::InvalidFileFormat, 321, u"Invalid file format"},
    FailureEntry{FailureKind::InvalidPropertyValue, 380, u"Invalid property value"},
    FailureEntry{FailureKind::PrinterError, 482, u"Printer error"},
    FailureEntry{FailureKind::Cancelled, 32755, u"Cancel was selected"},
    FailureEntry{FailureKind::FactorialError, -1, u"Factorial error"},
    FailureEntry{FailureKind::SettingsNotLoaded, -1, u"Ошибка при загрузке настроек"},
};

constexpr const FailureEntry& failureEntry(FailureKind kind) {
    return FailureCatalogue[static_cast<std::size_t>(kind)];
}
constexpr int failureNumber(FailureKind kind) {
    return failureEntry(kind).number;
}
constexpr QStringView failureDescription(FailureKind kind) {
    return failureEntry(kind).description;
}
// The description as a QString over the table's own characters: nothing is
// allocated, so it can be built while memory is short.
inline QString failureText(FailureKind kind) {
    const QStringView text = failureDescription(kind);
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.utf16()), text.size());
}

namespace detail {
constexpr bool catalogueInKindOrder() {
    for (std::size_t i = 0; i < FailureCatalogue.size(); ++i)
        if (static_cast<std::size_t>(FailureCatalogue[i].kind) != i)
            return false;
    return true;
}
} // namespace detail
static_assert(detail::catalogueInKindOrder(), "FailureCatalogue must follow FailureKind");
static_assert(FailureCatalogue.size() ==
                  static_cast<std::size_t>(FailureKind::SettingsNotLoaded) + 1,
              "every FailureKind has an entry");

// The numbers that are compared, not only shown.
namespace failures {
inline constexpr int InvalidArgument = failureNumber(FailureKind::InvalidArgument);
inline constexpr int SubscriptOutOfRange = failureNumber(FailureKind::SubscriptOutOfRange);
inline constexpr int FileNotFound = failureNumber(FailureKind::FileNotFound);
inline constexpr int DiskFull = failureNumber(FailureKind::DiskFull);
inline constexpr int PermissionDenied = failureNumber(FailureKind::PermissionDenied);
inline constexpr int PathFileAccess = failureNumber(FailureKind::PathFileAccess);
inline constexpr int PathNotFound = failureNumber(FailureKind::PathNotFound);
inline constexpr int PrinterError = failureNumber(FailureKind::PrinterError);
inline constexpr int Cancelled = failureNumber(FailureKind::Cancelled);
} // namespace failures

} // namespace korvel

// The program's run-time failure: its error number and description, as the error box
// and error.txt show them.
#pragma once

#include <QString>
#include <exception>

namespace korvel {

struct Failure : std::exception {
    Failure(int number, QString description)
        : number(number), description(std::move(description)) {}
    const char* what() const noexcept override { return "korvel::Failure"; }

    int number;
    QString description;
};

// Numbers used across the program.
namespace failures {
inline constexpr int InvalidArgument = 5; // "Invalid procedure call or argument"
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int FileNotFound = 53;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int PrinterError = 482;
inline constexpr int Cancelled = 32755; // "Cancel was selected"
} // namespace failures

inline Failure cancelFailure() {
    return Failure(failures::Cancelled, QStringLiteral("Cancel was selected"));
}

} // namespace korvel

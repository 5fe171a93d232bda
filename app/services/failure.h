// The program's run-time failure: its error number and description, as the error box
// and error.txt show them.
#pragma once

#include "services/failures.h"

#include <QString>
#include <exception>

namespace korvel {

struct Failure : std::exception {
    Failure(int number, QString description)
        : number(number), description(std::move(description)) {}
    // One of the catalogue's failures (services/failures.h).
    explicit Failure(FailureKind kind)
        : number(failureNumber(kind)), description(failureText(kind)) {}
    const char* what() const noexcept override { return "korvel::Failure"; }

    int number;
    QString description;
};

inline Failure cancelFailure() {
    return Failure(FailureKind::Cancelled);
}

} // namespace korvel

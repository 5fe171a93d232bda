// The longest text any rewriting step may build. A step checks the length it is
// about to produce against it before allocating, so no input (a constants file
// whose names feed on each other, a wall of factorials) can take more memory than this.
#pragma once

#include "services/failure.h"

#include <QString>

namespace korvel {

inline constexpr qsizetype MaxTextLength = qsizetype(1) << 28;

inline Failure outOfStringSpace() {
    return Failure(FailureKind::OutOfStringSpace);
}

// Throws Failure 14 "Out of string space" when `length` characters would pass the cap.
inline void requireTextLength(qsizetype length) {
    if (length > MaxTextLength || length < 0)
        throw outOfStringSpace();
}

} // namespace korvel

// The one way a failure reaches the user: the error box, then a line in error.txt
// under the name of the procedure that failed. The program's CdlgEx is one;
// ErrorLog (services/error_log.h) is the same over a bare Platform.
#pragma once

#include <QString>

namespace korvel {

class FailureReporter {
public:
    virtual ~FailureReporter() = default;
    // Never throws: a log that cannot be written is skipped.
    virtual void writeerror(int number, const QString& description, const QString& procedure) = 0;
};

} // namespace korvel

// The error log: a message box, then one line appended to error.txt.
#pragma once

#include "services/failure_report.h"
#include "services/platform.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace korvel {

inline const QString ErrorLogFileName = QStringLiteral("error.txt");

// "Error: N" (or the text for -1), CR LF, the description.
QString errorMessageText(int number, const QString& name);
// The number as the log writes it: at least five digits, a minus sign in front.
QString errorNumberText(int number);
// One log line in the ANSI code page, CR LF included.
QByteArray errorLogLine(const QDateTime& when, int number, const QString& name,
                        const QString& procedure);

// Shows the message box first, then appends the line. Never throws: a log that
// cannot be written is skipped.
void writeerror(Prompts& prompts, const Clock& clock, const QString& folder, int number,
                const QString& name, const QString& procedure);

// writeerror as a FailureReporter, for code that holds no CdlgEx.
class ErrorLog : public FailureReporter {
public:
    ErrorLog(Prompts& prompts, const Clock& clock, QString folder)
        : prompts_(prompts), clock_(clock), folder_(std::move(folder)) {}
    void writeerror(int number, const QString& description, const QString& procedure) override {
        korvel::writeerror(prompts_, clock_, folder_, number, description, procedure);
    }

private:
    Prompts& prompts_;
    const Clock& clock_;
    QString folder_;
};

} // namespace korvel

#include "services/command_guard.h"

#include "services/failure.h"

#include <QtGlobal>
#include <exception>
#include <new>

namespace korvel {

namespace {
void tell(const FailureReport& report, int number, const QString& description) noexcept {
    try {
        report(number, description);
    } catch (...) {
        // The report itself failed (no memory for the message box): nothing is left
        // to tell it with, and ending the program would lose the panes.
        qWarning("a failure could not be reported");
    }
}
} // namespace

void runGuarded(const std::function<void()>& command, const FailureReport& report) noexcept {
    try {
        command();
    } catch (const Failure& f) {
        tell(report, f.number, f.description);
    } catch (const std::bad_alloc&) {
        tell(report, 7, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        qWarning("internal error: %s", e.what());
        tell(report, 51, QStringLiteral("Internal error"));
    } catch (...) {
        tell(report, 51, QStringLiteral("Internal error"));
    }
}

} // namespace korvel

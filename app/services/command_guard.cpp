#include "services/command_guard.h"

#include "services/failure.h"

#include <QtGlobal>
#include <exception>
#include <new>

namespace korvel {

namespace {
void tell(const FailureReport& report, const Failure& failure) noexcept {
    try {
        report(failure.number, failure.description);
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
        tell(report, f);
    } catch (const std::bad_alloc&) {
        tell(report, Failure(FailureKind::OutOfMemory));
    } catch (const std::exception& e) {
        qWarning("internal error: %s", e.what());
        tell(report, Failure(FailureKind::InternalError));
    } catch (...) {
        tell(report, Failure(FailureKind::InternalError));
    }
}

} // namespace korvel

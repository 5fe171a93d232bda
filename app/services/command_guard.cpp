#include "services/command_guard.h"

#include "services/failure.h"

#include <QtGlobal>
#include <exception>
#include <new>

namespace korvel {

namespace {
void tell(const std::function<FailureReporter&()>& reporter, const QString& procedure,
          const Failure& failure) noexcept {
    try {
        reporter().writeerror(failure.number, failure.description, procedure);
    } catch (...) {
        // The report itself failed (no memory for the message box): nothing is left
        // to tell it with, and ending the program would lose the panes.
        qWarning("a failure could not be reported");
    }
}
} // namespace

void runGuarded(const std::function<void()>& command,
                const std::function<FailureReporter&()>& reporter,
                const QString& procedure) noexcept {
    try {
        command();
    } catch (const Failure& f) {
        tell(reporter, procedure, f);
    } catch (const std::bad_alloc&) {
        tell(reporter, procedure, Failure(FailureKind::OutOfMemory));
    } catch (const std::exception& e) {
        qWarning("internal error: %s", e.what());
        tell(reporter, procedure, Failure(FailureKind::InternalError));
    } catch (...) {
        tell(reporter, procedure, Failure(FailureKind::InternalError));
    }
}

} // namespace korvel

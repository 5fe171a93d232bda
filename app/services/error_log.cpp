/*
 * Turns a failure into a message box text and a line of the log file, then delivers both. The free
 * writeerror shows the box first and appends the line second, each step in its own try block, so a
 * failure in one does not stop the other or reach the caller.
 */
#include "services/error_log.h"

#include "text/ansi_codec.h"
#include "text/date_text.h"
#include "text/program_folder.h"

#include "services/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace korvel {

QString errorMessageText(int number, const QString& name) {
    const QString head = number == -1 ? QStringLiteral("Error: Unknown number (Non standard)")
                                      : QStringLiteral("Error: ") + QString::number(number);
    return head + QStringLiteral("\r\n") + name;
}

QString errorNumberText(int number) {
    // Widened before the sign is changed, since negating the smallest int would overflow. The sign
    // stays outside the padding: 7 gives 00007 and -1 gives -00001.
    const qint64 magnitude = number < 0 ? -static_cast<qint64>(number) : number;
    const QString digits = QStringLiteral("%1").arg(magnitude, 5, 10, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

QByteArray errorLogLine(const QDateTime& when, int number, const QString& name,
                        const QString& procedure) {
    const QString line = dateText(when.date()) + QStringLiteral("  ") + timeText(when.time()) +
                         QStringLiteral("  ") + procedure + QStringLiteral("  ") +
                         errorNumberText(number) + QStringLiteral(" . ") + name +
                         QStringLiteral("\r\n");
    return toAnsi(line);
}

void writeerror(Prompts& prompts, const Clock& clock, const QString& folder, int number,
                const QString& name, const QString& procedure) {
    // The user hears about the failure first, whatever happens to the log.
    try {
        prompts.messageBox(errorMessageText(number, name), MsgButtons::Ok, MsgIcon::Critical,
                           ProgramTitle);
    } catch (...) {
    }
    try {
        // The line is built before the file is opened, so an exception while building it leaves no
        // descriptor open.
        const QByteArray line = errorLogLine(clock.now(), number, name, procedure);
        // A FIFO in the log's place would block the window in open() for good.
        const OpenedFile log =
            openRegularFile(programPath(folder, ErrorLogFileName), O_WRONLY | O_APPEND | O_CREAT);
        if (log.fd < 0)
            return;
        qint64 at = 0;
        // A write may take only part of the line, so the loop goes on from the first byte not yet
        // written.
        while (at < line.size()) {
            const ssize_t n =
                ::write(log.fd, line.constData() + at, static_cast<std::size_t>(line.size() - at));
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (n < 0 && errno == EINTR)
                continue;
            // Zero ends the loop as an error does, otherwise it could spin without progress. The
            // rest of the line is dropped.
            if (n <= 0)
                break;
            at += n;
        }
        ::close(log.fd);
    } catch (...) {
        // A log that cannot be written is no reason to end the program.
    }
}

} // namespace korvel

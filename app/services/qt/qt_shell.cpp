/*
 * Passes requests on to the desktop and reports whether they could be handed over, without waiting
 * for what opens. Addresses are first made into a URL by desktopUrl, while the dialogs and system
 * information go through startFirst, which picks one program from a candidate list.
 */
#include "services/qt/qt_shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>

namespace korvel {

QtShell::QtShell(QString programFolder) : programFolder_(std::move(programFolder)) {}

QUrl desktopUrl(const QString& address, const QString& folder) {
    const QString text = address.trimmed();
    static const QString mailto = QStringLiteral("mailto:");
    // The prefix is matched in any case and put back in lower case: "MailTo:  name" becomes
    // "mailto:name".
    if (text.startsWith(mailto, Qt::CaseInsensitive))
        return QUrl(mailto + text.mid(mailto.size()).trimmed());
    return QUrl::fromUserInput(text, folder);
}

bool QtShell::openUrl(const QString& url) {
    const QUrl target = desktopUrl(url, programFolder_);
    // A blank address gives an empty URL and ends here, before the desktop is asked.
    if (!target.isValid() || target.isEmpty())
        return false;
    return QDesktopServices::openUrl(target);
}

bool QtShell::startFirst(const std::vector<DesktopProgram>& candidates) {
    // Only the program found here is started; if its start fails, the result is false and no
    // further candidate is tried.
    const auto found = firstAvailable(candidates, currentDesktops(), finder);
    // A fixed program and argument list: nothing passes through a shell.
    return found && QProcess::startDetached(found->program, found->arguments);
}

bool QtShell::showShutDownDialog() {
    return startFirst(shutDownDialogPrograms());
}

bool QtShell::startSystemInformation() {
    return startFirst(systemInformationPrograms());
}

bool QtShell::showFindFiles() {
    if (programFolder_.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(programFolder_));
}

// The desktop offers one alert sound; its kind and pitch are the desktop's.
void QtShell::messageBeep(std::uint32_t) {
    QApplication::beep();
}

void QtShell::beep(int, int) {
    QApplication::beep();
}

} // namespace korvel

// Shell services on the desktop: links and mail through the desktop's own
// handlers, its leave dialog, its system information program, its file manager.
#pragma once

#include "services/platform.h"

#include "services/qt/desktop_programs.h"

#include <QUrl>

namespace korvel {

class QtShell : public Shell {
public:
    // Relative links and the file manager start from the program folder.
    explicit QtShell(QString programFolder = {});

    bool openUrl(const QString& url) override;
    bool showShutDownDialog() override;
    bool startSystemInformation() override;
    bool showFindFiles() override;
    void messageBeep(std::uint32_t type) override;
    void beep(int frequencyHz, int durationMs) override;

    // Where programs are looked for; tests point it elsewhere.
    ProgramFinder finder;

private:
    bool startFirst(const std::vector<DesktopProgram>& candidates);
    QString programFolder_;
};

// What the desktop is asked to open for an address: web addresses as the
// user would type them, "mailto:" without blanks before the address (mail
// programs take a leading %20 as part of the address), file names relative to
// `folder`.
QUrl desktopUrl(const QString& address, const QString& folder);

} // namespace korvel

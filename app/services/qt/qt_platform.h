// The Qt implementations of every platform service, owned in one place;
// main() builds one and hands platform() to the windows.
#pragma once

#include "services/platform.h"
#include "services/qt/qt_clipboard.h"
#include "services/qt/qt_clock.h"
#include "services/qt/qt_printer.h"
#include "services/qt/qt_prompts.h"
#include "services/qt/qt_shell.h"
#include "services/qt/qt_system_dialogs.h"

class QCoreApplication;

namespace korvel {

struct QtPlatform {
    explicit QtPlatform(const QString& programFolder) : dialogs(&printer), shell(programFolder) {}
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    QtPrompts prompts;
    QtClipboard clipboard;
    QtClock clock;
    QtPrinter printer;
    QtSystemDialogs dialogs;
    QtShell shell;

    Platform platform() {
        return Platform{&prompts, &clipboard, &clock, &printer, &dialogs, &shell};
    }
};

// Loads Qt's own Russian texts (standard dialogs and buttons) once at start.
// False when the translation is not installed; the program still runs.
bool installRussianTranslation(QCoreApplication& app);

} // namespace korvel

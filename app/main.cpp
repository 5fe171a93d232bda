// Korvel's start routine: the settings record, the program-wide services
// object, then either the settings dialog alone or the splash and the main window.
#include "command_line/command_line.h"
#include "korvel_version.h"
#include "program/program.h"
#include "services/qt/qt_platform.h"
#include "text/program_folder.h"
#include "text/regional.h"
#include "window/start_arguments.h"
#include "window/ui/program_icon.h"
#include "window/ui/program_style.h"
#include "window/ui/program_windows.h"

#include <QApplication>
#include <cstdio>

namespace {

// An unset variable and an empty one both count as missing. QT_QPA_PLATFORM alone is enough, since
// it can name a Qt platform such as offscreen that needs no display.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    // Before QApplication, which needs a display: --help and --version work without one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const korvel::CommandLine line = korvel::parseKorvelCommandLine(arguments);
    if (line.action != korvel::CommandLine::Action::Run)
        return korvel::reportCommandLine(line);

    // Has to come before QApplication, which aborts the process when it cannot reach a display;
    // here the user gets a message and exit code 1.
    if (!displayAvailable()) {
        std::fputs("Korvel needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set).\n"
                   "To evaluate expressions without one, use korvel-eval, for example:\n"
                   "  korvel-eval '2+3*sin(30)'\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new korvel::ProgramStyle);
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    QApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    QApplication::setWindowIcon(korvel::programIcon());

    // applicationDirPath() needs the application object, so the folder is resolved only now.
    const QString folder = korvel::resolveProgramFolder(QApplication::applicationDirPath());
    // The order of these locals is also their lifetime: windows goes first, then program, then
    // services, then app, so nothing outlives what it refers to.
    korvel::QtPlatform services(folder);
    korvel::installRussianTranslation(app);

    korvel::Program program(services.platform(), korvel::Regional::fromSystem(), folder);
    korvel::ProgramWindows windows(program, [] { QCoreApplication::exit(0); });
    windows.start(korvel::argumentText(line.arguments));
    // exit() has no effect before exec() runs. If start() leaves no window open, entering the
    // event loop would wait for an end that has already been asked for.
    if (!windows.windowsLeft())
        return 0;
    return QApplication::exec();
}

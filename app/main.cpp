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
#include <QList>
#include <cstdio>
#include <cstdlib>

namespace {

// An unset variable and an empty one both count as missing. QT_QPA_PLATFORM alone is enough, since
// it can name a Qt platform such as offscreen that needs no display.
bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The display settings that named the display Qt could not reach.
QByteArray displaySettings() {
    QByteArrayList named;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            named << QByteArray(name) + '=' + qgetenv(name);
    }
    return named.join(", ");
}

// While QApplication connects to the display, Qt's messages are held back. When
// no platform plugin can connect, Qt ends the program with a fatal message that
// talks of reinstalling it; the user gets one line and status 1 instead. Once the
// connection stands, the held messages are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;

void holdStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "korvel: cannot connect to the graphical display (%s); korvel-eval "
                     "evaluates expressions without one.\n",
                     displaySettings().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

void passOnHeldMessages() {
    qInstallMessageHandler(passOn);
    for (const HeldMessage& m : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (passOn) // Qt hands back its own default handler when none was installed
            passOn(m.type, context, m.text);
    }
    heldMessages.clear();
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

    if (!displayAvailable()) {
        std::fputs("Korvel needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set).\n"
                   "To evaluate expressions without one, use korvel-eval, for example:\n"
                   "  korvel-eval '2+3*sin(30)'\n",
                   stderr);
        return 1;
    }

    passOn = qInstallMessageHandler(holdStartMessages);
    QApplication app(argc, argv);
    passOnHeldMessages();
    QApplication::setStyle(new korvel::ProgramStyle);
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    QApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    QApplication::setWindowIcon(korvel::programIcon());

    const QString folder = korvel::resolveProgramFolder(QApplication::applicationDirPath());
    korvel::QtPlatform services(folder);
    korvel::installRussianTranslation(app);

    korvel::Program program(services.platform(), korvel::Regional::fromSystem(), folder);
    korvel::ProgramWindows windows(program, [] { QCoreApplication::exit(0); });
    windows.start(korvel::argumentText(line.arguments));
    if (!windows.windowsLeft())
        return 0;
    return QApplication::exec();
}

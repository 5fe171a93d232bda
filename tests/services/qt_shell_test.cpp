// Shell services on the desktop: addresses, the stand-in programs, the
// Russian translation.
#include "services/qt/qt_platform.h"
#include "services/qt/qt_shell.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace korvel;

// Checks the choices the shell code makes without starting a program: desktopUrl cleans up an
// address, and firstAvailable picks a program for the running desktop. Both are plain functions,
// and programs are looked up through a finder that gives a full path, or an empty string when the
// program is not installed. QtShell is then run with a finder that finds nothing, so its services
// have to report failure. The last tests cover the Russian translation and the set of services
// that QtPlatform hands out.
TEST(DesktopUrl, AddressesAsTheDesktopGetsThem) {
    struct Row {
        QString address;
        QString expected;
    };
    const Row rows[] = {
        {"mailto: author@example.org", "mailto:author@example.org"},
        {"mailto:author@example.org", "mailto:author@example.org"},
        {"MAILTO:  a@b.ru", "mailto:a@b.ru"},
        {"http://example.org/a b", "http://example.org/a%20b"},
        {"www.example.org", "http://www.example.org"},
        {"https://пример.рф/", "https://xn--e1afmkfd.xn--p1ai/"},
    };
    // The fully encoded form is compared because Qt's default form may show such characters
    // decoded.
    for (const Row& r : rows)
        EXPECT_EQ(desktopUrl(r.address, "/opt/korvel").toString(QUrl::FullyEncoded), r.expected)
            << r.address.toStdString();
}

TEST(DesktopPrograms, TheRunningDesktopsOwnToolComesFirst) {
    const QStringList installed = {"gnome-session-quit", "xfce4-session-logout", "qdbus"};
    // Stands in for the search on disk, so the result doesn't depend on what this machine has
    // installed.
    auto finder = [&](const QString& p) {
        return installed.contains(p) ? "/usr/bin/" + p : QString();
    };
    struct Row {
        QStringList desktops;
        QString program;
    };
    // A name anywhere in the desktop list counts: "ubuntu" matches nothing here, but "GNOME" after
    // it does. With no desktop, or with LXQt, whose row finds no tool of its own among the
    // installed ones, the choice falls back to gnome-session-quit.
    const Row rows[] = {
        {{"XFCE"}, "/usr/bin/xfce4-session-logout"},
        {{"ubuntu", "GNOME"}, "/usr/bin/gnome-session-quit"},
        {{"KDE"}, "/usr/bin/qdbus"},
        {{}, "/usr/bin/gnome-session-quit"},
        {{"LXQt"}, "/usr/bin/gnome-session-quit"},
    };
    for (const Row& r : rows) {
        const auto found = firstAvailable(shutDownDialogPrograms(), r.desktops, finder);
        // Stops before found is dereferenced when it is empty.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->program, r.program) << r.desktops.join(":").toStdString();
    }
    // On KDE the program is just a message sender, so the request itself lies in the arguments and
    // has to be checked as well.
    const auto kde = firstAvailable(shutDownDialogPrograms(), {"KDE"}, finder);
    EXPECT_EQ(kde->arguments,
              QStringList({"org.kde.ksmserver", "/KSMServer", "logout", "1", "0", "0"}))
        << "confirm = 1: the dialog asks the user";
    EXPECT_EQ(firstAvailable(shutDownDialogPrograms(), {"GNOME"}, finder)->arguments,
              QStringList({"--power-off"}))
        << "without --no-prompt the dialog asks";
}

TEST(DesktopPrograms, NoCandidateFound) {
    auto none = [](const QString&) { return QString(); };
    EXPECT_FALSE(firstAvailable(shutDownDialogPrograms(), {"GNOME"}, none).has_value());
    EXPECT_FALSE(firstAvailable(systemInformationPrograms(), {}, none).has_value());
    // Holds for every candidate in the list, also those for desktops not tried above: with this
    // option the session would end without asking the user.
    for (const auto& c : shutDownDialogPrograms())
        EXPECT_FALSE(c.arguments.contains("--no-prompt")) << c.program.toStdString();
}

TEST(QtShell, WithoutTheDesktopsProgramsTheServicesReportUnavailable) {
    QtShell shell;
    int asked = 0;
    // Counts the lookups and finds nothing.
    shell.finder = [&](const QString&) {
        ++asked;
        return QString();
    };
    EXPECT_FALSE(shell.showShutDownDialog());
    EXPECT_FALSE(shell.startSystemInformation());
    // The sum shows that both services tried their whole list, with one lookup for each candidate,
    // before giving up.
    EXPECT_EQ(asked, int(shutDownDialogPrograms().size() + systemInformationPrograms().size()));
    EXPECT_FALSE(shell.showFindFiles()) << "no program folder";
    EXPECT_FALSE(shell.openUrl(QString()));
}

TEST(QtPlatform, RussianTranslationLoadsOnceAndGivesQtsOwnTexts) {
    auto& app = *QCoreApplication::instance();
    ASSERT_TRUE(installRussianTranslation(app)) << "qt6-translations-l10n is not installed";
    // The second call also reports success but must not add another translator; the count of one
    // below proves it.
    ASSERT_TRUE(installRussianTranslation(app));
    EXPECT_EQ(app.findChildren<QTranslator*>("korvelQtRussian").size(), 1);
    // Looked up in Qt's own contexts, where its standard buttons and dialogs take their texts.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Да");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "Открыть");
}

TEST(QtPlatform, PlatformHandsOutEveryService) {
    QtPlatform qt("/opt/korvel");
    const Platform p = qt.platform();
    // The pointers lead to the members of qt itself, so qt has to outlive the platform it hands
    // out.
    EXPECT_EQ(p.prompts, &qt.prompts);
    EXPECT_EQ(p.clipboard, &qt.clipboard);
    EXPECT_EQ(p.clock, &qt.clock);
    EXPECT_EQ(p.printer, &qt.printer);
    EXPECT_EQ(p.dialogs, &qt.dialogs);
    EXPECT_EQ(p.shell, &qt.shell);
    // Uses the real clipboard: text comes back unchanged, and after clear() it reads as empty.
    qt.clipboard.setText("3,5");
    EXPECT_EQ(qt.clipboard.text(), "3,5");
    qt.clipboard.clear();
    EXPECT_EQ(qt.clipboard.text(), QString());
}

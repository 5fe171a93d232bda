/*
 * Holds fixed lists of desktop tools and picks the one that suits this machine. One of the lists
 * goes to firstAvailable() together with the names from currentDesktops(), and a copy of the
 * chosen entry comes back with its path filled in. Nothing here starts a program.
 */
#include "services/qt/desktop_programs.h"

#include <QStandardPaths>

namespace korvel {

const std::vector<DesktopProgram>& shutDownDialogPrograms() {
    // Each opens the desktop's leave dialog, where the user picks what to do.
    // KDE's session manager: logout(confirm = 1, default type, default mode) asks first.
    const QStringList ksmserver = {QStringLiteral("org.kde.ksmserver"),
                                   QStringLiteral("/KSMServer"),
                                   QStringLiteral("logout"),
                                   QStringLiteral("1"),
                                   QStringLiteral("0"),
                                   QStringLiteral("0")};
    // Built once and kept for the life of the process, so the returned reference stays valid. The
    // two KDE entries make the same call through differently named tools, qdbus6 being tried
    // first.
    static const std::vector<DesktopProgram> list = {
        {QStringLiteral("gnome-session-quit"),
         {QStringLiteral("--power-off")},
         QStringLiteral("GNOME")},
        {QStringLiteral("xfce4-session-logout"), {}, QStringLiteral("XFCE")},
        {QStringLiteral("lxqt-leave"), {}, QStringLiteral("LXQt")},
        {QStringLiteral("mate-session-save"),
         {QStringLiteral("--shutdown-dialog")},
         QStringLiteral("MATE")},
        {QStringLiteral("cinnamon-session-quit"),
         {QStringLiteral("--power-off")},
         QStringLiteral("X-Cinnamon")},
        {QStringLiteral("lxde-logout"), {}, QStringLiteral("LXDE")},
        {QStringLiteral("qdbus6"), ksmserver, QStringLiteral("KDE")},
        {QStringLiteral("qdbus"), ksmserver, QStringLiteral("KDE")},
    };
    return list;
}

const std::vector<DesktopProgram>& systemInformationPrograms() {
    // The first entry names no desktop, so under KDE it is tried only after kinfocenter and
    // ksysguard, although it heads the list.
    static const std::vector<DesktopProgram> list = {
        {QStringLiteral("hardinfo"), {}, {}},
        {QStringLiteral("kinfocenter"), {}, QStringLiteral("KDE")},
        {QStringLiteral("gnome-system-monitor"), {}, QStringLiteral("GNOME")},
        {QStringLiteral("mate-system-monitor"), {}, QStringLiteral("MATE")},
        {QStringLiteral("xfce4-taskmanager"), {}, QStringLiteral("XFCE")},
        {QStringLiteral("ksysguard"), {}, QStringLiteral("KDE")},
    };
    return list;
}

QStringList currentDesktops() {
    // An unset variable gives an empty list, and firstAvailable() then goes by list order alone.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

std::optional<DesktopProgram> firstAvailable(const std::vector<DesktopProgram>& candidates,
                                             const QStringList& desktops,
                                             const ProgramFinder& find) {
    auto located = [&](const DesktopProgram& c) -> std::optional<DesktopProgram> {
        // An empty std::function tests false, which selects the search on PATH.
        const QString path = find ? find(c.program) : QStandardPaths::findExecutable(c.program);
        if (path.isEmpty())
            return std::nullopt;
        return DesktopProgram{path, c.arguments, c.desktop};
    };
    auto ours = [&](const DesktopProgram& c) {
        return !c.desktop.isEmpty() && desktops.contains(c.desktop, Qt::CaseInsensitive);
    };
    // Two passes with opposite tests, so a candidate is looked up at most once and list order
    // holds within each pass. With {"KDE"}, qdbus6 and qdbus are tried before gnome-session-quit.
    for (const DesktopProgram& c : candidates)
        if (ours(c))
            if (auto found = located(c))
                return found;
    for (const DesktopProgram& c : candidates)
        if (!ours(c))
            if (auto found = located(c))
                return found;
    return std::nullopt;
}

} // namespace korvel

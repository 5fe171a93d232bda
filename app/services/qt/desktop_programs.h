// The desktop's own programs that stand in for the old shell services: each
// candidate is a fixed program with fixed arguments, started only when found
// on PATH. Nothing here shuts down or logs out by itself; the leave dialogs
// all ask the user first.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace korvel {

struct DesktopProgram {
    QString program;
    QStringList arguments;
    QString desktop; // the XDG_CURRENT_DESKTOP name it belongs to; empty: any
};

// Candidates in order of preference.
const std::vector<DesktopProgram>& shutDownDialogPrograms();
const std::vector<DesktopProgram>& systemInformationPrograms();

// The desktops named by XDG_CURRENT_DESKTOP ("ubuntu:GNOME" gives two).
QStringList currentDesktops();

// The first candidate whose program `find` locates (by default on PATH), with
// its program replaced by the full path found. Candidates of the running
// desktop come first: another desktop's tool may be installed but useless here.
using ProgramFinder = std::function<QString(const QString& program)>;
std::optional<DesktopProgram> firstAvailable(const std::vector<DesktopProgram>& candidates,
                                             const QStringList& desktops,
                                             const ProgramFinder& find = {});

} // namespace korvel

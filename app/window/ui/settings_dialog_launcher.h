// Opening the settings dialog from the start routine and the main window.
#pragma once

class QWidget;

namespace korvel {

class Program;

// Modal: returns when the dialog has closed.
void showSettingsDialogModal(Program& program, QWidget* parent);
// Modeless: the dialog lives on its own until one of its buttons closes it.
void showSettingsDialogModeless(Program& program);

} // namespace korvel

/*
 * Creates the settings dialog on the stack for the blocking call, and on the heap, deleted on
 * close, for the modeless one.
 */
#include "window/ui/settings_dialog_launcher.h"

#include "settings/ui/settings_dialog.h"

namespace korvel {

void showSettingsDialogModal(Program& program, QWidget* parent) {
    SettingsDialog dialog(program, parent);
    dialog.exec();
}

void showSettingsDialogModeless(Program& program) {
    auto* dialog = new SettingsDialog(program);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace korvel

#include "window/ui/settings_dialog_launcher.h"

#include "settings/dialog/form2.h"

namespace korvel {

void showSettingsDialogModal(Program& program, QWidget* parent) {
    Form2 dialog(program, parent);
    dialog.exec();
}

void showSettingsDialogModeless(Program& program) {
    auto* dialog = new Form2(program);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace korvel

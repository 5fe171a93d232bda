// The settings dialog: shows the Settings record, changes SaveGeometry and
// PaneFontName at once, and stores the rest on "Сохранить". It is left only by
// its two buttons: no close box; Esc and close requests (Alt+F4) are ignored.
// What it asks of other windows goes through the program's WindowRouter.
#pragma once

#include "settings/ui/settings_dialog_controls.h"

#include <QDialog>
#include <functional>

namespace korvel {

class Program;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(Program& program, QWidget* parent = nullptr);

    // "Сохранить": stores the controls into the record and options.calc, then
    // shows the main window and has it apply the record. A font size the panes
    // cannot take keeps the dialog open.
    void save();
    // "Отмена": back to the main window, or the end of the program when no
    // record was ever saved.
    void cancel();

    void reject() override; // Esc and the like: the dialog stays

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRecord();
    void setSaveGeometry(bool on);
    void chooseBackColour();
    void chooseTextColour();
    void chooseFont();
    void chooseColour(ColourSwatch* swatch);
    void prepareDialogs();
    void leave(int result);
    // Runs a command of the dialog; whatever escapes it goes to error.txt
    // under `procedure` and the dialog lives on.
    void guarded(const char* procedure, const std::function<void()>& command);

    Program& program_;
    double twipsPerPixelX_ = 15;
    double twipsPerPixelY_ = 15;
    bool leaving_ = false;
    SettingsDialogControls ui_;
};

} // namespace korvel

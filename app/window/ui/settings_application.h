// The settings application: each tick of the settings timer applies the Settings
// record to the main window (its constants menu, state, size, place, fonts,
// colours and style); a record that cannot be applied opens the settings dialog
// and closes the window.
#pragma once

#include "services/failure_report.h"

#include <QString>

class QTimer;
class QWidget;

namespace korvel {

struct PaneAppearance;
class Program;
class WindowFrame;

// What the settings application changes in the window beside its frame.
class SettingsApplicationHost : public FailureReporter {
public:
    virtual ~SettingsApplicationHost() = default;
    virtual void rebuildConstantsMenu() = 0;
    virtual void showAngleMeasure(bool degrees) = 0;
    virtual void applyAppearance(const PaneAppearance& appearance) = 0;
};

class SettingsApplication {
public:
    SettingsApplication(Program& program, QWidget& window, WindowFrame& frame,
                        SettingsApplicationHost& host, QTimer& settingsTimer,
                        QTimer& autosaveTimer);

    // One tick of the settings timer; failures end in the settings dialog.
    void tick();

private:
    void apply(bool first);
    void failed();

    Program& program_;
    QWidget& window_;
    WindowFrame& frame_;
    SettingsApplicationHost& host_;
    QTimer& settingsTimer_;
    QTimer& autosaveTimer_;
    bool first_ = true;
};

} // namespace korvel

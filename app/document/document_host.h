// What the document, editing and clock commands need from the main window.
#pragma once

#include "document/clock_display.h"
#include "document/pane_host.h"
#include "services/failure.h"
#include "settings/settings_record.h"

#include <QString>

class QObject;

namespace korvel {

class CdlgEx;

class DocumentHost : public PaneHost {
public:
    virtual void setWindowCaption(const QString& caption) = 0;
    // What "Новый" redoes of the window's loading: the beep, the main pane to the front
    // with its menu check, an untitled document with its caption, and the date line as
    // the results pane.
    virtual void repeatLoadSteps() = 0;
    // Captions of the menu items that show the time and the date.
    virtual void setClockCaptions(const QString& time, const QString& date) = 0;

    virtual SettingsRecord& settings() = 0;
    virtual CdlgEx& windowDialogs() = 0; // the main window's own CdlgEx
    // The window the dialogs of these commands go over.
    virtual QObject* dialogOwner() = 0;
    virtual ClockDisplay* clockDisplay() = 0; // Picture1
};

} // namespace korvel

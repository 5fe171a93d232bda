// A recording stand-in for the main window as the document commands see it.
#pragma once

#include "document/clock_display.h"
#include "document/document_commands.h"
#include "document/document_file.h"
#include "document/document_host.h"
#include "fakes/fake_panes.h"
#include "fakes/fake_platform.h"
#include "services/cdlgex.h"

#include <QObject>
#include <QTime>
#include <optional>

namespace korvel::testing {

class FakeDocumentHost : public FakePanes<DocumentHost> {
public:
    FakeDocumentHost(const Platform& platform, const QString& folder, const Regional& regional)
        : dialogs(platform, folder), clock(platform.clock), regional(regional) {
        settings_.DocumentPath = documentPathField(UntitledDocument);
    }

    void setWindowCaption(const QString& c) override { caption = c; }
    // What the main window redoes for "Новый" (the beep aside): the main pane in front,
    // an untitled document with its caption, the date line as the results pane.
    void repeatLoadSteps() override {
        ++loadStepRepeats;
        current = Pane::Main;
        settings_.DocumentPath = documentPathField(UntitledDocument);
        caption = documentCaption(settings_.DocumentPath);
        setResultsText(documentDateLine(clock->now(), regional));
    }
    void setClockCaptions(const QString& time, const QString& date) override {
        timeCaption = time;
        dateCaption = date;
    }

    SettingsRecord& settings() override { return settings_; }
    CdlgEx& windowDialogs() override { return dialogs; }
    QObject* dialogOwner() override { return &window_; }
    ClockDisplay* clockDisplay() override { return &clockShown; }

    QString caption;
    QString timeCaption = QStringLiteral("00:00:00");
    QString dateCaption;
    int loadStepRepeats = 0;

    // The clock face: the time its hands were last moved to.
    struct RecordingClock : ClockDisplay {
        std::optional<QTime> shown;
        void setTime(const QTime& time) override { shown = time; }
    } clockShown;

    CdlgEx dialogs;

private:
    Clock* clock;
    Regional regional;
    SettingsRecord settings_;
    QObject window_;
};

} // namespace korvel::testing

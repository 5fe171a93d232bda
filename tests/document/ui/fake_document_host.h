// A recording stand-in for the main window as the document commands see it.
#pragma once

#include "document/document_file.h"
#include "document/ui/clock_face.h"
#include "document/ui/document_commands.h"
#include "document/ui/document_host.h"
#include "fakes/fake_platform.h"
#include "services/qt/cdlgex.h"

#include <QWidget>

namespace korvel::testing {

class FakeDocumentHost : public DocumentHost {
public:
    FakeDocumentHost(const Platform& platform, const QString& folder, const Regional& regional)
        : dialogs(platform, folder), clock(platform.clock), regional(regional) {
        face = new ClockFace(&window_);
        settings_.DocumentPath = documentPathField(UntitledDocument);
    }

    QString mainText() const override { return main; }
    // Like the main pane's change handler: no CR LF pair survives in it.
    void setMainText(const QString& text) override {
        main = text;
        main.remove(QStringLiteral("\r\n"));
        ++mainWrites;
    }
    QString resultsText() const override { return results; }
    // Like the results pane's change handler: every write brings it to the front.
    void setResultsText(const QString& text) override {
        results = text;
        mainCurrent = false;
        ++resultsWrites;
    }

    bool mainPaneCurrent() const override { return mainCurrent; }
    int selectionStart(bool mainPane) const override {
        return mainPane ? mainSelection.start : resultsSelection.start;
    }
    int selectionLength(bool mainPane) const override {
        return mainPane ? mainSelection.length : resultsSelection.length;
    }
    QString selectedText(bool mainPane) const override {
        const auto& s = mainPane ? mainSelection : resultsSelection;
        return (mainPane ? main : results).mid(s.start, s.length);
    }

    void setWindowCaption(const QString& c) override { caption = c; }
    // What the main window redoes for "Новый" (the beep aside): the main pane in front,
    // an untitled document with its caption, the date line as the results pane.
    void repeatLoadSteps() override {
        ++loadStepRepeats;
        mainCurrent = true;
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
    QWidget* window() override { return &window_; }
    ClockFace* clockFace() override { return face; }

    struct Selection {
        int start = 0;
        int length = 0;
    };

    QString main;
    QString results;
    bool mainCurrent = true;
    Selection mainSelection, resultsSelection;
    QString caption;
    QString timeCaption = QStringLiteral("00:00:00");
    QString dateCaption;
    int loadStepRepeats = 0;
    int mainWrites = 0;
    int resultsWrites = 0;

    CdlgEx dialogs;
    ClockFace* face = nullptr;

private:
    Clock* clock;
    Regional regional;
    SettingsRecord settings_;
    QWidget window_;
};

} // namespace korvel::testing

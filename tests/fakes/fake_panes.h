// The two panes as plain strings, each with its own selection, behind any host
// interface that extends PaneHost. Writes behave as the window's panes do: the
// main pane drops CR LF pairs, and every results write brings that pane to the
// front.
#pragma once

#include "document/pane_host.h"

#include <QString>
#include <vector>

namespace korvel::testing {

struct ReportedFailure {
    int number;
    QString description;
    QString procedure;
};

template <class Host> class FakePanes : public Host {
public:
    struct Selection {
        int start = 0;
        int length = 0;
    };

    QString main, results;
    Pane current = Pane::Main;
    Selection mainSelection, resultsSelection;
    int mainWrites = 0;
    int resultsWrites = 0;
    std::vector<ReportedFailure> failures;

    Selection& selection(Pane pane) {
        return pane == Pane::Main ? mainSelection : resultsSelection;
    }
    const Selection& selection(Pane pane) const {
        return pane == Pane::Main ? mainSelection : resultsSelection;
    }

    QString mainText() const override { return main; }
    void setMainText(const QString& text) override {
        main = text;
        main.remove(QStringLiteral("\r\n"));
        ++mainWrites;
    }
    QString resultsText() const override { return results; }
    void setResultsText(const QString& text) override {
        results = text;
        current = Pane::Results;
        ++resultsWrites;
    }
    Pane currentPane() const override { return current; }
    int selectionStart(Pane pane) const override { return selection(pane).start; }
    int selectionLength(Pane pane) const override { return selection(pane).length; }
    QString selectedText(Pane pane) const override {
        const Selection& s = selection(pane);
        return (pane == Pane::Main ? main : results).mid(s.start, s.length);
    }
    // The caret is an empty selection.
    void setCaret(Pane pane, int position) override { selection(pane) = {position, 0}; }
    void writeerror(int number, const QString& description, const QString& procedure) override {
        failures.push_back({number, description, procedure});
    }
};

} // namespace korvel::testing

// The main window's two panes as the window-free commands see them. Texts use
// CR LF line ends; positions count in that text.
#pragma once

#include "services/failure_report.h"

#include <QString>

namespace korvel {

enum class Pane { Main, Results };

// Failures go to the box and error.txt through the FailureReporter it is.
class PaneHost : public FailureReporter {
public:
    virtual ~PaneHost() = default;

    virtual QString mainText() const = 0;
    virtual void setMainText(const QString& text) = 0;
    // The main pane's text from `position` on replaced by `text`, as one change.
    // A window overrides it to edit only the end of a long pane.
    virtual void replaceMainTextFrom(int position, const QString& text) {
        setMainText(mainText().left(position) + text);
    }
    virtual QString resultsText() const = 0;
    // Brings the results pane to the front, also when the text stays the same.
    virtual void setResultsText(const QString& text) = 0;
    // The results pane := its text followed by `text`, also bringing it to the
    // front. A window adds the text at the end rather than setting it all again.
    virtual void appendResultsText(const QString& text) { setResultsText(resultsText() + text); }

    // The current pane is the main pane while "Основное окно" is checked.
    virtual Pane currentPane() const = 0;
    virtual int selectionStart(Pane pane) const = 0;
    virtual int selectionLength(Pane pane) const = 0;
    virtual QString selectedText(Pane pane) const = 0;
    virtual void setCaret(Pane pane, int position) = 0;

    QString text(Pane pane) const { return pane == Pane::Main ? mainText() : resultsText(); }
    void setText(Pane pane, const QString& text) {
        if (pane == Pane::Main)
            setMainText(text);
        else
            setResultsText(text);
    }
};

} // namespace korvel

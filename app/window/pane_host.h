// What the window-free commands need from the main window's two panes. Texts use
// CR LF line ends; positions count in that text.
#pragma once

#include <QString>

namespace korvel {

class PaneHost {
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
    virtual void appendResultsText(const QString& text) = 0;

    // The current pane is the main pane while "Основное окно" is checked.
    virtual bool mainPaneCurrent() const = 0;
    virtual int selectionStart(bool mainPane) const = 0;
    virtual int selectionLength(bool mainPane) const = 0;
    virtual QString selectedText(bool mainPane) const = 0;
    virtual void setCaret(bool mainPane, int position) = 0;

    // A message box and a line in error.txt under the procedure's name.
    virtual void reportFailure(int number, const QString& description,
                               const QString& procedure) = 0;
};

} // namespace korvel

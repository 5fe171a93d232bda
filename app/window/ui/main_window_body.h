// The client area of the main window: the two panes in their frames, one on the
// other, the busy banner of long commands, the "SAVING..." banner behind the
// frames and the clock face above them.
#pragma once

#include "algebra/busy_indicator.h"
#include "document/pane_host.h"

#include <QElapsedTimer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace korvel {

class ClockFace;
struct PaneAppearance;

class MainWindowBody : public QWidget {
    Q_OBJECT
public:
    explicit MainWindowBody(QWidget* parent);

    QPlainTextEdit* pane(Pane which) const;
    ClockFace* clockFace() const { return clockFace_; }
    // The pane whose frame stands in front.
    Pane frontPane() const;

    // The pane's frame in front and shown; the other frame is hidden, so keys never
    // go to a pane nobody sees. The clock, when shown, stays above both.
    void showPane(Pane which);
    void showClock(bool shown);
    bool clockShown() const;

    // Hides both frames and shows "SAVING..." centred; hideSavingBanner leaves the
    // frames to showPane.
    void showSavingBanner();
    void hideSavingBanner();

    void applyAppearance(const PaneAppearance& appearance);

    // The banner, wait cursor and event pump of a long command.
    algebra::BusyIndicator& busyIndicator() { return busy_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Busy : public algebra::BusyIndicator {
    public:
        explicit Busy(MainWindowBody& body) : body_(body) { sincePump_.start(); }
        void showBanner(const QString& text) override;
        void hideBanner() override;
        void setWaitCursor(bool on) override;
        // Qt cannot peek at the queue; a little time since the last pump stands in
        // for waiting input, so clicks and repaints get through about 30 times a second.
        bool inputWaiting() override { return sincePump_.elapsed() >= 30; }
        void processEvents() override;

    private:
        MainWindowBody& body_;
        QElapsedTimer sincePump_;
        bool waiting_ = false;
    };

    QGroupBox* frame(Pane which) const;

    QGroupBox* mainFrame_ = nullptr;
    QPlainTextEdit* mainPane_ = nullptr;
    QGroupBox* resultsFrame_ = nullptr;
    QPlainTextEdit* resultsPane_ = nullptr;
    QLabel* busyBanner_ = nullptr;
    QLabel* savingBanner_ = nullptr;
    ClockFace* clockFace_ = nullptr;
    Busy busy_{*this};
};

} // namespace korvel

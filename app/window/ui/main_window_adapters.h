// The main window's faces towards the algebra tools: the results pane as a
// sink, and the banner, wait cursor and event pump of a long command.
#pragma once

#include "window/ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>

namespace korvel {

// The results pane as the algebra tools write it.
class Form1::ResultsPane : public algebra::ResultsSink {
public:
    explicit ResultsPane(Form1& form) : form_(form) {}
    QString text() const override { return form_.resultsText(); }
    void setText(const QString& text) override { form_.setResultsText(text); }
    void append(const QString& more) override { form_.appendResultsText(more); }

private:
    Form1& form_;
};

// The banner Text3 and the wait cursor of a long command.
class Form1::Busy : public algebra::BusyIndicator {
public:
    explicit Busy(Form1& form) : form_(form) { sincePump_.start(); }

    void showBanner(const QString& text) override {
        QLabel* banner = form_.Text3;
        banner->move((form_.Frame2->width() - banner->width()) / 2, banner->y());
        banner->setText(text);
        banner->show();
        banner->raise();
    }
    void hideBanner() override { form_.Text3->hide(); }
    void setWaitCursor(bool on) override {
        if (on && !waiting_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (!on && waiting_)
            QApplication::restoreOverrideCursor();
        waiting_ = on;
    }
    // Qt cannot peek at the queue; a little time since the last pump stands in
    // for waiting input, so clicks and repaints get through about 30 times a second.
    bool inputWaiting() override { return sincePump_.elapsed() >= 30; }
    void processEvents() override {
        QApplication::processEvents(QEventLoop::AllEvents);
        sincePump_.restart();
    }

private:
    Form1& form_;
    QElapsedTimer sincePump_;
    bool waiting_ = false;
};

} // namespace korvel

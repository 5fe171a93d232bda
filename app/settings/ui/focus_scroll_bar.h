// A scroll bar that the keyboard reaches: Tab gives it the focus, the arrow
// keys move it by one and Page Up/Down by its large step, and a focus frame
// shows which bar has the focus.
#pragma once

#include <QScrollBar>

namespace korvel {

class FocusScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit FocusScrollBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvel

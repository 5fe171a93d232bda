// An invisible button laid over other controls of a form (a colour swatch, the
// font row). It reports a click by mouse, Space or Enter, takes the focus with
// Tab and then shows a focus frame, around `setFocusArea` when one is given.
#pragma once

#include <QAbstractButton>

namespace korvel {

class ClickArea : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent = nullptr);

    // Where the focus frame goes, in the area's own coordinates.
    void setFocusArea(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect focusArea_;
};

} // namespace korvel

// A label that reports a click (a press and a release over it). Made
// focusable, it also reports Space and Enter and shows a focus frame; screen
// readers know it by `role` (a page tab, a link, a button) with a press action.
// Without text it is an invisible click area laid over other controls (a colour
// swatch, a row of the settings dialog).
#pragma once

#include <QAccessible>
#include <QLabel>

namespace korvel {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr,
                        QAccessible::Role role = QAccessible::Button);

    QColor textColor() const;
    void setTextColor(const QColor& color);
    QAccessible::Role accessibleRole() const { return role_; }
    // Selected: the header of the page in front.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    // Where the focus frame goes, in the label's own coordinates (empty: all of it).
    void setFocusArea(const QRect& area);

    // What a mouse click, Space or Enter does.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role role_;
    QRect focusArea_;
    bool pressed_ = false;
    bool selected_ = false;
};

} // namespace korvel

// Small self-drawn controls of the reference and About windows: picture
// buttons, filled rectangles and labels that report clicks. The buttons and
// the labels that act take the focus with Tab, show a focus frame and answer
// Space and Enter as a click.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QWidget>

class QSvgRenderer;

namespace korvel {

// A picture that acts as a button: it draws its image stretched over its
// rectangle and reports a click when the button is released over it. Screen
// readers know it as a push button named by its tooltip.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QString& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSvgRenderer* picture_ = nullptr;
};

// A filled rectangle with a thin outline.
class FilledShape : public QWidget {
    Q_OBJECT
public:
    explicit FilledShape(QWidget* parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::white;
};

// A label that reports a click (a press and a release over it). Made
// focusable, it also reports Space and Enter; screen readers know it by
// `role` (a page tab, a link, a button) with a press action.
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

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role role_;
    bool pressed_ = false;
    bool selected_ = false;
};

} // namespace korvel

// Small self-drawn controls of the reference window: picture buttons, which
// take the focus with Tab, show a focus frame and answer Space and Enter as a
// click, and filled rectangles.
#pragma once

#include <QAbstractButton>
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

} // namespace korvel

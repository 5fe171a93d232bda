// Small self-drawn controls of the reference and About windows: picture
// buttons, filled rectangles and labels that report clicks.
#pragma once

#include <QLabel>
#include <QWidget>

class QSvgRenderer;

namespace korvel {

// A picture that acts as a button: it draws its image stretched over its
// rectangle and reports a click when the button is released over it.
class ImageButton : public QWidget {
    Q_OBJECT
public:
    ImageButton(const QString& picture, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* picture_ = nullptr;
    bool pressed_ = false;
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

// A label that reports a click (a press and a release over it).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    QColor textColor() const;
    void setTextColor(const QColor& color);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace korvel

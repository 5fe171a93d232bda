// A line between two end points, the one control kind whose geometry is its
// end points rather than a rectangle. End points are in the parent's pixels;
// the widget covers their bounding box and paints the line inside it.
#pragma once

#include <QPoint>
#include <QWidget>

namespace korvel {

class LineControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int X1 READ X1 WRITE setX1)
    Q_PROPERTY(int Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(int X2 READ X2 WRITE setX2)
    Q_PROPERTY(int Y2 READ Y2 WRITE setY2)

public:
    explicit LineControl(QWidget* parent = nullptr);
    LineControl(QPoint p1, QPoint p2, QWidget* parent = nullptr);

    int X1() const { return p1_.x(); }
    int Y1() const { return p1_.y(); }
    int X2() const { return p2_.x(); }
    int Y2() const { return p2_.y(); }
    void setX1(int v);
    void setY1(int v);
    void setX2(int v);
    void setY2(int v);
    void setPoints(QPoint p1, QPoint p2);

    QColor BorderColor = Qt::black;
    int BorderWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPoint p1_, p2_;
};

} // namespace korvel

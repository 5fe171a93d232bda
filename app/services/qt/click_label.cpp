/*
 * Turns mouse and key input on a label into one clicked() signal and offers screen readers the
 * same action. A left press sets pressed_, and the release that follows reads it to decide whether
 * the two make a click, while Space and Enter emit at once. The accessible wrapper keeps no state
 * of its own: it asks the label for role, text and selection each time.
 */
#include "services/qt/click_label.h"

#include "services/qt/focus_frame.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace korvel {

namespace {

// Repeats from a held key are refused, so one long press of Enter gives one click.
bool isEnter(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !event->isAutoRepeat();
}

// What a screen reader hears of a label that acts: its text, its role, and a
// press action that clicks it.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : QAccessibleWidget(label, label->accessibleRole()) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

    QAccessible::Role role() const override { return label()->accessibleRole(); }
    QString text(QAccessible::Text t) const override {
        // A name set on the widget wins; the visible text stands in only when there is none.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()->accessibleRole() == QAccessible::PageTab) {
            s.selectable = true;
            s.selected = label()->isSelected();
        }
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* clickLabelFactory(const QString& className, QObject* object) {
    // The string has to match the meta-object's class name, namespace included. A null result
    // leaves the object to Qt's other factories.
    if (className == QLatin1String("korvel::ClickLabel") && object && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent, QAccessible::Role role)
    : QLabel(text, parent), role_(role) {
    // A static local is initialized once, so the first label installs the factory and later ones
    // add nothing.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(clickLabelFactory);
        return true;
    }();
    (void)factoryInstalled;
}

void ClickLabel::setFocusArea(const QRect& area) {
    focusArea_ = area;
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter p(this);
    paintFocusFrame(this, p, focusArea_);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    // A label that takes no focus leaves its keys to QLabel.
    if (focusPolicy() != Qt::NoFocus &&
        ((event->key() == Qt::Key_Space && !event->isAutoRepeat()) || isEnter(event))) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

QColor ClickLabel::textColor() const {
    return palette().color(QPalette::WindowText);
}

void ClickLabel::setTextColor(const QColor& color) {
    if (textColor() == color)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    // Taken here, so the release comes back to this label.
    pressed_ = true;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before pressed_ is cleared. On a label 40 pixels wide a release at x = 39 counts
    // and one at x = 40 does not. Releasing another button also clears pressed_, which cancels the
    // click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace korvel

#include "services/qt/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>

namespace korvel {

namespace {

QString plain(QString text) {
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

// The caption of the nearest labelled frame around `w`.
QString frameCaption(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(p); box && !box->title().isEmpty())
            return plain(box->title());
        if (p->isWindow())
            break;
    }
    return {};
}

// The caption of a label or check box as a screen reader should hear it.
QString captionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull() ? plain(label->text()) : QString();
    if (const auto* box = qobject_cast<const QAbstractButton*>(w))
        return qobject_cast<const QPushButton*>(w) ? QString() : plain(box->text());
    return {};
}

// The caption that lies under `w` (a click area over its label), else the one left of
// it on the same row, else the nearest one above it, as the windows lay them out. A
// label found this way becomes the field's buddy, which is how the desktop's
// accessibility bus relates a field to its label.
QString labelBeside(QWidget* w) {
    QWidget* parent = w->parentWidget();
    if (!parent)
        return {};
    const QRect r = w->geometry();
    QWidget* under = nullptr;
    QWidget* left = nullptr;
    QWidget* above = nullptr;
    int underArea = 0;
    int leftDistance = 0;
    int aboveDistance = 0;
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c == w || captionOf(c).isEmpty())
            continue;
        const QRect l = c->geometry();
        const QRect overlap = l.intersected(r);
        const bool sameRow =
            std::abs(l.center().y() - r.center().y()) <= std::min(l.height(), r.height()) / 2;
        const bool sameColumn = l.left() < r.right() && r.left() < l.right();
        const int area = overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
        if (area * 2 >= l.width() * l.height()) {
            if (!under || area > underArea) {
                under = c;
                underArea = area;
            }
        } else if (sameRow && l.left() < r.left()) {
            const int d = r.left() - l.right();
            if (!left || d < leftDistance) {
                left = c;
                leftDistance = d;
            }
        } else if (sameColumn && l.bottom() <= r.top()) {
            const int d = r.top() - l.bottom();
            if (!above || d < aboveDistance) {
                above = c;
                aboveDistance = d;
            }
        }
    }
    QWidget* found = under ? under : left ? left : above;
    if (!found)
        return {};
    if (auto* label = qobject_cast<QLabel*>(found);
        label && !label->buddy() && w->focusPolicy() != Qt::NoFocus)
        label->setBuddy(w);
    return captionOf(found);
}

QString nameFor(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!button->text().isEmpty())
            return plain(button->text());
    }
    if (!w->toolTip().isEmpty())
        return plain(w->toolTip());
    if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty())
        return plain(box->title());
    if (w->isWindow())
        return plain(w->windowTitle());
    // Containers are named by what they hold.
    if (!w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
        !qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QComboBox*>(w))
        return {};
    QString name = labelBeside(w);
    if (name.isEmpty())
        name = frameCaption(w);
    if (!name.isEmpty())
        return name;
    // Only a field's own window can tell what it is for.
    if (const QWidget* window = w->window(); window && !window->windowTitle().isEmpty())
        return plain(window->windowTitle());
    return w->objectName();
}

bool wantsName(const QWidget* w) {
    // Labels speak their own text; menus speak their actions' texts.
    if (qobject_cast<const QLabel*>(w) && !qobject_cast<const QLabel*>(w)->text().isEmpty())
        return false;
    if (qobject_cast<const QMenu*>(w))
        return false;
    // Inner parts of composite controls (a text box's viewport and scroll bars).
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return w->accessibleName().isEmpty();
}

} // namespace

void nameForAccessibility(QWidget* root) {
    if (!root)
        return;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!wantsName(w))
            continue;
        const QString name = nameFor(w);
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

AccessibleNamer::AccessibleNamer(QApplication& app) : QObject(&app) {
    app.installEventFilter(this);
}

bool AccessibleNamer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
            nameForAccessibility(w);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvel

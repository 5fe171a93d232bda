/*
 * Walks a window's widget tree depth first and lists the widgets that count as its controls.
 */
#include "services/qt/form_controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

namespace korvel {

namespace {

bool isContainer(const QWidget* w) {
    // Plain widgets and frames are matched by exact class, because composite widgets derive from
    // them too and a cast would open up their inner parts.
    const QMetaObject* m = w->metaObject();
    return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(w);
}

// Window furniture that a layout places, never a positioned control.
bool isFurniture(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QStatusBar*>(w) ||
           qobject_cast<const QToolBar*>(w) || qobject_cast<const QSizeGrip*>(w);
}

void collect(const QWidget* parent, QList<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A skipped widget takes its whole subtree with it. Qt gives names starting with "qt_" to
        // its own internal widgets.
        if (!w || w->isWindow() || isFurniture(w) || w->objectName().startsWith(u"qt_"))
            continue;
        out << w;
        if (isContainer(w))
            collect(w, out);
    }
}

} // namespace

QList<QWidget*> formControls(const QWidget* form) {
    QList<QWidget*> out;
    if (form)
        collect(form, out);
    return out;
}

} // namespace korvel

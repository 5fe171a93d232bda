// Text boxes claim Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A, Shift+Del, Alt+Backspace and
// more for their own editing. The menu owns those keys here: this filter turns
// down the pane's shortcut override for every key that a menu item uses, so the
// item's action fires instead.
#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <functional>

namespace korvel {

class MenuShortcutFilter : public QObject {
    Q_OBJECT
public:
    MenuShortcutFilter(std::function<QList<QAction*>()> actions, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QList<QAction*>()> actions_;
};

} // namespace korvel

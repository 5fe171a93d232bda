/*
 * Checks each ShortcutOverride event against the shortcuts of the actions that the callback
 * returns at that moment, so a changed menu needs no update here. A match stops at the filter;
 * everything else goes on to the watched object.
 */
#include "window/ui/menu_shortcut_filter.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace korvel {

MenuShortcutFilter::MenuShortcutFilter(std::function<QList<QAction*>()> actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {}

bool MenuShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped so that Ctrl+5 on the number pad equals a Ctrl+5 shortcut.
    const QKeySequence pressed(
        QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (QAction* a : actions_()) {
        if (a && !a->shortcut().isEmpty() &&
            a->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            // Left unaccepted, the key goes to the shortcut map and the menu item.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvel

// For windows without a minimize button that must never vanish: some window
// managers minimize them anyway (with their owner, or from a key), which would
// leave a modal dialog, or a window with no taskbar button, out of reach.
#pragma once

class QEvent;
class QWidget;

namespace korvel {

// Call from the window's changeEvent: a minimized window is restored at once.
void restoreIfMinimized(QWidget* window, const QEvent* event);

} // namespace korvel

// A window's control collection: its child widgets in creation order, and the
// children of plain containers (group boxes, frames, bare widgets) after their
// container. Parts of composite widgets (a text box's scroll bars, a combo
// box's list) are not controls of their own.
#pragma once

#include <QList>

class QWidget;

namespace korvel {

QList<QWidget*> formControls(const QWidget* form);

} // namespace korvel

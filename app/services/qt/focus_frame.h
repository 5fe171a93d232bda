// The focus frame of the controls the windows draw themselves, so a keyboard
// user sees where the focus is whatever colour lies under it.
#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace korvel {

// Draws the frame around `area` (the whole widget when empty) while `w` has the focus.
void paintFocusFrame(const QWidget* w, QPainter& p, QRect area = {});

} // namespace korvel

// Placeholder until the clock lands.
#include "document/clock_face.h"

namespace korvel {

ClockFace::ClockFace(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Picture1")); }
void ClockFace::setTime(const QTime&) {}

} // namespace korvel

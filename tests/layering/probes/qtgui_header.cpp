// A logic file that reaches for a QtGui class.
#include "document/clock_hands.h"

#include <QtGui/QColor>

QColor probeColour() {
    return QColor(Qt::red);
}

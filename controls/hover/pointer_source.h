// Where the pointer is and which buttons are down, read at every poll tick.
#pragma once

#include "skimwatch_export.h"

#include <QPoint>
#include <Qt>

namespace korvel {

class SKIMWATCH_EXPORT PointerSource {
public:
    virtual ~PointerSource();
    virtual QPoint position() const = 0; // global (screen) coordinates
    virtual Qt::MouseButtons buttons() const = 0;
};

// QCursor::pos() and QGuiApplication::mouseButtons(). Qt knows only of the
// buttons pressed over this program's own windows, so a button held down over
// another program does not count.
class SKIMWATCH_EXPORT CursorPointerSource : public PointerSource {
public:
    QPoint position() const override;
    Qt::MouseButtons buttons() const override;
};

} // namespace korvel

// A logic file that reaches for a widget.
#include "settings/settings_record.h"

#include <QtWidgets/QWidget>

QWidget* probeWidget() {
    return nullptr;
}

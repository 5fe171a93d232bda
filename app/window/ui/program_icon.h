// The program's window icon, drawn from its SVG without the icon-engine and
// image-format plugins (loading those costs start time and memory).
#pragma once

#include <QIcon>

namespace korvel {

QIcon programIcon();

} // namespace korvel

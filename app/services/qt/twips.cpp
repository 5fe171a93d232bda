#include "services/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace korvel {

TwipsPerPixel twipsPerPixel(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const double dx = screen->logicalDotsPerInchX();
    const double dy = screen->logicalDotsPerInchY();
    return {dx > 0 ? 1440.0 / dx : 15.0, dy > 0 ? 1440.0 / dy : 15.0};
}

} // namespace korvel

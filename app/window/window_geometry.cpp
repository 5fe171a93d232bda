#include "window/window_geometry.h"

#include <cstdint>
#include <limits>

namespace korvel {

namespace {

void storeIfFits(std::int16_t& field, long long pixels) {
    const long long twips = pixels * StoredTwipsPerPixel;
    if (twips >= std::numeric_limits<std::int16_t>::min() &&
        twips <= std::numeric_limits<std::int16_t>::max())
        field = static_cast<std::int16_t>(twips);
}

} // namespace

void storeWindowGeometry(SettingsRecord& record, const QRect& outerPixels) {
    storeIfFits(record.WindowLeft, outerPixels.left());
    storeIfFits(record.WindowTop, outerPixels.top());
    // right - left and bottom - top of the rectangle's exclusive edges: its size.
    storeIfFits(record.WindowWidth, outerPixels.width());
    storeIfFits(record.WindowHeight, outerPixels.height());
}

} // namespace korvel

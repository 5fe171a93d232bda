/*
 * Works out the client size left inside a frame and writes the window's outer rectangle into the
 * settings record as 16-bit twips.
 */
#include "window/window_geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel {

namespace {

// 2184 pixels give 32760 twips and are stored; 2185 give 32775, above 32767, and leave the field
// alone. The product is formed in long long, so it cannot wrap before the check.
void storeIfFits(std::int16_t& field, long long pixels) {
    const long long twips = pixels * StoredTwipsPerPixel;
    if (twips >= std::numeric_limits<std::int16_t>::min() &&
        twips <= std::numeric_limits<std::int16_t>::max())
        field = static_cast<std::int16_t>(twips);
}

} // namespace

QSize clientSizeFor(const QSize& outer, const QMargins& frame) {
    return QSize(std::max(1, outer.width() - frame.left() - frame.right()),
                 std::max(1, outer.height() - frame.top() - frame.bottom()));
}

void storeWindowGeometry(SettingsRecord& record, const QRect& outerPixels) {
    storeIfFits(record.WindowLeft, outerPixels.left());
    storeIfFits(record.WindowTop, outerPixels.top());
    // right - left and bottom - top of the rectangle's exclusive edges: its size.
    storeIfFits(record.WindowWidth, outerPixels.width());
    storeIfFits(record.WindowHeight, outerPixels.height());
}

} // namespace korvel

// Proportional resizing of a window's controls: one recording of the window and
// its controls in twips, then every resize scales the controls by the window's
// size ratios.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvel {

class FormResize {
public:
    // Records once, then ResizeForm rescales from the resize handler. Controls are
    // those formControls() lists; a LineControl is scaled by its end points, and a
    // control with an int property "RightMargin" (pixels) has it scaled.
    void InitResize(QWidget* window, std::optional<int> windowState = std::nullopt);
    void ResizeForm(QWidget* window);

private:
    // The one recording of InitResize.
    struct ResizeRecord {
        std::int16_t height = 0;
        std::int16_t width = 0;
        int lastIndex = -1;
        std::vector<std::int16_t> top, left, extentV, extentH, fontSize, rightMargin;
    };
    ResizeRecord resize_;
    bool skipResize_ = false;
};

} // namespace korvel

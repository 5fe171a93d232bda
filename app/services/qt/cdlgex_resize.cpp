/*
 * Scales a window's controls along with the window. InitResize records the outer size and each
 * control's position and extent in twips, then may resize the window itself; ResizeForm compares
 * the recorded size with the present one and places the controls anew. It starts from the
 * recording each time, so rounding does not build up over many resizes. Controls are matched by
 * their index in formControls(), so that list must keep its order between the two calls.
 * skipResize_ makes the next ResizeForm return without scaling.
 */
#include "services/qt/cdlgex_resize.h"

#include "services/qt/form_controls.h"
#include "services/qt/line_control.h"
#include "services/qt/twips.h"

#include <QScreen>
#include <QVariant>
#include <cmath>
#include <limits>

namespace korvel {

namespace {

// A recorded value: rounded twips, left 0 when it does not fit 16 bits.
std::int16_t record(double twips) {
    // The range test must precede the cast, because converting a double that does not fit is
    // undefined. At 15 twips per pixel, 2184 pixels give 32760 and are kept, while 2185 give 32775
    // and are recorded as 0.
    const double r = std::round(twips);
    if (!std::isfinite(r) || r < std::numeric_limits<std::int16_t>::min() ||
        r > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(r);
}

int toPixels(double twips, double perPixel) {
    return static_cast<int>(std::lround(twips / perPixel));
}

struct OuterSize {
    double height, width; // twips
};

OuterSize outerSize(const QWidget* w, TwipsPerPixel tpp) {
    const QRect f = w->frameGeometry();
    return {f.height() * tpp.y, f.width() * tpp.x};
}

// Sets the outer size; the frame the window manager adds is kept out of the client size.
void setOuterHeight(QWidget* w, double twips, TwipsPerPixel tpp) {
    // With a frame of 630 pixels around a client height of 600, `extra` is 30; asking for 9000
    // twips at 15 per pixel then sets a client height of 570. A result of zero or less leaves the
    // window as it is.
    const int extra = w->frameGeometry().height() - w->height();
    const int client = toPixels(twips, tpp.y) - extra;
    if (client > 0)
        w->resize(w->width(), client);
}

void setOuterWidth(QWidget* w, double twips, TwipsPerPixel tpp) {
    const int extra = w->frameGeometry().width() - w->width();
    const int client = toPixels(twips, tpp.x) - extra;
    if (client > 0)
        w->resize(client, w->height());
}

// recorded ÷ ratio, rounded down; nothing when the ratio is unusable.
std::optional<double> scaled(std::int16_t recorded, double ratio) {
    // The ratio is recorded size over present size, so dividing by it enlarges: a window grown
    // from 6000 to 12000 twips gives 0.5, and a recorded 1000 becomes 2000.
    if (!std::isfinite(ratio) || ratio == 0)
        return std::nullopt;
    const double v = std::floor(recorded / ratio);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// Returning nothing keeps a control without the property apart from one whose value is 0.
std::optional<int> intProperty(const QWidget* w, const char* name) {
    const QVariant v = w->property(name);
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!v.isValid() || !ok)
        return std::nullopt;
    return i;
}

} // namespace

void FormResize::InitResize(QWidget* window, std::optional<int> windowState) {
    if (!window)
        return;
    // Just the presence of windowState counts, not its value: without it the window is sized to
    // the whole screen, with it the present size is multiplied by a screen factor.
    const bool omitted = !windowState.has_value();
    const TwipsPerPixel tpp = twipsPerPixel(window);
    const OuterSize outer = outerSize(window, tpp);
    const QList<QWidget*> controls = formControls(window);
    const auto n = static_cast<std::size_t>(controls.size());

    resize_ = ResizeRecord{};
    resize_.height = record(outer.height);
    resize_.width = record(outer.width);
    // Stays -1 for a window without controls, which makes ResizeForm return early.
    resize_.lastIndex = static_cast<int>(n) - 1;
    for (auto* table : {&resize_.top, &resize_.left, &resize_.extentV, &resize_.extentH,
                        &resize_.fontSize, &resize_.rightMargin})
        table->assign(n, 0);
    skipResize_ = true;

    const double formFont = window->font().pointSizeF(); // -1 for a pixel-sized font
    for (std::size_t i = 0; i < n; ++i) {
        const QWidget* c = controls[static_cast<qsizetype>(i)];
        // For a line, extentV and extentH hold the second end point, not a height and width;
        // ResizeForm reads them back the same way.
        if (const auto* line = qobject_cast<const LineControl*>(c)) {
            resize_.top[i] = record(line->Y1() * tpp.y);
            resize_.left[i] = record(line->X1() * tpp.x);
            resize_.extentV[i] = record(line->Y2() * tpp.y);
            resize_.extentH[i] = record(line->X2() * tpp.x);
            continue;
        }
        const QRect g = c->geometry();
        resize_.top[i] = record(g.top() * tpp.y);
        resize_.left[i] = record(g.left() * tpp.x);
        resize_.extentV[i] = record(g.height() * tpp.y);
        resize_.extentH[i] = record(g.width() * tpp.x);
        // Every control gets the window's font size, not its own. A pixel-sized font leaves 0
        // here, and ResizeForm then keeps the control's font.
        if (formFont > 0)
            resize_.fontSize[i] = record(formFont);
        if (auto margin = intProperty(c, "RightMargin"))
            resize_.rightMargin[i] = record(*margin * tpp.x);
    }

    // A maximized or minimized window refuses a new size; that step is skipped.
    if (!window->isMaximized() && !window->isMinimized()) {
        const QScreen* screen = window->screen();
        if (screen) {
            const QSize s = screen->geometry().size();
            const float screenH = static_cast<float>(s.height() * tpp.y);
            const float screenW = static_cast<float>(s.width() * tpp.x);
            if (omitted) {
                setOuterHeight(window, screenH, tpp);
                setOuterWidth(window, screenW, tpp);
            } else {
                const OuterSize now = outerSize(window, tpp);
                // On a screen 14580 twips high the factor is 2, so a window of 4860 twips becomes
                // 9720 high.
                setOuterHeight(window, static_cast<float>(now.height) * screenH / 7290.0f, tpp);
                const OuterSize after = outerSize(window, tpp);
                setOuterWidth(window, static_cast<float>(after.width) * screenW / 9690.0f, tpp);
            }
        }
    }
    // Set again because a resize handler run by the sizing above may already have used up the flag
    // in ResizeForm.
    skipResize_ = true;
}

void FormResize::ResizeForm(QWidget* window) {
    if (skipResize_) {
        skipResize_ = false;
        return;
    }
    if (!window || resize_.lastIndex < 0)
        return;
    const TwipsPerPixel tpp = twipsPerPixel(window);
    // The earlier state is remembered and put back at the end, so a window whose updates the
    // caller had switched off stays that way.
    const bool updates = window->updatesEnabled();
    window->setUpdatesEnabled(false);

    // Never below half the recorded size. The size just set is the size used,
    // whether or not the window system has confirmed it yet.
    OuterSize now = outerSize(window, tpp);
    // A window recorded at 6000 twips and shrunk to 2000 is set back to 3000, and the ratios below
    // use that 3000.
    if (resize_.height / 2.0 > now.height) {
        now.height = resize_.height / 2.0;
        setOuterHeight(window, now.height, tpp);
    }
    if (resize_.width / 2.0 > now.width) {
        now.width = resize_.width / 2.0;
        setOuterWidth(window, now.width, tpp);
    }

    // 400 twips of the height (caption and menu) take no part in the scaling.
    const double v = (resize_.height - 400.0) / (now.height - 400.0);
    // Below 1 when the window has grown. For the height, 4400 recorded and 8400 now give 4000 /
    // 8000 = 0.5, so a control 600 twips high becomes 1200.
    const double h = resize_.width / now.width;

    const QList<QWidget*> controls = formControls(window);
    const auto last = static_cast<std::size_t>(resize_.lastIndex);
    // Bounded by both counts: controls beyond the recording are left alone, and a list that has
    // become shorter is not read past its end.
    for (std::size_t i = 0; i <= last && i < static_cast<std::size_t>(controls.size()); ++i) {
        QWidget* c = controls[static_cast<qsizetype>(i)];
        if (auto* line = qobject_cast<LineControl*>(c)) {
            if (auto y1 = scaled(resize_.top[i], v))
                line->setY1(toPixels(*y1, tpp.y));
            if (auto x1 = scaled(resize_.left[i], h))
                line->setX1(toPixels(*x1, tpp.x));
            if (auto y2 = scaled(resize_.extentV[i], v))
                line->setY2(toPixels(*y2, tpp.y));
            if (auto x2 = scaled(resize_.extentH[i], h))
                line->setX2(toPixels(*x2, tpp.x));
            continue;
        }
        // Starts from the present geometry, so a value that cannot be scaled stays as it is.
        // moveTop and moveLeft shift the rectangle without changing its size.
        QRect g = c->geometry();
        if (auto top = scaled(resize_.top[i], v))
            g.moveTop(toPixels(*top, tpp.y));
        if (auto left = scaled(resize_.left[i], h))
            g.moveLeft(toPixels(*left, tpp.x));
        if (auto height = scaled(resize_.extentV[i], v); height && *height >= 0)
            g.setHeight(toPixels(*height, tpp.y));
        if (auto width = scaled(resize_.extentH[i], h); width && *width >= 0)
            g.setWidth(toPixels(*width, tpp.x));
        c->setGeometry(g);
        // Odd sizes are raised to the next even one.
        if (auto k = scaled(resize_.fontSize[i], h)) {
            // The width ratio drives the font: a recorded 8 at ratio 0.7 gives 11, raised to 12.
            const int size = static_cast<int>(*k) + static_cast<int>(*k) % 2;
            if (size > 0) {
                QFont f = c->font();
                f.setPointSize(size);
                c->setFont(f);
            }
        }
        if (intProperty(c, "RightMargin"))
            if (auto margin = scaled(resize_.rightMargin[i], v))
                c->setProperty("RightMargin", toPixels(*margin, tpp.x));
    }
    window->setUpdatesEnabled(updates);
}

} // namespace korvel

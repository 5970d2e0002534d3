/*
 * Fits the portrait play field into an output of some size and carries points from window to
 * output to canvas. Layout shortens the height by the banner strip and leaves the fitting to
 * PlayField. A pointer position goes through WindowToOutput first, then OutputToCanvas with the
 * field that was drawn. Nothing is stored between calls.
 */
#include "backend/sdl/SdlLetterbox.h"

#include <cmath>

#include "engine/RectTransform.h"

namespace backend {

SdlLetterbox::Rect SdlLetterbox::PlayField(int outputWidth, int outputHeight) {
    constexpr float kAspect = engine::RectTransform::kCanvasWidth / engine::RectTransform::kCanvasHeight;
    float w = float(outputWidth > 0 ? outputWidth : 0);
    float h = float(outputHeight > 0 ? outputHeight : 0);
    Rect r;
    if (w <= 0 || h <= 0) return r;
    if (w / h > kAspect) {
        // Wider than the field: bars left and right.
        r.h = h;
        // 1920 x 1080 gives 607.5, rounded to 608 wide; x then becomes (1920 - 608) / 2 = 656.
        r.w = std::round(h * kAspect);
    } else {
        // Taller: bars above and below.
        r.w = w;
        r.h = std::round(w / kAspect);
    }
    // Whole pixels keep the field's edges crisp against the bars.
    r.x = std::floor((w - r.w) / 2);
    r.y = std::floor((h - r.h) / 2);
    return r;
}

SdlLetterbox::Screen SdlLetterbox::Layout(int outputWidth, int outputHeight, bool banner) {
    Screen screen;
    if (!banner || outputWidth <= 0 || outputHeight <= 0) {
        screen.field = PlayField(outputWidth, outputHeight);
        return screen;
    }
    // At 1920 x 1080 the strip is 54 high, so the field is fitted into 1920 x 1026 and the banner
    // starts at y = 1026.
    float strip = std::round(float(outputHeight) * kBannerShare);
    screen.field = PlayField(outputWidth, outputHeight - int(strip));
    screen.banner = {screen.field.x, float(outputHeight) - strip, screen.field.w, strip};
    return screen;
}

engine::Vec2 SdlLetterbox::OutputToCanvas(const Rect& field, float outputX, float outputY) {
    // An empty field would divide by zero below.
    if (field.w <= 0 || field.h <= 0) return {};
    float u = (outputX - field.x) / field.w - 0.5f;   // -0.5 .. 0.5 across the field
    float v = 0.5f - (outputY - field.y) / field.h;   // flipped: canvas y points up
    return {u * engine::RectTransform::kCanvasWidth, v * engine::RectTransform::kCanvasHeight};
}

engine::Vec2 SdlLetterbox::WindowToOutput(float windowX, float windowY, int windowWidth, int windowHeight,
                                          int outputWidth, int outputHeight) {
    // A window 800 wide on an output of 1600 doubles x; a window without size keeps the point
    // unscaled.
    float sx = windowWidth > 0 ? float(outputWidth) / float(windowWidth) : 1.0f;
    float sy = windowHeight > 0 ? float(outputHeight) / float(windowHeight) : 1.0f;
    return {windowX * sx, windowY * sy};
}

}  // namespace backend

/*
 * Holds the parts of the canvas that need no paint template: setup, blurs, recolouring, copying
 * between canvases and conversion to and from 8-bit images. Pixels stay premultiplied floats
 * throughout, so blurring and fading can treat the channels alike, while Draw and ToImage divide
 * by alpha to get the straight colour back. The blurs share one box filter that works on a single
 * plane at a time.
 */
#include "game/art/Canvas.h"

#include <cstdint>

namespace art {

namespace {

// One box pass over n samples: dst[i] = mean of src[i - r .. i + r], zero outside.
void BoxPass(const float* src, float* dst, int n, int r) {
    float inv = 1.0f / float(2 * r + 1);
    float sum = 0.0f;
    // Fills the window for i = 0; the loop then slides it, adding one sample and dropping one. The
    // divisor stays 2r + 1 at the ends, so edges fade: 3, 3, 3, 3 with r = 1 gives 2, 3, 3, 2. src
    // and dst must not overlap, since old samples are read again after dst is written.
    for (int j = 0; j <= r && j < n; ++j) sum += src[j];
    for (int i = 0; i < n; ++i) {
        dst[i] = sum * inv;
        if (i + r + 1 < n) sum += src[i + r + 1];
        if (i - r >= 0) sum -= src[i - r];
    }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rows_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

Canvas Canvas::Band(int width, int height, int top, int rows) {
    Canvas band;
    band.width_ = width;
    band.height_ = height;
    // top is clamped first because the rows left depend on it: height 640, top 600 and 64 rows
    // keep 40.
    band.top_ = std::clamp(top, 0, height);
    band.rows_ = std::clamp(rows, 0, height - band.top_);
    band.px_.assign(static_cast<size_t>(width) * band.rows_ * 4, 0.0f);
    return band;
}

namespace {

// Three box passes each way over a plane: rows blur in place and columns blur as a sweep
// over whole rows, so both directions walk memory in order. `tmp` is scratch of the
// plane's size.
void BoxBlur(std::vector<float>& plane, std::vector<float>& tmp, int width, int height, int radius) {
    std::vector<float> line(std::max(width, height));
    float inv = 1.0f / float(2 * radius + 1);
    // Three box passes have a variance of r(r + 1), so radius 4 blurs like a Gaussian of sigma
    // 4.47.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            float* row = &plane[static_cast<size_t>(y) * width];
            BoxPass(row, line.data(), width, radius);
            std::copy_n(line.data(), width, row);
        }
    }
    for (int pass = 0; pass < 3; ++pass) {
        // One running sum per column, the same sliding window as BoxPass but moved a whole row at
        // a time.
        std::vector<float> sum(width, 0.0f);
        for (int y = 0; y <= radius && y < height; ++y) {
            const float* row = &plane[static_cast<size_t>(y) * width];
            for (int x = 0; x < width; ++x) sum[x] += row[x];
        }
        for (int y = 0; y < height; ++y) {
            float* out = &tmp[static_cast<size_t>(y) * width];
            for (int x = 0; x < width; ++x) out[x] = sum[x] * inv;
            if (y + radius + 1 < height) {
                const float* add = &plane[static_cast<size_t>(y + radius + 1) * width];
                for (int x = 0; x < width; ++x) sum[x] += add[x];
            }
            if (y - radius >= 0) {
                const float* sub = &plane[static_cast<size_t>(y - radius) * width];
                for (int x = 0; x < width; ++x) sum[x] -= sub[x];
            }
        }
        // Each pass reads plane and writes tmp, so the swap feeds the next one. After three swaps
        // plane owns the other buffer, and pointers taken into it before the blur no longer point
        // at its values.
        plane.swap(tmp);
    }
    // Adding and subtracting in floats can leave tiny negative values where the sum should be 0.
    for (float& v : plane) v = std::max(0.0f, v);
}

}  // namespace

// One channel at a time, copied into a contiguous plane. Over the rows kept: a band has
// no neighbours to blur with, but stays within its pixels.
void Canvas::BlurChannels(int firstChannel, int channelCount, int radius) {
    if (radius <= 0 || width_ == 0 || rows_ == 0) return;
    size_t count = static_cast<size_t>(width_) * rows_;
    std::vector<float> plane(count), tmp(count);
    for (int c = firstChannel; c < firstChannel + channelCount; ++c) {
        for (size_t i = 0; i < count; ++i) plane[i] = px_[i * 4 + c];
        BoxBlur(plane, tmp, width_, rows_, radius);
        for (size_t i = 0; i < count; ++i) px_[i * 4 + c] = plane[i];
    }
}

void Canvas::BlurPlane(std::vector<float>& plane, int width, int height, float radiusPx) {
    const int radius = int(std::lround(radiusPx));
    // A radius that rounds to 0 or a plane of the wrong size leaves the values untouched, with no
    // error.
    if (radius <= 0 || width <= 0 || height <= 0 || plane.size() != static_cast<size_t>(width) * height) return;
    std::vector<float> tmp(plane.size());
    BoxBlur(plane, tmp, width, height, radius);
}

void Canvas::Blur(float radiusPx) { BlurChannels(0, 4, int(std::lround(radiusPx))); }

// The colour channels keep their old values and no longer match the alpha; Recolor rebuilds them
// from it.
void Canvas::BlurAlpha(float radiusPx) { BlurChannels(3, 1, int(std::lround(radiusPx))); }

void Canvas::Recolor(engine::Color color, float alphaScale) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        // Blurred alpha can be boosted with a scale above 1, and the cap keeps it valid: 0.5 at
        // scale 3 with an opaque colour becomes 1, not 1.5.
        float a = std::min(1.0f, px_[i + 3] * alphaScale * color.a);
        px_[i] = color.r * a;
        px_[i + 1] = color.g * a;
        px_[i + 2] = color.b * a;
        px_[i + 3] = a;
    }
}

void Canvas::MultiplyAlpha(float factor) {
    // Colour must shrink along with alpha in premultiplied pixels, or the picture would brighten
    // as it fades.
    for (float& v : px_) v *= factor;
}

Canvas Canvas::Cropped(int x, int y, int width, int height) const {
    Canvas out(width, height);
    // The result has the requested size even when the box leaves the canvas. With x = -10 and
    // width 50 on a canvas 100 wide, 40 pixels are copied to column 10 onwards and the rest stays
    // transparent.
    int sx0 = std::max(0, x), sx1 = std::min(width_, x + width);
    if (sx1 <= sx0) return out;
    for (int row = 0; row < height; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= height_) continue;
        std::copy_n(Pixel(sx0, sy), size_t(sx1 - sx0) * 4, out.Pixel(sx0 - x, row));
    }
    return out;
}

void Canvas::Draw(const Canvas& src, int x, int y, float alpha) {
    for (int row = 0; row < src.height_; ++row) {
        int dy = y + row;
        if (dy < 0 || dy >= height_) continue;
        for (int col = 0; col < src.width_; ++col) {
            int dx = x + col;
            if (dx < 0 || dx >= width_) continue;
            const float* s = src.Pixel(col, row);
            if (s[3] <= 0.0f) continue;
            // BlendInto multiplies by alpha itself, so it needs the straight colour: 0.2 stored at
            // alpha 0.4 is passed as 0.5. The test above also keeps this from dividing by zero.
            float inv = 1.0f / s[3];
            BlendInto(Pixel(dx, dy), {s[0] * inv, s[1] * inv, s[2] * inv, s[3]}, alpha);
        }
    }
}

engine::Image Canvas::ToImage() const {
    engine::Image image(width_, rows_);
    std::uint8_t* out = image.rgba.data();
    const float* in = px_.data();
    size_t count = px_.size();
    for (size_t i = 0; i < count; i += 4) {
        float a = std::clamp(in[i + 3], 0.0f, 1.0f);
        if (a <= 1e-6f) continue;  // stays transparent black
        // Most pixels are either empty or solid; only the edges pay for a division.
        float inv = a >= 1.0f ? 255.0f : 255.0f / a;
        // One factor undoes the premultiply and scales to bytes: 0.1 at alpha 0.4 becomes 63.75
        // and rounds to 64. The clamp matters because converting a float outside the byte's range
        // is undefined.
        out[i] = std::uint8_t(std::clamp(in[i] * inv + 0.5f, 0.0f, 255.0f));
        out[i + 1] = std::uint8_t(std::clamp(in[i + 1] * inv + 0.5f, 0.0f, 255.0f));
        out[i + 2] = std::uint8_t(std::clamp(in[i + 2] * inv + 0.5f, 0.0f, 255.0f));
        out[i + 3] = std::uint8_t(a * 255.0f + 0.5f);
    }
    return image;
}

Canvas Canvas::FromImage(const engine::Image& image) {
    Canvas out(image.width, image.height);
    for (size_t i = 0; i < out.px_.size(); i += 4) {
        // Colour under zero alpha is lost here, as it is multiplied by 0. A red of 255 at alpha 51
        // is stored as 0.2.
        float a = image.rgba[i + 3] / 255.0f;
        out.px_[i] = image.rgba[i] / 255.0f * a;
        out.px_[i + 1] = image.rgba[i + 1] / 255.0f * a;
        out.px_[i + 2] = image.rgba[i + 2] / 255.0f * a;
        out.px_[i + 3] = a;
    }
    return out;
}

}  // namespace art

#include "game/art/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Math.h"
#include "game/art/KnifeDesign.h"
#include "game/art/KnifePainter.h"
#include "game/art/SkinKit.h"
#include "game/art/TargetSkins.h"

namespace art {
namespace {

// Layout on the kMasterPx square, in its pixels.
constexpr int kSkin = 0;       // the first stage's log
constexpr int kKnife = 0;      // the knife a new player throws
constexpr float kTargetScale = 0.76f;
constexpr engine::Vec2 kTargetCentrePx{384.0f, 376.0f};
constexpr float kKnifeScale = 1.0f;
constexpr float kKnifeWidthScale = 1.5f;  // bolder than in play, so small sizes still show a blade
constexpr float kKnifeDepthPx = 26.0f;  // how far a tip sinks into the wood
// Where the knives stand on the rim, in degrees clockwise from straight down: spread
// unevenly, as a log looks in the middle of a stage.
constexpr float kKnifeAnglesDeg[] = {38.0f, 158.0f, 262.0f};
constexpr float kShadowOffsetPx = 14.0f;
constexpr float kShadowBlurPx = 12.0f;
constexpr float kShadowAlpha = 0.45f;

// Premultiplied bilinear sample of `src` at (x, y) in its pixels; transparent outside.
void Sample(const Canvas& src, float x, float y, float out[4]) {
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    for (int c = 0; c < 4; ++c) out[c] = 0.0f;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const int sx = x0 + i, sy = y0 + j;
            if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
            const float w = (i ? fx : 1.0f - fx) * (j ? fy : 1.0f - fy);
            const float* p = src.Pixel(sx, sy);
            for (int c = 0; c < 4; ++c) out[c] += p[c] * w;
        }
    }
}

// Draws `src` with its centre at `centre`, scaled (across by scale.x, along by scale.y)
// and turned clockwise by rotationDeg.
void DrawTransformed(Canvas& dst, const Canvas& src, engine::Vec2 centre, engine::Vec2 scale, float rotationDeg) {
    const float cs = std::cos(rotationDeg * engine::kDegToRad), sn = std::sin(rotationDeg * engine::kDegToRad);
    const float w = scale.x * float(src.Width()), h = scale.y * float(src.Height());
    const float reach = 0.5f * std::sqrt(w * w + h * h);
    const int x0 = std::max(0, int(centre.x - reach) - 1), x1 = std::min(dst.Width(), int(centre.x + reach) + 2);
    const int y0 = std::max(0, int(centre.y - reach) - 1), y1 = std::min(dst.Height(), int(centre.y + reach) + 2);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Back from the canvas into the picture: undo the turn, then the scale.
            const float dx = float(x) + 0.5f - centre.x, dy = float(y) + 0.5f - centre.y;
            const float u = (dx * cs + dy * sn) / scale.x + 0.5f * float(src.Width());
            const float v = (-dx * sn + dy * cs) / scale.y + 0.5f * float(src.Height());
            float p[4];
            Sample(src, u, v, p);
            if (p[3] <= 1e-6f) continue;
            dst.BlendPixel(x, y, {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]}, 1.0f);
        }
    }
}

// For each of `to` output cells, the source samples [first, first + weights.size()) it
// covers and how much of each (the weights of a cell sum to 1).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> AreaSpans(int from, int to) {
    std::vector<Span> spans(to);
    const double step = double(from) / double(to);
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = (i + 1) * step;
        Span& span = spans[i];
        span.first = int(std::floor(a));
        for (int s = span.first; s < from && double(s) < b; ++s) {
            const double overlap = std::min(b, double(s + 1)) - std::max(a, double(s));
            span.weights.push_back(float(overlap / step));
        }
    }
    return spans;
}

}  // namespace

Canvas AppIcon::Paint() {
    const Canvas skin = Canvas::FromImage(TargetSkins::PaintInBands(kSkin));
    const Canvas knife = KnifePainter::Render(KnifeDesign::ForId(kKnife));
    const engine::Vec2 centre = kTargetCentrePx;
    const float radius = SkinKit::kRadiusPx * kTargetScale;
    const float knifeLength = float(KnifePainter::kHeightPx) * kKnifeScale;

    Canvas art(kMasterPx, kMasterPx);
    // Knives first: their tips go under the wood, as a stuck knife's does in play.
    for (float angle : kKnifeAnglesDeg) {
        const engine::Vec2 out = engine::RotateDeg({0.0f, 1.0f}, angle);
        const float along = radius - kKnifeDepthPx + 0.5f * knifeLength;
        DrawTransformed(art, knife, {centre.x + out.x * along, centre.y + out.y * along},
                        {kKnifeScale * kKnifeWidthScale, kKnifeScale}, angle);
    }
    DrawTransformed(art, skin, centre, {kTargetScale, kTargetScale}, 0.0f);

    Canvas icon(kMasterPx, kMasterPx);
    Canvas shadow = art;
    shadow.Recolor({0.0f, 0.0f, 0.0f, 1.0f}, kShadowAlpha);
    shadow.BlurAlpha(kShadowBlurPx);
    icon.Draw(shadow, 0, int(kShadowOffsetPx));
    icon.Draw(art, 0, 0);
    return icon;
}

engine::Image AppIcon::Scaled(const Canvas& master, int sizePx) {
    const int size = std::clamp(sizePx, 1, std::min(master.Width(), master.Height()));
    const std::vector<Span> columns = AreaSpans(master.Width(), size);
    const std::vector<Span> rows = AreaSpans(master.Height(), size);
    // Columns first (every source row), then rows, in premultiplied floats.
    std::vector<float> narrow(static_cast<size_t>(size) * master.Height() * 4, 0.0f);
    for (int y = 0; y < master.Height(); ++y) {
        for (int x = 0; x < size; ++x) {
            float* out = &narrow[(static_cast<size_t>(y) * size + x) * 4];
            for (size_t k = 0; k < columns[x].weights.size(); ++k) {
                const float* p = master.Pixel(columns[x].first + int(k), y);
                for (int c = 0; c < 4; ++c) out[c] += p[c] * columns[x].weights[k];
            }
        }
    }
    Canvas scaled(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float* out = scaled.Pixel(x, y);
            for (size_t k = 0; k < rows[y].weights.size(); ++k) {
                const float* p = &narrow[(static_cast<size_t>(rows[y].first + int(k)) * size + x) * 4];
                for (int c = 0; c < 4; ++c) out[c] += p[c] * rows[y].weights[k];
            }
        }
    }
    return scaled.ToImage();
}

engine::Image AppIcon::Render(int sizePx) { return Scaled(Paint(), sizePx); }

}  // namespace art

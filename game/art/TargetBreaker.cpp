/*
 * Splits the round target into wedge pieces along jagged cracks and cuts a painted skin to match.
 * Pattern builds every layout once and hands out references; Build derives each from a seed based
 * on its animation number. Outlines are kept in full-size skin pixels, while piece boxes are in
 * the reduced pixels of HalfSkin's result. Cut therefore expects that reduced image together with
 * a pattern from here, and returns images in the order of the pattern's pieces.
 */
#include "game/art/TargetBreaker.h"

#include <array>
#include <cmath>

#include "game/art/ArtRandom.h"
#include "game/art/SkinKit.h"

namespace art {

namespace {

using engine::Vec2;

constexpr float kCrackReachPx = 300.0f;  // cracks run past the image so pieces cover the rim
constexpr float kCrackStepPx = 14.0f;
constexpr float kCrackJitterPx = 7.0f;

// A jagged crack from the junction straight out along angleDeg.
std::vector<Vec2> Crack(ArtRandom& rng, Vec2 junction, float angleDeg) {
    std::vector<Vec2> path{junction};
    // Polar around the origin gives a unit direction in image space, with y down, ready to add to
    // pixel positions.
    Vec2 dir = SkinKit::Polar(1.0f, angleDeg, {0.0f, 0.0f});
    Vec2 normal{-dir.y, dir.x};
    Vec2 start = junction;
    // Shortened by the junction's distance from the centre. Even at the largest offset, about 20
    // px, the crack still ends beyond the 246 px disc.
    float length = kCrackReachPx - (junction - SkinKit::kCentre).Length();
    int steps = int(length / kCrackStepPx);
    for (int i = 1; i <= steps; ++i) {
        float along = float(i) * kCrackStepPx;
        // The last point stays on the straight line so the outer arc joins at a predictable place.
        // Since each point moves 14 px further along, sideways jitter cannot make a crack double
        // back.
        float side = i == steps ? 0.0f : rng.Range(-kCrackJitterPx, kCrackJitterPx);
        path.push_back(start + dir * along + normal * side);
    }
    return path;
}

}  // namespace

const BreakPattern& TargetBreaker::Pattern(int animation) {
    // NOTE: never destroyed: a worker painting or synthesising at exit may still read it.
    static const auto& patterns = *new std::array<BreakPattern, kAnimationCount>([] {
        std::array<BreakPattern, kAnimationCount> all;
        for (int n = 1; n <= kAnimationCount; ++n) all[n - 1] = Build(n);
        return all;
    }());
    // Numbers run from 1, and any outside the range falls back to the first pattern instead of
    // indexing past the array.
    if (animation < 1 || animation > kAnimationCount) animation = 1;
    return patterns[animation - 1];
}

BreakPattern TargetBreaker::Build(int animation) {
    // The seed depends only on the animation, and draws are taken in sequence. An extra draw
    // anywhere in here changes the values after it.
    ArtRandom rng(0xB4EA0ull + std::uint64_t(animation));
    int count = animation + 1;
    Vec2 junction = SkinKit::kCentre + Vec2{rng.Range(-14.0f, 14.0f), rng.Range(-14.0f, 14.0f)};
    float base = rng.Range(0.0f, 360.0f);
    std::vector<float> angles;
    std::vector<std::vector<Vec2>> cracks;
    for (int k = 0; k < count; ++k) {
        // Even spacing with up to 12 degrees of jitter each way. Five cracks are 72 degrees apart,
        // so gaps range from 48 to 96; spacing must stay above 24 for the cracks to keep their
        // order.
        angles.push_back(base + float(k) * 360.0f / float(count) + rng.Range(-12.0f, 12.0f));
        cracks.push_back(Crack(rng, junction, angles.back()));
    }
    BreakPattern pattern;
    const int half = SkinKit::kSizePx / kPieceScale;
    for (int k = 0; k < count; ++k) {
        // The last piece wraps past a full turn so that a1 stays above a0. Cracks at 20, 140 and
        // 260 give it 260..380, whose middle, 320, points into the piece; using 20 would point to
        // the opposite side.
        float a0 = angles[k], a1 = k + 1 < count ? angles[k + 1] : angles[0] + 360.0f;
        Contour outline(cracks[k].begin(), cracks[k].end());
        // The arc follows the 300 px circle, far enough out that its straight segments stay clear
        // of the disc. Both end points come from the cracks.
        for (int i = 1; i < 12; ++i) outline.push_back(SkinKit::Polar(kCrackReachPx, a0 + (a1 - a0) * float(i) / 12.0f));
        const std::vector<Vec2>& next = cracks[(k + 1) % count];
        // Returns along the next crack, leaving out index 0 because the junction already opens the
        // outline. Neighbours reuse the same crack points, so their edges coincide.
        for (size_t i = next.size(); i-- > 1;) outline.push_back(next[i]);
        pattern.outlines.push_back(outline);

        Contour scaled = outline;
        for (Vec2& p : scaled) p = p * (1.0f / float(kPieceScale));
        CoverageMask mask = CoverageMask::Polygons({scaled}, half, half);
        BreakPiece piece;
        // The box is the mask's extent, so each piece needs an image no larger than its own area.
        piece.boxX = mask.X0();
        piece.boxY = mask.Y0();
        piece.boxWidth = mask.X1() - mask.X0();
        piece.boxHeight = mask.Y1() - mask.Y0();
        float ppu = 128.0f / float(kPieceScale);
        float cx = float(piece.boxX) + 0.5f * float(piece.boxWidth), cy = float(piece.boxY) + 0.5f * float(piece.boxHeight);
        // Offset of the box centre from the image centre in world units, with y turned upward. At
        // 64 pixels per unit in a 256 px image, a centre of (160, 96) gives (0.5, 0.5).
        piece.offsetUnits = {(cx - 0.5f * float(half)) / ppu, (0.5f * float(half) - cy) / ppu};
        float mid = 0.5f * (a0 + a1) * engine::kDegToRad;
        // Unlike the pixel outlines, this vector has y pointing up, matching the offset above.
        piece.direction = {std::cos(mid), std::sin(mid)};
        piece.spinDegPerSecond = rng.Range(120.0f, 260.0f) * (rng.Chance(0.5f) ? 1.0f : -1.0f);
        pattern.pieces.push_back(piece);
    }
    return pattern;
}

engine::Image TargetBreaker::HalfSkin(const engine::Image& skin) {
    static_assert(kPieceScale == 2, "the copy averages 2 x 2 blocks");
    engine::Image half(skin.width / kPieceScale, skin.height / kPieceScale);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* quad[4] = {skin.At(2 * x, 2 * y), skin.At(2 * x + 1, 2 * y), skin.At(2 * x, 2 * y + 1),
                                           skin.At(2 * x + 1, 2 * y + 1)};
            int alpha = 0, colour[3] = {0, 0, 0};
            for (const std::uint8_t* p : quad) {
                alpha += p[3];
                // Weighting by alpha keeps transparent pixels from darkening edges. One opaque
                // pixel of 200 beside three clear ones gives colour 200 with alpha 64, where a
                // plain average would give 50.
                for (int c = 0; c < 3; ++c) colour[c] += p[c] * p[3];
            }
            std::uint8_t* out = half.At(x, y);
            out[3] = std::uint8_t((alpha + 2) / 4);
            // Adding half the divisor rounds to nearest. A fully clear block has no weight to
            // divide by and becomes zero.
            for (int c = 0; c < 3; ++c) out[c] = alpha > 0 ? std::uint8_t((colour[c] + alpha / 2) / alpha) : 0;
        }
    }
    return half;
}

std::vector<engine::Image> TargetBreaker::Cut(const engine::Image& halfSkin, const BreakPattern& pattern) {
    std::vector<engine::Image> out;
    for (size_t k = 0; k < pattern.pieces.size(); ++k) {
        const BreakPiece& piece = pattern.pieces[k];
        Contour scaled = pattern.outlines[k];
        for (Vec2& p : scaled) p = p * (1.0f / float(kPieceScale));
        // Rebuilt from the outline because the pattern stores no mask. It must use the same scale
        // as Build, or the coverage would not line up with the stored boxes.
        CoverageMask mask = CoverageMask::Polygons({scaled}, halfSkin.width, halfSkin.height);
        engine::Image crop(piece.boxWidth, piece.boxHeight);
        for (int y = 0; y < crop.height; ++y) {
            const int sy = piece.boxY + y;
            // Parts of a box outside the given image are skipped, leaving those crop pixels
            // untouched.
            if (sy < 0 || sy >= halfSkin.height) continue;
            for (int x = 0; x < crop.width; ++x) {
                const int sx = piece.boxX + x;
                if (sx < 0 || sx >= halfSkin.width) continue;
                const std::uint8_t* src = halfSkin.At(sx, sy);
                // Only alpha is scaled by coverage and the colour is copied as is. An opaque pixel
                // half covered by a piece gets alpha 128, which softens the cut edge without
                // darkening it.
                const float alpha = float(src[3]) * mask.At(sx, sy);
                if (alpha <= 0.0f) continue;
                std::uint8_t* dst = crop.At(x, y);
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
                dst[3] = std::uint8_t(std::lround(alpha));
            }
        }
        out.push_back(std::move(crop));
    }
    return out;
}

}  // namespace art

#pragma once
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "game/art/Paint.h"
#include "game/art/CoverageMask.h"

namespace art {

// How a drawn colour combines with what is already on the canvas.
enum class Blend {
    Over,   // normal painting
    Atop,   // paints only where the canvas is already covered; keeps its alpha (clip to the art)
    Add,    // brightens (glows, sparks)
    Erase,  // cuts the shape out of the canvas (holes)
};

// An anti-aliased software rasteriser over a premultiplied float RGBA buffer; positions
// are pixels with y down and pixel centres at +0.5. Shapes compute their coverage
// analytically (signed distance for round shapes, exact area for polygons), so edges get
// a one-pixel ramp of partial alpha. A paint is a Paint, a Color, or any callable
// (x, y) -> Color; templates keep the per-pixel call inlined.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);
    // A canvas of width x height that keeps only the rows [top, top + rows): a big picture
    // painted band by band holds a fraction of its float buffer at once. Shapes are given
    // in the whole picture's coordinates and land only on the band's rows; the same shapes
    // painted on every band give exactly the picture painted whole. Only the fills and
    // ToImage (the band's rows) are for bands.
    static Canvas Band(int width, int height, int top, int rows);

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBlend(Blend blend) { blend_ = blend; }
    Blend GetBlend() const { return blend_; }

    // Premultiplied RGBA of a pixel (4 floats).
    const float* Pixel(int x, int y) const { return &px_[Index(x, y)]; }
    float* Pixel(int x, int y) { return &px_[Index(x, y)]; }
    float AlphaAt(int x, int y) const { return px_[Index(x, y) + 3]; }

    // Draws `color` at one pixel with the given coverage, using the current blend.
    void BlendPixel(int x, int y, engine::Color color, float coverage) {
        if (y < top_ || y >= RowEnd()) return;
        BlendInto(&px_[Index(x, y)], color, coverage);
    }

    template <class P> void FillAll(const P& paint) {
        FillShape(0, 0, width_, height_, [](float, float) { return 1.0f; }, paint);
    }
    template <class P> void FillCircle(engine::Vec2 c, float r, const P& paint) { FillDisc(c, r, -1.0f, paint); }
    // Ring between radii inner and outer.
    template <class P> void FillRing(engine::Vec2 c, float inner, float outer, const P& paint) {
        FillDisc(c, outer, inner, paint);
    }
    // Ellipse with radii (rx, ry), turned by rotationDeg (clockwise on screen, since y is down).
    template <class P>
    void FillEllipse(engine::Vec2 c, float rx, float ry, float rotationDeg, const P& paint) {
        float r = std::max(rx, ry);
        float cs = std::cos(rotationDeg * engine::kDegToRad), sn = std::sin(rotationDeg * engine::kDegToRad);
        FillShape(c.x - r, c.y - r, c.x + r, c.y + r, [=](float x, float y) {
            float dx = x - c.x, dy = y - c.y;
            float u = (dx * cs + dy * sn) / rx, v = (-dx * sn + dy * cs) / ry;
            float k0 = std::sqrt(u * u + v * v);
            float k1 = std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
            return Coverage(k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -r);
        }, paint);
    }
    // Rectangle of half size (hx, hy) around c with rounded corners of the given radius,
    // turned by rotationDeg.
    template <class P>
    void FillRoundRect(engine::Vec2 c, float hx, float hy, float radius, float rotationDeg, const P& paint) {
        float reach = std::sqrt(hx * hx + hy * hy);
        float cs = std::cos(rotationDeg * engine::kDegToRad), sn = std::sin(rotationDeg * engine::kDegToRad);
        radius = std::min(radius, std::min(hx, hy));
        FillShape(c.x - reach, c.y - reach, c.x + reach, c.y + reach, [=](float x, float y) {
            float dx = x - c.x, dy = y - c.y;
            float u = std::fabs(dx * cs + dy * sn) - (hx - radius);
            float v = std::fabs(-dx * sn + dy * cs) - (hy - radius);
            float ou = std::max(u, 0.0f), ov = std::max(v, 0.0f);
            float d = std::sqrt(ou * ou + ov * ov) + std::min(std::max(u, v), 0.0f) - radius;
            return Coverage(d);
        }, paint);
    }
    // Axis-aligned rectangle [x0, x1) x [y0, y1) (sharp corners, anti-aliased sides).
    template <class P> void FillRect(float x0, float y0, float x1, float y1, const P& paint) {
        FillRoundRect({0.5f * (x0 + x1), 0.5f * (y0 + y1)}, 0.5f * (x1 - x0), 0.5f * (y1 - y0), 0.0f, 0.0f, paint);
    }
    // Line of the given thickness with round caps.
    template <class P> void StrokeLine(engine::Vec2 a, engine::Vec2 b, float width, const P& paint) {
        const engine::Vec2 pts[2] = {a, b};
        StrokePolyline(pts, 2, width, false, paint);
    }
    // Connected line through `count` points with round joins; one coverage per pixel, so
    // translucent strokes do not darken where segments meet.
    template <class P>
    void StrokePolyline(const engine::Vec2* pts, int count, float width, bool closed, const P& paint);
    template <class P> void StrokePolyline(const std::vector<engine::Vec2>& pts, float width, bool closed, const P& paint) {
        StrokePolyline(pts.data(), int(pts.size()), width, closed, paint);
    }
    // Filled outline (convex or concave); several contours for shapes with holes.
    template <class P> void FillPolygon(const Contour& points, const P& paint) {
        FillMask(CoverageMask::Polygons({points}, width_, height_), paint);
    }
    template <class P> void FillPath(const std::vector<Contour>& contours, const P& paint) {
        FillMask(CoverageMask::Polygons(contours, width_, height_), paint);
    }
    template <class P> void FillMask(const CoverageMask& mask, const P& paint);

    // Generic fill: coverage(x, y) over the box [x0, x1] x [y0, y1] (pixels, clipped),
    // evaluated at pixel centres; paint is sampled only where the coverage is non-zero.
    template <class C, class P>
    void FillShape(float x0, float y0, float x1, float y1, const C& coverage, const P& paint);

    // Soft blur of every channel (three box passes each way, about a Gaussian of sigma
    // radiusPx); what lies outside the canvas counts as transparent.
    void Blur(float radiusPx);
    // The same, on the alpha channel only (silhouettes for shadows).
    void BlurAlpha(float radiusPx);
    // The same blur on one plane of width x height values (a silhouette kept without the
    // three colour channels it does not need).
    static void BlurPlane(std::vector<float>& plane, int width, int height, float radiusPx);
    // Keeps the alpha, replaces the colour: turns a picture into a silhouette.
    void Recolor(engine::Color color, float alphaScale);
    void MultiplyAlpha(float factor);

    Canvas Cropped(int x, int y, int width, int height) const;
    // Copies another canvas onto this one at (x, y), blending with the current mode.
    void Draw(const Canvas& src, int x, int y, float alpha = 1.0f);

    engine::Image ToImage() const;
    static Canvas FromImage(const engine::Image& image);

    // Coverage of a pixel centre that lies d pixels outside a shape's edge.
    static float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

private:
    // Disc (inner < 0) or ring, row by row: only the pixels on the anti-aliased edges pay
    // for a square root, the solid inside of a disc is filled directly and the hole of a
    // ring is skipped.
    template <class P> void FillDisc(engine::Vec2 c, float outer, float inner, const P& paint);

    size_t Index(int x, int y) const { return (static_cast<size_t>(y - top_) * width_ + x) * 4; }
    int RowEnd() const { return top_ + rows_; }
    void BlendInto(float* d, engine::Color s, float coverage) const;
    void BlurChannels(int firstChannel, int channelCount, int radius);

    template <class P> static engine::Color Sample(const P& paint, float x, float y) {
        if constexpr (std::is_same_v<P, engine::Color>) {
            (void)x;
            (void)y;
            return paint;
        } else {
            return paint(x, y);
        }
    }

    int width_ = 0, height_ = 0;
    int top_ = 0, rows_ = 0;  // the rows kept: all of them but in a band
    Blend blend_ = Blend::Over;
    std::vector<float> px_;
};

inline void Canvas::BlendInto(float* d, engine::Color s, float coverage) const {
    float a = s.a * coverage;
    if (a <= 0.0f) return;
    switch (blend_) {
        case Blend::Over: {
            float k = 1.0f - a;
            d[0] = s.r * a + d[0] * k;
            d[1] = s.g * a + d[1] * k;
            d[2] = s.b * a + d[2] * k;
            d[3] = a + d[3] * k;
            break;
        }
        case Blend::Atop: {
            float k = 1.0f - a, ad = a * d[3];
            d[0] = s.r * ad + d[0] * k;
            d[1] = s.g * ad + d[1] * k;
            d[2] = s.b * ad + d[2] * k;
            break;
        }
        case Blend::Add: {
            d[3] = std::min(1.0f, d[3] + a);
            d[0] = std::min(d[3], d[0] + s.r * a);
            d[1] = std::min(d[3], d[1] + s.g * a);
            d[2] = std::min(d[3], d[2] + s.b * a);
            break;
        }
        case Blend::Erase: {
            float k = 1.0f - a;
            d[0] *= k;
            d[1] *= k;
            d[2] *= k;
            d[3] *= k;
            break;
        }
    }
}

template <class C, class P>
void Canvas::FillShape(float x0, float y0, float x1, float y1, const C& coverage, const P& paint) {
    int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(top_, int(std::floor(y0)) - 1);
    int ix1 = std::min(width_, int(std::ceil(x1)) + 1), iy1 = std::min(RowEnd(), int(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; ++y) {
        float fy = float(y) + 0.5f;
        float* row = &px_[Index(0, y)];
        for (int x = ix0; x < ix1; ++x) {
            float fx = float(x) + 0.5f;
            float cov = coverage(fx, fy);
            if (cov <= 0.0f) continue;
            BlendInto(row + x * 4, Sample(paint, fx, fy), cov);
        }
    }
}

template <class P> void Canvas::FillDisc(engine::Vec2 c, float outer, float inner, const P& paint) {
    if (outer <= 0.0f) return;
    int y0 = std::max(top_, int(std::floor(c.y - outer - 1.0f)));
    int y1 = std::min(RowEnd(), int(std::ceil(c.y + outer + 1.0f)));
    float reach2 = (outer + 0.5f) * (outer + 0.5f), solid = outer - 0.5f;
    float hole = inner - 0.5f, ringMid = 0.5f * (inner + outer), ringHalf = 0.5f * (outer - inner);
    for (int y = y0; y < y1; ++y) {
        float fy = float(y) + 0.5f, dy = fy - c.y, dy2 = dy * dy;
        if (dy2 >= reach2) continue;
        float span = std::sqrt(reach2 - dy2);
        int xa = std::max(0, int(std::floor(c.x - span - 0.5f))), xb = std::min(width_, int(std::ceil(c.x + span + 0.5f)));
        // Pixel centres within `full` of the centre line are fully covered (disc), those
        // within `empty` are in the hole (ring).
        float full = inner < 0.0f && solid > std::fabs(dy) ? std::sqrt(solid * solid - dy2) : -1.0f;
        float empty = inner > 0.0f && hole > std::fabs(dy) ? std::sqrt(hole * hole - dy2) : -1.0f;
        float* row = &px_[Index(0, y)];
        for (int x = xa; x < xb; ++x) {
            float fx = float(x) + 0.5f, dx = std::fabs(fx - c.x);
            float cov;
            if (dx <= full) {
                cov = 1.0f;
            } else if (dx < empty) {
                x = std::max(x, int(std::floor(c.x + empty - 0.5f)));  // jump over the hole
                continue;
            } else {
                float d = std::sqrt(dx * dx + dy2);
                cov = inner < 0.0f ? Coverage(d - outer) : Coverage(std::fabs(d - ringMid) - ringHalf);
            }
            if (cov <= 0.0f) continue;
            BlendInto(row + x * 4, Sample(paint, fx, fy), cov);
        }
    }
}

template <class P> void Canvas::FillMask(const CoverageMask& mask, const P& paint) {
    if (mask.Empty()) return;
    for (int y = std::max(mask.Y0(), top_), end = std::min(mask.Y1(), RowEnd()); y < end; ++y) {
        float fy = float(y) + 0.5f;
        float* row = &px_[Index(0, y)];
        for (int x = mask.X0(); x < mask.X1(); ++x) {
            float cov = mask.At(x, y);
            if (cov <= 0.0f) continue;
            BlendInto(row + x * 4, Sample(paint, float(x) + 0.5f, fy), cov);
        }
    }
}

template <class P>
void Canvas::StrokePolyline(const engine::Vec2* pts, int count, float width, bool closed, const P& paint) {
    FillMask(CoverageMask::Stroke(pts, count, width, closed, width_, height_), paint);
}

}  // namespace art

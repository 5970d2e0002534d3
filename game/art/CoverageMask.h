#pragma once
#include <vector>

#include "engine/Math.h"

namespace art {

using Contour = std::vector<engine::Vec2>;

// Per-pixel coverage (0..1) of a shape over its bounding box, clipped to a canvas of
// clipWidth x clipHeight (canvas pixels, y down).
//  - Polygons: exact area coverage of one or more closed contours, convex or concave. Each
//    edge adds its signed area to an accumulation row and a running sum turns it into
//    coverage, so the cost is the edges' length plus one pass over the box. Overlapping
//    contours of the same winding merge; a contour wound the other way cuts a hole.
//  - Strokes: distance to a polyline, each segment visiting only its own neighbourhood, so
//    long outlines of many short segments stay cheap.
class CoverageMask {
public:
    static CoverageMask Polygons(const std::vector<Contour>& contours, int clipWidth, int clipHeight);
    static CoverageMask Stroke(const engine::Vec2* points, int count, float width, bool closed, int clipWidth,
                               int clipHeight);

    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    int X0() const { return x0_; }
    int Y0() const { return y0_; }
    int X1() const { return x0_ + width_; }  // exclusive
    int Y1() const { return y0_ + height_; }  // exclusive
    // Coverage of canvas pixel (x, y); 0 outside the mask's box.
    float At(int x, int y) const {
        int lx = x - x0_, ly = y - y0_;
        if (lx < 0 || ly < 0 || lx >= width_ || ly >= height_) return 0.0f;
        return cover_[static_cast<size_t>(ly) * stride_ + lx];
    }

private:
    bool SetBox(float minX, float minY, float maxX, float maxY, int clipWidth, int clipHeight, int spare);
    void AddEdge(engine::Vec2 a, engine::Vec2 b);
    void AddSpan(int row, float xa, float xb, float d);
    void ResolveArea();

    int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0, stride_ = 0;
    std::vector<float> cover_;
};

}  // namespace art

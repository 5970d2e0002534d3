#include "game/art/CoverageMask.h"

#include <algorithm>
#include <cmath>

namespace art {

bool CoverageMask::SetBox(float minX, float minY, float maxX, float maxY, int clipWidth, int clipHeight,
                          int spare) {
    if (minX > maxX || minY > maxY) return false;
    x0_ = std::max(0, int(std::floor(minX)));
    y0_ = std::max(0, int(std::floor(minY)));
    int x1 = std::min(clipWidth, int(std::ceil(maxX)) + 1);
    int y1 = std::min(clipHeight, int(std::ceil(maxY)) + 1);
    width_ = x1 - x0_;
    height_ = y1 - y0_;
    if (Empty()) return false;
    stride_ = width_ + spare;
    cover_.assign(static_cast<size_t>(stride_) * height_, 0.0f);
    return true;
}

CoverageMask CoverageMask::Polygons(const std::vector<Contour>& contours, int clipWidth, int clipHeight) {
    CoverageMask m;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Contour& c : contours) {
        for (engine::Vec2 p : c) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    // Two spare columns: an edge on the right border writes one past the last pixel.
    if (!m.SetBox(minX, minY, maxX, maxY, clipWidth, clipHeight, 2)) return m;
    engine::Vec2 origin{float(m.x0_), float(m.y0_)};
    for (const Contour& c : contours) {
        for (size_t i = 0; i < c.size(); ++i) m.AddEdge(c[i] - origin, c[(i + 1) % c.size()] - origin);
    }
    m.ResolveArea();
    return m;
}

CoverageMask CoverageMask::Stroke(const engine::Vec2* points, int count, float width, bool closed, int clipWidth,
                                  int clipHeight) {
    CoverageMask m;
    if (count < 1) return m;
    float half = 0.5f * width;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxX = std::max(maxX, points[i].x);
        maxY = std::max(maxY, points[i].y);
    }
    if (!m.SetBox(minX - half - 1.0f, minY - half - 1.0f, maxX + half + 1.0f, maxY + half + 1.0f, clipWidth,
                  clipHeight, 0)) {
        return m;
    }
    // cover_ first holds the squared distance to the nearest segment.
    std::fill(m.cover_.begin(), m.cover_.end(), 1e30f);
    int segments = count == 1 ? 1 : (closed ? count : count - 1);
    for (int i = 0; i < segments; ++i) {
        engine::Vec2 a = points[i], b = points[(i + 1) % count];
        int sx0 = std::max(m.x0_, int(std::floor(std::min(a.x, b.x) - half - 1.0f)));
        int sy0 = std::max(m.y0_, int(std::floor(std::min(a.y, b.y) - half - 1.0f)));
        int sx1 = std::min(m.X1(), int(std::ceil(std::max(a.x, b.x) + half + 1.0f)));
        int sy1 = std::min(m.Y1(), int(std::ceil(std::max(a.y, b.y) + half + 1.0f)));
        float abx = b.x - a.x, aby = b.y - a.y, len2 = abx * abx + aby * aby;
        float inv = len2 > 1e-8f ? 1.0f / len2 : 0.0f;
        for (int y = sy0; y < sy1; ++y) {
            float* row = &m.cover_[static_cast<size_t>(y - m.y0_) * m.stride_];
            float apy = float(y) + 0.5f - a.y;
            for (int x = sx0; x < sx1; ++x) {
                float apx = float(x) + 0.5f - a.x;
                float t = std::clamp((apx * abx + apy * aby) * inv, 0.0f, 1.0f);
                float ex = apx - abx * t, ey = apy - aby * t;
                row[x - m.x0_] = std::min(row[x - m.x0_], ex * ex + ey * ey);
            }
        }
    }
    for (float& v : m.cover_) v = std::clamp(half + 0.5f - std::sqrt(v), 0.0f, 1.0f);
    return m;
}

void CoverageMask::AddEdge(engine::Vec2 a, engine::Vec2 b) {
    if (std::fabs(a.y - b.y) < 1e-6f) return;  // horizontal edges enclose no area
    float dir = 1.0f;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1.0f;
    }
    float dxdy = (b.x - a.x) / (b.y - a.y);
    int rowStart = std::max(0, int(std::floor(a.y)));
    int rowEnd = std::min(height_, int(std::ceil(b.y)));
    float maxX = float(width_);
    for (int row = rowStart; row < rowEnd; ++row) {
        float ya = std::max(float(row), a.y);
        float yb = std::min(float(row + 1), b.y);
        if (yb <= ya) continue;
        // NOTE: clamping x into the box keeps the area to the right of the edge exact
        // for pixels inside the box; everything left of it counts as fully crossed.
        float xa = std::clamp(a.x + (ya - a.y) * dxdy, 0.0f, maxX);
        float xb = std::clamp(a.x + (yb - a.y) * dxdy, 0.0f, maxX);
        AddSpan(row, xa, xb, (yb - ya) * dir);
    }
}

// Adds the signed area d that one edge piece within a row leaves to its right, stored as
// differences so that the running sum of a row gives each pixel's covered area.
void CoverageMask::AddSpan(int row, float xa, float xb, float d) {
    float* line = &cover_[static_cast<size_t>(row) * stride_];
    float x0 = std::min(xa, xb), x1 = std::max(xa, xb);
    int first = int(std::floor(x0));
    float w = x1 - x0;
    if (w < 1e-4f || int(std::ceil(x1)) <= first + 1) {
        float mid = 0.5f * (x0 + x1) - float(first);
        line[first] += d * (1.0f - mid);
        line[first + 1] += d * mid;
        return;
    }
    // Area of the ramp that rises from 0 at x0 to 1 at x1, integrated from x0 to x.
    auto integral = [x0, x1, w](float x) {
        if (x <= x0) return 0.0f;
        if (x >= x1) return 0.5f * w + (x - x1);
        float t = x - x0;
        return 0.5f * t * t / w;
    };
    float prev = 0.0f;
    int last = int(std::ceil(x1));
    for (int i = first; i <= last; ++i) {
        float cell = i < last ? integral(float(i + 1)) - integral(float(i)) : 1.0f;
        line[i] += d * (cell - prev);
        prev = cell;
    }
}

void CoverageMask::ResolveArea() {
    for (int row = 0; row < height_; ++row) {
        float* line = &cover_[static_cast<size_t>(row) * stride_];
        float acc = 0.0f;
        for (int x = 0; x < width_; ++x) {
            acc += line[x];
            line[x] = std::min(1.0f, std::fabs(acc));
        }
    }
}

}  // namespace art

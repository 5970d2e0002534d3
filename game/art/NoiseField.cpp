#include "game/art/NoiseField.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtRandom.h"

namespace art {

namespace {

constexpr int kOctaves = 5;
constexpr int kBaseCells = 4;  // lattice cells across the field in the coarsest octave

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

const NoiseField& NoiseField::Shared() {
    // NOTE: never destroyed: a worker painting or synthesising at exit may still read it.
    static const NoiseField& field = *new NoiseField();
    return field;
}

NoiseField::NoiseField() : values_(kSize * kSize, 0.0f) {
    // NOTE: built while the window opens, beside the GL driver's start-up. Everything that
    // depends on x alone (the lattice column, its blend weight) or on the lattice alone (its
    // values) is worked out once per octave rather than per pixel, without changing a value:
    // the same expressions, only hoisted (the per-pixel remainders were most of the cost).
    std::vector<int> column0(kSize), column1(kSize);
    std::vector<float> blendX(kSize);
    std::vector<float> lattice;
    float amplitude = 1.0f;
    for (int octave = 0; octave < kOctaves; ++octave) {
        int cells = kBaseCells << octave;
        float cellSize = float(kSize) / float(cells);
        lattice.resize(size_t(cells) * size_t(cells));
        for (int ly = 0; ly < cells; ++ly)
            for (int lx = 0; lx < cells; ++lx) lattice[size_t(ly) * size_t(cells) + size_t(lx)] = ArtRandom::Hash01(lx, ly, octave);
        for (int x = 0; x < kSize; ++x) {
            float gx = float(x) / cellSize;
            int cx = int(gx);
            blendX[x] = Smooth(gx - float(cx));
            // Lattice indices wrap so the field tiles seamlessly.
            column0[x] = cx % cells;
            column1[x] = (cx + 1) % cells;
        }
        for (int y = 0; y < kSize; ++y) {
            float gy = float(y) / cellSize;
            int cy = int(gy);
            float fy = Smooth(gy - float(cy));
            const float* row0 = &lattice[size_t(cy % cells) * size_t(cells)];
            const float* row1 = &lattice[size_t((cy + 1) % cells) * size_t(cells)];
            float* out = &values_[size_t(y) * kSize];
            for (int x = 0; x < kSize; ++x) {
                float fx = blendX[x];
                float v00 = row0[column0[x]], v10 = row0[column1[x]];
                float v01 = row1[column0[x]], v11 = row1[column1[x]];
                float top = v00 + (v10 - v00) * fx, bottom = v01 + (v11 - v01) * fx;
                out[x] += amplitude * (top + (bottom - top) * fy);
            }
        }
        amplitude *= 0.5f;
    }
    // Stretch to use the whole 0..1 range; value noise bunches around the middle.
    auto [lo, hi] = std::minmax_element(values_.begin(), values_.end());
    float minV = *lo, span = std::max(1e-6f, *hi - *lo);
    for (float& v : values_) v = (v - minV) / span;
}

float NoiseField::Sample(float x, float y) const {
    // NOTE: a hand-rolled floor; std::floor is a library call on baseline x86-64, and this
    // runs for nearly every pixel of every skin.
    int ix0 = int(x), iy0 = int(y);
    ix0 -= x < float(ix0);
    iy0 -= y < float(iy0);
    float fx = float(ix0), fy = float(iy0);
    int ix = ix0 & (kSize - 1), iy = iy0 & (kSize - 1);
    int jx = (ix + 1) & (kSize - 1), jy = (iy + 1) & (kSize - 1);
    float tx = x - fx, ty = y - fy;
    const float* row0 = &values_[iy * kSize];
    const float* row1 = &values_[jy * kSize];
    float top = row0[ix] + (row0[jx] - row0[ix]) * tx;
    float bottom = row1[ix] + (row1[jx] - row1[ix]) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace art

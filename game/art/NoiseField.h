#pragma once
#include <vector>

namespace art {

// A tileable fractal value-noise texture, built once and shared by every painter. Per-pixel
// fractal noise is the costliest thing a painter could do; sampling a prepared texture at a
// chosen scale and offset gives the same organic look for a bilinear lookup.
class NoiseField {
public:
    static constexpr int kSize = 256;

    // The shared field (built on first use; safe to call from several threads).
    static const NoiseField& Shared();

    // Noise 0..1 at texel coordinates (wraps around).
    float Sample(float x, float y) const;
    // Noise -1..1.
    float Signed(float x, float y) const { return Sample(x, y) * 2.0f - 1.0f; }
    // Fine detail without visible repeats: at large scales the field's 256-texel period
    // shows as a grid, so this blends two copies turned and scaled against each other.
    float Detail(float x, float y, float scale) const {
        float a = Sample((x * 0.8f + y * 0.6f) * scale, (y * 0.8f - x * 0.6f) * scale);
        float b = Sample((x * 0.28f - y * 0.96f) * scale * 1.37f + 91.0f, (y * 0.28f + x * 0.96f) * scale * 1.37f);
        return 0.5f * (a + b);
    }

private:
    NoiseField();
    std::vector<float> values_;
};

}  // namespace art

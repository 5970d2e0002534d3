#pragma once
#include <cmath>

namespace engine {

constexpr float kPi = 3.1415927f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 57.29578f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float Dot(Vec2 o) const { return x * o.x + y * o.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector; the zero vector stays zero.
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-12f ? Vec3{x / len, y / len, z / len} : Vec3{};
    }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
};

// The sine and cosine of one angle in one call, with the same results as std::sin and
// std::cos. GCC already fuses the two calls; clang does not for WebAssembly, where the
// separate calls each reduce the angle again (turning colliders ask this every sub-step).
inline void SinCos(float radians, float& sine, float& cosine) {
#ifdef __EMSCRIPTEN__
    ::sincosf(radians, &sine, &cosine);
#else
    sine = std::sin(radians);
    cosine = std::cos(radians);
#endif
}

// std::fmod(x, 360.0f), bit for bit, without the library's long division in the common
// cases (angle arithmetic asks it thousands of times a tick): fmod is exact, and so is
// x - 360 for 360 <= |x| < 720, the two lying within a factor of two of each other.
inline float Mod360(float x) {
    const float ax = std::fabs(x);
    if (ax < 360.0f) return x;
    if (ax < 720.0f) return std::copysign(ax - 360.0f, x);
    return std::fmod(x, 360.0f);  // and NaN, infinities
}

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Rotates v by deg degrees counter-clockwise.
inline Vec2 RotateDeg(Vec2 v, float deg) {
    float r = deg * kDegToRad;
    float s, c;
    SinCos(r, s, c);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine

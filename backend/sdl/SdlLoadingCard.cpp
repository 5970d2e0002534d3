/*
 * Paints one still picture from flat fills and two discs of triangles, so it needs no texture or
 * font. Every shape is placed relative to the rectangle SdlLetterbox::PlayField returns, so the
 * picture keeps its proportions at different output sizes. Later shapes cover earlier ones, which
 * fixes the order: bands, rim, wood, knife. Presenting the result is left to the caller.
 */
#include "backend/sdl/SdlLoadingCard.h"

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "backend/sdl/SdlLetterbox.h"

namespace backend {
namespace {

// The background art's colours (top and bottom of its gradient), the target's wood and
// its darker rim, and the knife's steel: the home screen then takes over without a jump.
constexpr SDL_Color kSkyTop{0x2C, 0x33, 0x50, 255};
constexpr SDL_Color kSkyBottom{0x10, 0x12, 0x20, 255};
constexpr SDL_Color kWood{0xB0, 0x7A, 0x45, 255};
constexpr SDL_Color kRim{0x6B, 0x44, 0x22, 255};
constexpr SDL_Color kSteel{0xD8, 0xDE, 0xE8, 255};
constexpr int kGradientBands = 48;
constexpr int kDiscSegments = 64;
// In fractions of the play field's width and height.
constexpr float kTargetCentreY = 0.30f;
constexpr float kTargetRadius = 0.27f;
constexpr float kRimWidth = 0.025f;
constexpr float kKnifeTopY = 0.74f, kKnifeBottomY = 0.88f, kKnifeWidth = 0.035f;

// Goes through float because b may be below a: from 0x2C (44) to 0x10 (16) at t = 0.5 gives 30. t
// must stay within 0 to 1 for the result to fit a byte.
Uint8 Mix(Uint8 a, Uint8 b, float t) { return Uint8(std::lround(float(a) + (float(b) - float(a)) * t)); }

// Each segment is its own triangle from the centre to two rim points, so 64 segments give 192
// vertices and no index list is needed.
void Disc(SDL_Renderer* renderer, float cx, float cy, float radius, SDL_Color color) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(kDiscSegments * 3);
    const float step = 2.0f * std::numbers::pi_v<float> / float(kDiscSegments);
    for (int i = 0; i < kDiscSegments; ++i) {
        float a = step * float(i), b = step * float(i + 1);
        vertices.push_back({{cx, cy}, color, {0, 0}});
        vertices.push_back({{cx + radius * std::cos(a), cy + radius * std::sin(a)}, color, {0, 0}});
        vertices.push_back({{cx + radius * std::cos(b), cy + radius * std::sin(b)}, color, {0, 0}});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), nullptr, 0);
}

}  // namespace

void SdlLoadingCard::Draw(SDL_Renderer* renderer, int outputWidth, int outputHeight) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SdlLetterbox::Rect field = SdlLetterbox::PlayField(outputWidth, outputHeight);
    for (int band = 0; band < kGradientBands; ++band) {
        // Sampled at the band's middle: t runs from about 0.01 to 0.99.
        float t = (float(band) + 0.5f) / float(kGradientBands);
        SDL_SetRenderDrawColor(renderer, Mix(kSkyTop.r, kSkyBottom.r, t), Mix(kSkyTop.g, kSkyBottom.g, t),
                               Mix(kSkyTop.b, kSkyBottom.b, t), 255);
        float y0 = field.y + field.h * float(band) / float(kGradientBands);
        float y1 = field.y + field.h * float(band + 1) / float(kGradientBands);
        // The extra pixel overlaps the next band, which paints over it, so fractional edges leave
        // no dark line between bands.
        SDL_FRect strip{field.x, y0, field.w, y1 - y0 + 1.0f};
        SDL_RenderFillRectF(renderer, &strip);
    }
    const float cx = field.x + field.w * 0.5f, cy = field.y + field.h * kTargetCentreY;
    Disc(renderer, cx, cy, field.w * kTargetRadius, kRim);
    // The smaller disc leaves the rim showing as a ring: in a field 450 wide the radii are 121.5
    // and 110.25.
    Disc(renderer, cx, cy, field.w * (kTargetRadius - kRimWidth), kWood);
    SDL_SetRenderDrawColor(renderer, kSteel.r, kSteel.g, kSteel.b, 255);
    SDL_FRect knife{cx - field.w * kKnifeWidth * 0.5f, field.y + field.h * kKnifeTopY, field.w * kKnifeWidth,
                    field.h * (kKnifeBottomY - kKnifeTopY)};
    SDL_RenderFillRectF(renderer, &knife);
}

}  // namespace backend

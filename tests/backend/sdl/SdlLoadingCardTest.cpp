// The loading card, drawn by SDL's software renderer into a surface: the play field's
// gradient, the target and the knife inside it, black bars beside it.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "backend/sdl/SdlLoadingCard.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(SDL_Surface* s, int x, int y) {
    Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

TEST(SdlLoadingCard, ShowsTheTargetAndKnifeOnTheNightSkyBetweenBars) {
    // Wider than 9:16, so the field has bars on both sides.
    const int w = 1000, h = 1280;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    backend::SdlLoadingCard::Draw(renderer, w, h);
    SDL_RenderPresent(renderer);

    Rgb bar = At(surface, 10, h / 2);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "the bars stay black";
    Rgb top = At(surface, w / 2 - 300, 5), bottom = At(surface, w / 2 - 300, h - 5);
    EXPECT_GT(top.b, top.r) << "night blue";
    EXPECT_GT(top.b, bottom.b) << "lighter at the top";
    Rgb wood = At(surface, w / 2, int(h * 0.30f));
    EXPECT_GT(wood.r, wood.b + 40) << "the wooden target";
    Rgb steel = At(surface, w / 2, int(h * 0.80f));
    EXPECT_GT(steel.r + steel.g + steel.b, 600) << "the knife";
    if (const char* out = std::getenv("WHIRLWOOD_CARD_BMP")) SDL_SaveBMP(surface, out);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
#endif

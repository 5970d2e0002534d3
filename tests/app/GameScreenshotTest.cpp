// A few frames of the real game rendered with SDL's software renderer: the picture is not
// blank and the target is there.
#include <gtest/gtest.h>

#ifdef WHIRLWOOD_HAS_SDL

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <set>

#include "backend/sdl/SdlScreenshot.h"
#include "support/GameHarness.h"

namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&value, p, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

TEST(GameScreenshot, RendersThePlayFieldWithTheTarget) {
    testsupport::GameHarness h;
    h.StartRun();
    h.ThrowAndSettle();
    std::string path = h.dataDir() + "/shot.png";
    std::string error;
    ASSERT_TRUE(backend::SdlScreenshot::RenderToPng(h.engine(), path, 360, 640, &error)) << error;
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_LockSurface(shot);
    // Many different colours: not a blank or single-colour picture.
    std::set<int> colours;
    for (int y = 0; y < shot->h; y += 8)
        for (int x = 0; x < shot->w; x += 8) {
            Pixel p = At(shot, x, y);
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    EXPECT_GT(colours.size(), 40u);
    // The target's centre (world (0, 1.5) of a 10-unit-high view) differs from the
    // background straight below the play field's knife.
    Pixel centre = At(shot, 180, int(640 * (0.5 - 1.5 / 10.0)));
    Pixel corner = At(shot, 10, 630);
    int diff = std::abs(centre.r - corner.r) + std::abs(centre.g - corner.g) + std::abs(centre.b - corner.b);
    EXPECT_GT(diff, 60) << "the target is drawn";
    SDL_UnlockSurface(shot);
    SDL_FreeSurface(shot);
}

}  // namespace

#endif  // WHIRLWOOD_HAS_SDL

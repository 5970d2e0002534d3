// The home screen rendered with SDL's software renderer looks like a game's hub, not a
// blank or a page of text: the play button, the bottom row and the knife are drawn in
// their own colours where the layout puts them.
#include <gtest/gtest.h>

#ifdef WHIRLWOOD_HAS_SDL

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <set>

#include "backend/sdl/SdlScreenshot.h"
#include "game/scene/UiStyle.h"
#include "support/GameHarness.h"

namespace {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& path) : s_(IMG_Load(path.c_str())) {
        if (s_) SDL_LockSurface(s_);
    }
    ~Picture() {
        if (s_) {
            SDL_UnlockSurface(s_);
            SDL_FreeSurface(s_);
        }
    }
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    // The pixel at a canvas point (720 x 1280, origin at the centre, y up).
    Rgb AtCanvas(float x, float y) const {
        return At(int((x + 360) / 720 * float(s_->w)), int((640 - y) / 1280 * float(s_->h)));
    }
    Rgb At(int x, int y) const {
        Uint32 value = 0;
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * s_->format->BytesPerPixel;
        std::memcpy(&value, p, s_->format->BytesPerPixel);
        Uint8 r, g, b, a;
        SDL_GetRGBA(value, s_->format, &r, &g, &b, &a);
        return {r, g, b};
    }

private:
    SDL_Surface* s_;
};

// Near the colour a face is painted with (the shine may lighten it a little).
bool Near(Rgb p, engine::Color c, int tolerance = 40) {
    return std::abs(p.r - int(c.r * 255)) + std::abs(p.g - int(c.g * 255)) + std::abs(p.b - int(c.b * 255)) <
           tolerance * 3;
}

TEST(HomeScreenshot, ShowsAHubWithColouredButtonsAndTheKnife) {
    testsupport::GameHarness h;
    h.RunSeconds(0.7);  // the entry animation is over
    std::string path = h.dataDir() + "/home.png";
    std::string error;
    ASSERT_TRUE(backend::SdlScreenshot::RenderToPng(h.engine(), path, 360, 640, &error)) << error;
    Picture pic(path);
    ASSERT_TRUE(pic.ok()) << IMG_GetError();

    std::set<int> colours;
    for (int y = 0; y < pic.h(); y += 6)
        for (int x = 0; x < pic.w(); x += 6) {
            Rgb p = pic.At(x, y);
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    EXPECT_GT(colours.size(), 60u) << "a rich picture, not a blank or two-colour one";

    using uistyle::Palette;
    // Faces away from their labels: the play button's right end, the shop disc's rim.
    EXPECT_TRUE(Near(pic.AtCanvas(-40, -250), Palette::kGreen)) << "the play button";
    EXPECT_TRUE(Near(pic.AtCanvas(290, -250), Palette::kOrange)) << "the challenge button";
    EXPECT_TRUE(Near(pic.AtCanvas(-264, -455), Palette::kBlue)) << "the shop button";
    EXPECT_TRUE(Near(pic.AtCanvas(264, -455), Palette::kRed)) << "the leaderboard button";
    // The knife's blade is bright metal over the dark background.
    Rgb blade = pic.AtCanvas(0, 200);
    EXPECT_GT(blade.r + blade.g + blade.b, 3 * 140) << "the equipped knife";
}

}  // namespace

#endif  // WHIRLWOOD_HAS_SDL

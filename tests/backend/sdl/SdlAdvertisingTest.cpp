// The desktop's advert cards: a video pays only when watched to the end, an interstitial
// can be closed after a second and goes by itself, the banner keeps clear of the field;
// and what the window draws of them.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <vector>

#include "backend/sdl/SdlAdvertising.h"
#include "backend/sdl/SdlLetterbox.h"
#include "backend/sdl/SdlScreenshot.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using backend::SdlAdvertising;
using backend::SdlLetterbox;

// Keeps every answer in order, so the size of got shows a video that answered twice as well as one
// that never did. The callback captures this object's address, so the object must stay in place
// for as long as a video may still call it.
struct Answers {
    std::vector<bool> got;
    engine::Advertising::VideoDone Callback() {
        return [this](bool success) { got.push_back(success); };
    }
};

// Runs real time in frames of 1/60 s, as the window does.
void Watch(SdlAdvertising& ads, double seconds) {
    // The added 0.5 rounds to the nearest whole frame, so a product landing just under an integer
    // doesn't lose one: 4.9 s gives 294 frames, 0.2 s gives 12.
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) ads.Advance(1.0 / 60.0);
}

TEST(SdlAdvertisingTest, AVideoPaysOnlyWhenWatchedToTheEnd) {
    SdlAdvertising ads;
    Answers a;
    ads.ShowRewardedVideo(a.Callback());
    EXPECT_EQ(ads.Covering(), "rewarded");
    // The two waits bracket the end of the video: no answer after 294 frames, exactly one by 306
    // (5.1 s). The margin keeps the rounding of the summed 1/60 steps from deciding the result.
    Watch(ads, 4.9);
    EXPECT_TRUE(a.got.empty()) << "still playing";
    Watch(ads, 0.2);
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_TRUE(ads.Covering().empty());
    // Longer than a whole video, so a card that restarted or answered again would show up in the
    // count.
    Watch(ads, 6);
    EXPECT_EQ(a.got.size(), 1u) << "answered once";
}

TEST(SdlAdvertisingTest, EveryWayOfClosingAVideoEarlyPaysNothing) {
    // Esc and gamepad B reach Close; a click reaches Press.
    struct Way {
        const char* name;
        void (*close)(SdlAdvertising&);
    } ways[] = {
        {"Esc or B", [](SdlAdvertising& ads) { ads.Close(); }},
        {"the close button", [](SdlAdvertising& ads) { ads.Press(SdlAdvertising::kCloseCenter); }},
    };
    for (const Way& way : ways) {
        SdlAdvertising ads;
        Answers a;
        ads.ShowRewardedVideo(a.Callback());
        Watch(ads, 4.5);
        way.close(ads);
        EXPECT_EQ(a.got, std::vector<bool>{false}) << way.name;
        EXPECT_TRUE(ads.Covering().empty()) << way.name;
    }
    SdlAdvertising ads;
    Answers a;
    ads.ShowRewardedVideo(a.Callback());
    // Press returns true although it missed the button, and the empty answer list shows that the
    // miss did not end the video.
    EXPECT_TRUE(ads.Press({0, -500})) << "a click beside the button is the card's";
    EXPECT_TRUE(a.got.empty());
}

TEST(SdlAdvertisingTest, ASecondVideoWhileOneIsPlayingFailsAtOnce) {
    SdlAdvertising ads;
    Answers first, second;
    ads.ShowRewardedVideo(first.Callback());
    ads.ShowRewardedVideo(second.Callback());
    // Checked before any time passes: the refusal arrives inside the call itself, and the first
    // video must still run on to its own reward.
    EXPECT_EQ(second.got, std::vector<bool>{false});
    Watch(ads, 5.1);
    EXPECT_EQ(first.got, std::vector<bool>{true});
}

TEST(SdlAdvertisingTest, AnInterstitialClosesAfterASecondAndGoesByItselfAfterThree) {
    SdlAdvertising ads;
    ads.ShowInterstitial();
    Watch(ads, 0.5);
    ads.Close();
    EXPECT_EQ(ads.Covering(), "interstitial") << "not closable yet";
    Watch(ads, 0.6);
    ads.Close();
    EXPECT_TRUE(ads.Covering().empty());

    // Shown again on the same object, the card must count from zero. Had it kept the 1.1 s already
    // run, it would be past three seconds at the check after 2.9.
    ads.ShowInterstitial();
    Watch(ads, 2.9);
    EXPECT_FALSE(ads.Covering().empty());
    Watch(ads, 0.2);
    EXPECT_TRUE(ads.Covering().empty());
}

TEST(SdlAdvertisingTest, TheBannerStripRunsBelowTheFieldInEveryWindow) {
    // The first two sizes are exactly 9:16, so the strip has to take its height from the field;
    // the others are wider or taller than that.
    const int sizes[][2] = {{450, 800}, {720, 1280}, {1000, 1280}, {720, 2000}, {1920, 1080}};
    for (const auto& size : sizes) {
        int w = size[0], h = size[1];
        SdlLetterbox::Screen s = SdlLetterbox::Layout(w, h, true);
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_GT(s.banner.h, 0);
        EXPECT_LE(s.field.y + s.field.h, s.banner.y) << "the strip never covers the field";
        EXPECT_FLOAT_EQ(s.banner.y + s.banner.h, float(h)) << "along the bottom edge";
        EXPECT_NEAR(s.field.w / s.field.h, 9.0f / 16.0f, 0.01f);
        EXPECT_FLOAT_EQ(s.banner.x, s.field.x);
        EXPECT_FLOAT_EQ(s.banner.w, s.field.w);
    }
    SdlLetterbox::Screen none = SdlLetterbox::Layout(450, 800, false);
    EXPECT_EQ(none.banner.h, 0);
    EXPECT_FLOAT_EQ(none.field.h, 800);
}

// Gives no value when the image can't be loaded; x and y must lie inside it. RGBA32 fixes the byte
// order as red, green, blue, alpha on any machine, and rows are stepped by pitch because they may
// be padded.
std::optional<SDL_Color> PixelAt(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return c;
}

TEST(SdlAdvertisingTest, TheWindowDrawsTheCardOverTheFieldAndTheBannerBelowIt) {
    testsupport::GameHarness h;
    h.Run(2);
    testsupport::TempDir dir;
    SdlAdvertising ads;
    ads.ShowBanner();
    ads.ShowRewardedVideo(nullptr);
    std::string path = dir.File("card.png");
    std::string error;
    ASSERT_TRUE(backend::SdlScreenshot::RenderToPng(h.engine(), path, 720, 1280, &error, &ads)) << error;

    // The size and the banner flag must match the rendered picture, or the sampled points miss
    // their targets.
    SdlLetterbox::Screen s = SdlLetterbox::Layout(720, 1280, true);
    // Canvas points have their origin at the centre with y up, pixels at the top left with y down:
    // canvas y 640 lands on the field's top edge, -640 on its bottom.
    auto canvasToPixel = [&](engine::Vec2 c) {
        return std::pair<int, int>{int(s.field.x + (c.x / 720 + 0.5f) * s.field.w),
                                   int(s.field.y + (0.5f - c.y / 1280) * s.field.h)};
    };
    auto [cx, cy] = canvasToPixel(SdlAdvertising::kCloseCenter);
    std::optional<SDL_Color> close = PixelAt(path, cx, cy + 20);  // below the "X"
    ASSERT_TRUE(close);
    EXPECT_GT(close->r, 180);
    EXPECT_LT(close->g, 120) << "the red close button";
    std::optional<SDL_Color> banner = PixelAt(path, int(s.banner.x + s.banner.w * 0.9f), int(s.banner.y + 2));
    ASSERT_TRUE(banner);
    // The three channels sum to at most 765, so over 600 means they average above 200.
    EXPECT_GT(banner->r + banner->g + banner->b, 600) << "the light banner strip";
}

}  // namespace
#endif

// The window's drawing code with sprites painted on demand: a picture that is not ready
// is left out of the frame (never waited for) and drawn once it is; uploaded pixels are
// let go; a screenshot waits.
#ifdef WHIRLWOOD_HAS_SDL
#include "backend/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <condition_variable>
#include <mutex>

#include "engine/DrawList.h"
#include "engine/SpriteCache.h"
#include "engine/Threads.h"

namespace {

// A software renderer onto a small surface, read back one pixel at a time.
class SoftwareTarget {
public:
    SoftwareTarget() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 90, 160, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint8 RedAtCentre() const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + surface_->pitch * (surface_->h / 2);
        return row[(surface_->w / 2) * 4];
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// A red square whose painting waits until Open() is called.
class GatedPainter {
public:
    std::vector<engine::Image> Paint() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
        engine::Image image(8, 8);
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 255;
            image.rgba[i + 3] = 255;
        }
        return {image};
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

engine::DrawList SquareInTheMiddle(const engine::SpriteRef& sprite) {
    engine::DrawList list;
    list.clearColor = {0, 0, 0, 1};
    engine::DrawCommand c;
    c.sprite = sprite;
    c.size = {2, 2};
    list.commands.push_back(c);
    return list;
}

TEST(SdlRenderer, APictureNotPaintedYetIsDrawnAFrameLaterAndItsPixelsGoOnceUploaded) {
    if constexpr (!engine::kHaveThreads) GTEST_SKIP() << "without threads the picture is painted inline";
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer()) << SDL_GetError();
    GatedPainter painter;
    engine::SpriteCache cache;
    // However the test ends, the worker is let go before the cache waits for it.
    struct OpenOnExit {
        GatedPainter& painter;
        ~OpenOnExit() { painter.Open(); }
    } openOnExit{painter};
    engine::SpriteRef square =
        cache.AddGroup({{"square", 8, 8, 4.0f}}, [&painter] { return painter.Paint(); }).front();
    engine::DrawList list = SquareInTheMiddle(square);
    {
        backend::SdlRenderer drawer(target.renderer());
        drawer.Draw(list, 90, 160);  // does not wait for the gated painter
        EXPECT_TRUE(drawer.missedSprites());
        EXPECT_EQ(target.RedAtCentre(), 0);

        painter.Open();
        cache.WaitIdle();
        drawer.Draw(list, 90, 160);
        EXPECT_FALSE(drawer.missedSprites());
        EXPECT_EQ(target.RedAtCentre(), 255);
        EXPECT_EQ(cache.residentBytes(), 0u) << "the texture is the only copy";
        drawer.Draw(list, 90, 160);
        EXPECT_EQ(cache.paintCount(), 1u);
    }
}

// A still picture keeps the text lines it shows and lets the others go at once (a popup
// that scaled out left one line per size it passed through).
TEST(SdlRenderer, TextTheLastFrameDidNotShowGoesWhenThePictureIsStill) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer()) << SDL_GetError();
    backend::SdlRenderer drawer(target.renderer());
    if (!drawer.hasFont()) GTEST_SKIP() << "no font on this machine";
    auto texts = [](std::vector<float> heights) {
        engine::DrawList list;
        for (float h : heights) {
            engine::DrawCommand c;
            c.kind = engine::DrawCommand::Kind::Text;
            c.text = "PLAY";
            c.lineHeight = h;
            c.size = {4, h};
            list.commands.push_back(c);
        }
        return list;
    };
    drawer.Draw(texts({0.5f, 0.8f, 1.2f}), 90, 160);  // a caption growing
    drawer.Draw(texts({1.2f}), 90, 160);
    ASSERT_EQ(drawer.textLineCount(), 3u) << "lines undrawn for a moment stay while frames are drawn";
    EXPECT_EQ(drawer.DropUndrawnText(), 2);
    EXPECT_EQ(drawer.textLineCount(), 1u);
    EXPECT_EQ(drawer.DropUndrawnText(), 0) << "what the still picture shows stays";
}

engine::SpriteRef Solid(const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t alpha) {
    engine::Image image(8, 8);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 3] = alpha;
    }
    return engine::Sprite::FromImage(name, image, 4.0f);
}

// A screen over another covers it with an opaque panel: what lies under it is neither
// drawn nor uploaded. Anything less than an opaque picture, opaque, over the whole field
// lets it show as before.
TEST(SdlRenderer, WhatAnOpaquePanelCoversWholeIsNotDrawn) {
    struct Case {
        const char* what;
        std::uint8_t pictureAlpha;
        float drawnAlpha;
        float width;  // the field is 5.625 x 10 world units
        size_t textures;
        Uint8 red;
    };
    const Case cases[] = {
        {"opaque over the field", 255, 1.0f, 6.0f, 1, 0},
        {"drawn translucent", 255, 0.5f, 6.0f, 2, 128},
        {"a picture with translucent pixels", 128, 1.0f, 6.0f, 2, 127},
        {"short of the field's edges", 255, 1.0f, 5.0f, 2, 0},
    };
    for (const Case& c : cases) {
        SoftwareTarget target;
        ASSERT_TRUE(target.renderer()) << SDL_GetError();
        backend::SdlRenderer drawer(target.renderer());
        engine::DrawList list = SquareInTheMiddle(Solid("under", 255, 0, 255));
        engine::DrawCommand panel;
        panel.sprite = Solid("panel", 0, 255, c.pictureAlpha);
        panel.size = {c.width, 10.5f};
        panel.color.a = c.drawnAlpha;
        list.commands.push_back(panel);
        drawer.Draw(list, 90, 160);
        EXPECT_EQ(drawer.textureCount(), c.textures) << c.what;
        EXPECT_NEAR(target.RedAtCentre(), c.red, 1) << c.what;
    }
}

TEST(SdlRenderer, AScreenshotWaitsForItsPictures) {
    SoftwareTarget target;
    ASSERT_TRUE(target.renderer()) << SDL_GetError();
    GatedPainter painter;
    painter.Open();
    engine::SpriteCache cache;
    engine::SpriteRef square =
        cache.AddGroup({{"square", 8, 8, 4.0f}}, [&painter] { return painter.Paint(); }).front();
    backend::SdlRenderer drawer(target.renderer());
    drawer.SetWaitForPixels(true);
    drawer.Draw(SquareInTheMiddle(square), 90, 160);
    EXPECT_FALSE(drawer.missedSprites());
    EXPECT_EQ(target.RedAtCentre(), 255);
}

}  // namespace
#endif

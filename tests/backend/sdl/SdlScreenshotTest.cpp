// Software screenshots: a small scene drawn with the window's drawing code, read back
// from the PNG, and checked where things must be.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "backend/headless/HeadlessHost.h"
#include "backend/sdl/SdlFontFinder.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIText.h"
#include "support/TempDir.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Tests each pixel at its centre, hence the + 0.5, so the disc is symmetric about the middle of
// the image. Pixels outside the disc are not written and keep what a new Image holds.
engine::SpriteRef MakeCircle(const std::string& name, int diameterPx, engine::Color color) {
    engine::Image image(diameterPx, diameterPx);
    float r = diameterPx * 0.5f;
    for (int y = 0; y < diameterPx; ++y)
        for (int x = 0; x < diameterPx; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // Squared distances avoid a square root. With a diameter of 100, r is 50: pixel (0, 0)
            // gives 2 * 49.5 * 49.5 = 4900.5, above 2500, and is skipped, while pixel (50, 50)
            // gives 0.5 and is painted.
            if (dx * dx + dy * dy > r * r) continue;
            std::uint8_t* p = image.At(x, y);
            p[0] = std::uint8_t(color.r * 255);
            p[1] = std::uint8_t(color.g * 255);
            p[2] = std::uint8_t(color.b * 255);
            p[3] = 255;
        }
    return engine::Sprite::FromImage(name, std::move(image));
}

// A 2 x 0.2 unit bar, blue with a green right end: shows which way a turn goes.
engine::SpriteRef MakeArrow() {
    engine::Image image(200, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x) {
            std::uint8_t* p = image.At(x, y);
            // The last 50 of 200 columns are green, so green starts 50 pixels, or half a unit,
            // right of the bar's centre. At 128 screen pixels a unit that is 64 to 128 pixels from
            // the centre.
            bool tip = x >= 150;
            p[0] = 0;
            p[1] = tip ? 255 : 0;
            p[2] = tip ? 0 : 255;
            p[3] = 255;
        }
    return engine::Sprite::FromImage("arrow", std::move(image));
}

// Owns the decoded surface and frees it on destruction. A file that does not load leaves surface_
// null, and width(), height() and At() dereference it, so a test must assert ok() before using
// them.
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // At() reads the bytes as red, green, blue, alpha, and RGBA32 names that order in memory
        // on any endianness, whatever format the PNG was decoded to.
        if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The conversion makes a new surface, so the decoded one is freed here whether or not the
        // conversion worked.
        if (loaded) SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // x and y must lie inside the picture. Rows are stepped by pitch, in bytes, because a row may
    // be padded beyond width * 4. Alpha is dropped.
    Rgb At(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch + size_t(x) * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

bool IsRed(Rgb c) { return c.r > 200 && c.g < 40 && c.b < 40; }
// The slack of 2 absorbs rounding: 0.1 * 255 is 25.5 and 0.3 * 255 is 76.5, which may land on
// either neighbour.
bool IsBackground(Rgb c) { return std::abs(c.r - 26) <= 2 && std::abs(c.g - 51) <= 2 && std::abs(c.b - 77) <= 2; }

class SdlScreenshotTest : public ::testing::Test {
protected:
    // Builds the scene that the drawing tests measure. Their pixel coordinates are worked out from
    // these positions and sizes, so moving anything here means recomputing them there.
    void SetUp() override {
        engine::Scene& scene = host.engine().scene();
        auto* cam = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};  // 26, 51, 77

        // 100 pixels per unit: a one-unit circle at (1, 2).
        auto* ball = scene.CreateObject("ball");
        ball->transform.localPosition = {1, 2, 0};
        ball->AddComponent<engine::SpriteRenderer>()->sprite = MakeCircle("red_circle", 100, {1, 0, 0, 1});

        // Turned a quarter counter-clockwise, at (-1, -2): the green end must point up.
        auto* arrow = scene.CreateObject("arrow");
        arrow->transform.localPosition = {-1, -2, 0};
        arrow->transform.localRotation = 90;
        arrow->AddComponent<engine::SpriteRenderer>()->sprite = MakeArrow();

        auto* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* label = scene.CreateObject("Label", &canvas->transform);
        auto* rt = label->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {0, -400};
        rt->sizeDelta = {600, 120};
        auto* text = label->AddComponent<engine::UIText>();
        text->text = "SCORE 42";
        text->fontSize = 100;
        text->color = engine::Color::White();
    }

    // The size is part of the file name so that two renders in one test do not overwrite each
    // other. A failure is recorded with EXPECT because ASSERT needs a function returning void; the
    // caller's own check of ok() then stops the test if there is no picture to load.
    std::string Render(int width, int height) {
        std::string path = dir.File("shot-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        std::string error;
        EXPECT_TRUE(backend::SdlScreenshot::RenderToPng(host.engine(), path, width, height, &error)) << error;
        return path;
    }

    // Must stay declared before host, whose initializer calls dir.path(). Members are built in
    // this order and destroyed in reverse, so the host is gone before the folder object is.
    testsupport::TempDir dir;
    backend::HeadlessHost host{dir.path() + "/data", 7};
};

TEST_F(SdlScreenshotTest, DrawsTheSceneWhereTheCameraSeesIt) {
    Picture shot(Render(720, 1280));
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 720);
    ASSERT_EQ(shot.height(), 1280);
    // View 5.625 x 10 units on 720 x 1280 pixels: 128 pixels a unit, y flipped.
    EXPECT_TRUE(IsRed(shot.At(360 + 128, 640 - 256))) << "circle centre";
    EXPECT_TRUE(IsRed(shot.At(360 + 128 + 55, 640 - 256))) << "inside the rim (radius 64 px)";
    EXPECT_TRUE(IsBackground(shot.At(360 + 128 + 75, 640 - 256))) << "just outside the rim";
    EXPECT_TRUE(IsBackground(shot.At(5, 5))) << "no bars when the output is 9:16";

    // Arrow centre at (232, 896); a quarter turn counter-clockwise puts its tip above.
    Rgb tipAbove = shot.At(232, 896 - 100);
    // The turned bar reaches 128 pixels above and below its centre, so samples 100 pixels away
    // fall inside it, with the upper one past the 64 pixel mark where green begins.
    Rgb tailBelow = shot.At(232, 896 + 100);
    EXPECT_GT(tipAbove.g, 200) << "tip should point up";
    EXPECT_GT(tailBelow.b, 200) << "tail should point down";
}

TEST_F(SdlScreenshotTest, LetterboxesOtherShapesWithBlackBars) {
    // Wider than 9:16: bars left and right, field 720 wide starting at x = 140.
    Picture wide(Render(1000, 1280));
    // A height of 1280 allows a 9:16 field 720 wide, which leaves (1000 - 720) / 2 = 140 pixels on
    // each side. The circle keeps its place in the field, 360 + 128 = 488 across and 640 - 256 =
    // 384 down.
    ASSERT_TRUE(wide.ok());
    Rgb bar = wide.At(20, 640);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0);
    EXPECT_TRUE(IsBackground(wide.At(145, 640)));
    EXPECT_TRUE(IsRed(wide.At(140 + 488, 384)));

    // Half size and taller: field 360 x 640 starting at y = 80; circle at (244, 272).
    Picture tall(Render(360, 800));
    // The scale is now 64 pixels a unit, so the circle sits at 180 + 64 = 244 across and 320 - 128
    // = 192 down the field, below a bar of (800 - 640) / 2 = 80.
    ASSERT_TRUE(tall.ok());
    Rgb top = tall.At(180, 40);
    EXPECT_EQ(top.r + top.g + top.b, 0);
    EXPECT_TRUE(IsRed(tall.At(244, 80 + 192)));
}

TEST_F(SdlScreenshotTest, DrawsUiTextWhenAFontIsInstalled) {
    if (backend::SdlFontFinder::Find().boldPath.empty() && backend::SdlFontFinder::Find().regularPath.empty())
        GTEST_SKIP() << "no font installed";
    Picture shot(Render(720, 1280));
    ASSERT_TRUE(shot.ok());
    // The label's box: canvas (-300..300, -460..-340), i.e. pixels x 60..660, y 980..1100
    // on a 720 x 1280 output (one canvas unit per pixel).
    int white = 0, outsideWhite = 0;
    // Scans the full width and 20 rows beyond the box above and below, so text that spills over is
    // counted as outside.
    for (int y = 960; y < 1120; ++y)
        for (int x = 0; x < 720; ++x) {
            Rgb c = shot.At(x, y);
            // The high threshold leaves out the blended pixels at glyph edges that are mostly
            // background.
            bool isWhite = c.r > 220 && c.g > 220 && c.b > 220;
            if (!isWhite) continue;
            if (x >= 60 && x < 660 && y >= 980 && y < 1100) ++white;
            else ++outsideWhite;
        }
    EXPECT_GT(white, 2000) << "text drawn in its box";
    EXPECT_EQ(outsideWhite, 0) << "centred text stays inside its box";
}

TEST_F(SdlScreenshotTest, ReportsAFolderThatCannotBeWritten) {
    std::string error;
    std::string path = dir.File("missing-folder/shot.png");
    EXPECT_FALSE(backend::SdlScreenshot::RenderToPng(host.engine(), path, 72, 128, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The folder exists this time, so the zero width is what has to be refused.
    EXPECT_FALSE(backend::SdlScreenshot::RenderToPng(host.engine(), dir.File("x.png"), 0, 128, &error));
}

}  // namespace
#endif

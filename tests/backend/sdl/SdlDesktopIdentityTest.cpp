// The window's class and icon, which desktops match to the menu entry.
#ifdef WHIRLWOOD_HAS_SDL
#include "backend/sdl/SdlDesktopIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "backend/sdl/SdlPngWriter.h"
#include "game/art/AppIcon.h"
#include "support/TempDir.h"

namespace {

using backend::SdlDesktopIdentity;

TEST(SdlDesktopIdentityTest, TheIconFileReadsBackPixelForPixel) {
    testsupport::TempDir dir;
    const engine::Image painted = art::AppIcon::Render(48);
    std::string reason;
    ASSERT_TRUE(backend::SdlPngWriter::Write(painted, dir.File("icon.png"), reason)) << reason;
    engine::Image loaded;
    std::string error;
    ASSERT_TRUE(SdlDesktopIdentity::LoadIcon(dir.File("icon.png"), loaded, &error)) << error;
    EXPECT_EQ(loaded.width, 48);
    EXPECT_EQ(loaded.height, 48);
    EXPECT_EQ(loaded.rgba, painted.rgba);
}

TEST(SdlDesktopIdentityTest, ABadIconFileIsRefusedWithItsName) {
    testsupport::TempDir dir;
    std::ofstream(dir.File("text.png")) << "not a picture\n";
    std::string reason;
    ASSERT_TRUE(backend::SdlPngWriter::Write(engine::Image(SdlDesktopIdentity::kMaxIconPx + 1, 2),
                                             dir.File("wide.png"), reason))
        << reason;
    for (const char* name : {"missing.png", "text.png", "wide.png"}) {
        engine::Image icon;
        std::string error;
        EXPECT_FALSE(SdlDesktopIdentity::LoadIcon(dir.File(name), icon, &error)) << name;
        EXPECT_EQ(error.rfind("window icon " + dir.File(name) + ": ", 0), 0u) << error;
        EXPECT_EQ(icon.width, 0) << name;
    }
}

TEST(SdlDesktopIdentityTest, TheWindowClassIsTheEntrysUnlessThePlayerSetOne) {
    const char* names[] = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};
    for (const char* name : names) unsetenv(name);
    SdlDesktopIdentity::NameWindowClass();
    for (const char* name : names) EXPECT_STREQ(std::getenv(name), "whirlwood") << name;
    for (const char* name : names) setenv(name, "mine", 1);
    SdlDesktopIdentity::NameWindowClass();
    for (const char* name : names) EXPECT_STREQ(std::getenv(name), "mine") << name;
    for (const char* name : names) unsetenv(name);
}

}  // namespace
#endif  // WHIRLWOOD_HAS_SDL

// The window's class and icon, which desktops match to the menu entry.
#ifdef WHIRLWOOD_HAS_SDL
#include "backend/sdl/SdlDesktopIdentity.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "backend/sdl/SdlPngWriter.h"
#include "game/art/AppIcon.h"
#include "support/TempDir.h"

#ifdef _WIN32
#include <windows.h>
// NOTE: windows.h names LoadIcon as a macro (LoadIconW), which would rename the call below.
#undef LoadIcon
#endif

namespace {

using backend::SdlDesktopIdentity;

// NOTE: SDL keeps its variables in the process environment proper on Windows, which the C
// library's copy (getenv, _putenv) does not see; SDL_getenv reads where SDL_setenv wrote.
void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
    ::SetEnvironmentVariableA(name, value);
#else
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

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
    for (const char* name : names) SetVariable(name, nullptr);
    SdlDesktopIdentity::NameWindowClass();
    for (const char* name : names) EXPECT_STREQ(SDL_getenv(name), "whirlwood") << name;
    for (const char* name : names) SetVariable(name, "mine");
    SdlDesktopIdentity::NameWindowClass();
    for (const char* name : names) EXPECT_STREQ(SDL_getenv(name), "mine") << name;
    for (const char* name : names) SetVariable(name, nullptr);
}

}  // namespace
#endif  // WHIRLWOOD_HAS_SDL

// The window's own ways out: the close button ends the game as a quit does, with its
// last tick heard and its saves on the disk before Run returns (the process may end at
// once after it).
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "app/GameOptions.h"
#include "app/WindowSessions.h"
#include "backend/NativeFileStore.h"
#include "backend/sdl/SdlHost.h"
#include "engine/DateTime.h"
#include "engine/Preferences.h"
#include "game/data/Keys.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

// The one window open (its id grows with every window the tests opened before).
Uint32 OpenWindowId() {
    for (Uint32 id = 1; id < 100000; ++id)
        if (SDL_GetWindowFromID(id)) return id;
    return 0;
}

// What the window manager sends when the player clicks the window's close button.
void PushCloseButton() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = OpenWindowId();
    SDL_PushEvent(&e);
}

TEST(SdlHost, TheCloseButtonEndsTheGameWithItsSavesOnTheDisk) {
    testsupport::TempDir dir;
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    GameScene::Options scene;
    scene.contentDir = testsupport::GameHarness::ShippedContent();
    const GameOptions options;
    WindowSessions sessions(options, scene, dir.path());
    backend::SdlRunOptions window;
    std::string error;
    ASSERT_TRUE(sessions.First(window, error)) << error;
    int frames = 0;
    window.betweenFrames = [&] {
        // Half a second in, on the home screen; a second quit would not come from a player.
        if (++frames == 30) PushCloseButton();
        if (frames == 600) ADD_FAILURE() << "the close button did not end the game";
        if (frames >= 600) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    const int code = backend::SdlHost::Run(window);
    sessions.Finish();
    if (code != 0 && frames == 0) GTEST_SKIP() << "no invisible window on this machine";
    EXPECT_EQ(code, 0);
    EXPECT_LT(frames, 600);
    // The time of leaving is written in the last tick, which hears the quit.
    backend::NativeFileStore files;
    engine::Preferences prefs(files, dir.path());
    EXPECT_TRUE(engine::DateTime::Parse(prefs.GetString(Keys::Offline)).has_value())
        << "\"" << prefs.GetString(Keys::Offline) << "\"";
}

}  // namespace
#endif

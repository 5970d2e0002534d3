// Window input between ticks: presses are never merged or lost, keys stay with them.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include "backend/sdl/SdlDevice.h"
#include "backend/sdl/SdlInput.h"
#include "engine/Log.h"

namespace {

using engine::Key;

// Feeds window events to SdlInput by hand and reads them back one InputFrame per Take, as the
// game's ticks would. Each press opens a frame of its own, later keys join the newest one, and the
// held state carries over from frame to frame, so the order of Add and Take calls decides what
// each tick sees. The remaining tests cover the static key and address checks, then SdlDevice's
// vibration with no pad and with a virtual one, which need SDL started first and shut down last.
TEST(SdlInputTest, TwoPressesBeforeATickReachTwoTicks) {
    backend::SdlInput input;
    input.AddPress({10, 20});
    // A key belongs to the press before it: A must arrive with the press at (10, 20), and S with
    // the one at (30, 40).
    input.AddKey(Key::A);
    input.AddPress({30, 40});
    input.AddKey(Key::S);

    engine::InputFrame first = input.Take();
    EXPECT_TRUE(first.pointerPressed);
    EXPECT_EQ(first.pointerCanvas, (engine::Vec2{10, 20}));
    EXPECT_EQ(first.keysPressed, std::vector<Key>{Key::A});
    engine::InputFrame second = input.Take();
    EXPECT_TRUE(second.pointerPressed);
    EXPECT_EQ(second.pointerCanvas, (engine::Vec2{30, 40}));
    EXPECT_EQ(second.keysPressed, std::vector<Key>{Key::S});
    EXPECT_FALSE(input.HasPending());
    EXPECT_FALSE(input.Take().pointerPressed) << "nothing waiting: an empty frame";
}

TEST(SdlInputTest, AFloodOfPressesIsCapped) {
    backend::SdlInput input;
    // Fifty presses with no Take between them would need fifty frames, more than the queue may
    // hold.
    for (int i = 0; i < 50; ++i) input.AddPress({0, 0});
    int frames = 0;
    while (input.HasPending()) {
        input.Take();
        ++frames;
    }
    EXPECT_EQ(frames, int(backend::SdlInput::kMaxPendingFrames));
}

TEST(SdlInputTest, QuitComesWithTheLastFrame) {
    backend::SdlInput input;
    input.AddPress({0, 0});
    input.AddPress({1, 1});
    // Two frames are waiting, so the quit must ride on the second; on the first it could end the
    // game before the last press was heard.
    input.AddQuit();
    EXPECT_FALSE(input.Take().appQuit);
    EXPECT_TRUE(input.Take().appQuit);
}

TEST(SdlInputTest, ADragIsPressMovesRelease) {
    backend::SdlInput input;
    input.AddPress({0, 0});
    // Taking a frame after each event keeps press, move and release in separate ticks, so each
    // flag can be checked alone.
    engine::InputFrame down = input.Take();
    EXPECT_TRUE(down.pointerPressed && down.pointerHeld);
    EXPECT_TRUE(input.Take().pointerHeld) << "no event: still held";
    input.AddMove({50, 0});
    engine::InputFrame moved = input.Take();
    EXPECT_TRUE(moved.pointerMoved && moved.pointerHeld && !moved.pointerPressed);
    EXPECT_EQ(moved.pointerCanvas, (engine::Vec2{50, 0}));
    input.AddRelease({80, 0});
    engine::InputFrame up = input.Take();
    EXPECT_TRUE(up.pointerReleased && !up.pointerHeld);
    // The release clears the held state for later frames as well, not just for the one that
    // reports it.
    EXPECT_FALSE(input.Take().pointerHeld);
}

TEST(SdlInputTest, KeyCodesMapToTheGamesKeys) {
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_SPACE), Key::Space);
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_m), Key::M);
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_F12), Key::F12);
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_q), Key::Q);
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_7), Key::Num7);
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_PAGEUP), Key::PageUp);
    // A key the game has no use for gives Unknown and not some neighbouring key.
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_CAPSLOCK), Key::Unknown);
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_TAB), Key::Tab);
    // The second argument turns the same Tab code into BackTab.
    EXPECT_EQ(backend::SdlInput::KeyFromSdl(SDLK_TAB, true), Key::BackTab);
}

TEST(SdlDeviceTest, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opens;
    };
    // An address opens only with http or https in either case, something after the slashes, and no
    // space or line break anywhere, even at the front.
    const Case cases[] = {
        {"https://example.org/whirlwood", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"/usr/bin/xterm", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(backend::SdlDevice::IsWebUrl(c.url), c.opens) << c.url;
}

// Every failed throw vibrates: with no pad that can rumble (a test machine) it must cost
// nothing and say nothing after the first try.
TEST(SdlDeviceTest, VibratingWithoutAGamepadDoesNothingAndLogsNothing) {
    // Zero starts no subsystem, so no controller support is running when the device is asked to
    // vibrate.
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    {
        backend::SdlDevice device;
        device.Vibrate();
        // Empties the log after the first try, which may say something; the five tries after it
        // may not.
        engine::Log::TakeLines();
        for (int i = 0; i < 5; ++i) device.Vibrate();
        EXPECT_TRUE(engine::Log::TakeLines().empty());
    }
    SDL_Quit();
}

struct RumbleLog {
    int calls = 0;
    Uint16 low = 0, high = 0;
};

int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* log = static_cast<RumbleLog*>(userdata);
    // SDL ends a rumble by calling back with both strengths at zero; counting that would make one
    // vibration look like two.
    if (low == 0 && high == 0) return 0;  // the rumble running out
    ++log->calls;
    log->low = low;
    log->high = high;
    return 0;
}

TEST(SdlDeviceTest, AVibrationRumblesAConnectedGamepad) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    RumbleLog rumble;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "whirlwood test pad";
    // SDL hands this pointer back as the first argument of RecordRumble, so rumble has to outlive
    // the attached joystick.
    desc.userdata = &rumble;
    desc.Rumble = RecordRumble;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    {
        // Created after the pad is attached, and destroyed by the inner scope before the pad is
        // detached and SDL shuts down.
        backend::SdlDevice device;
        device.Vibrate();
        EXPECT_EQ(rumble.calls, 1);
        EXPECT_GT(rumble.low, 0);
        EXPECT_GT(rumble.high, 0);
    }
    SDL_JoystickDetachVirtual(index);
    SDL_Quit();
}

}  // namespace
#endif

// A gamepad plugged in while the game runs, driven through SDL's virtual joystick (no
// device needed): its buttons and stick reach the game as the keys the focus and the
// throw understand, and unplugging it is harmless.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "backend/sdl/SdlGamepad.h"
#include "backend/sdl/SdlInput.h"

namespace {

using engine::Key;

class SdlGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    // Hands every waiting SDL event to the gamepad; returns the keys that came out.
    std::vector<Key> Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) pad.HandleEvent(e, input);
        std::vector<Key> keys;
        while (input.HasPending()) {
            auto f = input.Take();
            keys.insert(keys.end(), f.keysPressed.begin(), f.keysPressed.end());
        }
        return keys;
    }

    SDL_Joystick* Plug() {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) return nullptr;
        SDL_Joystick* joy = SDL_JoystickOpen(index);
        Pump();
        return joy;
    }

    void Press(SDL_Joystick* joy, int button) {
        SDL_JoystickSetVirtualButton(joy, button, 1);
        SDL_JoystickUpdate();
        SDL_JoystickSetVirtualButton(joy, button, 0);
    }

    backend::SdlGamepad pad;
    backend::SdlInput input;
};

TEST_F(SdlGamepadTest, ButtonsAndStickArriveAsTheGamesKeys) {
    SDL_Joystick* joy = Plug();
    ASSERT_NE(joy, nullptr) << SDL_GetError();
    EXPECT_EQ(pad.Connected(), 1) << "hot-plugged: opened when it arrived";
    struct Case {
        int button;
        Key key;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::PadA},          {SDL_CONTROLLER_BUTTON_B, Key::PadB},
                          {SDL_CONTROLLER_BUTTON_START, Key::PadStart},  {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right}};
    for (const Case& c : cases) {
        Press(joy, c.button);
        EXPECT_EQ(Pump(), std::vector<Key>{c.key}) << engine::KeyName(c.key);
    }

    // The stick pushed right is one Right, then repeats while it is held over.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(Pump(), std::vector<Key>{Key::Right});
    int repeats = 0;
    for (int tick = 0; tick < 60; ++tick) {
        pad.Repeat(input, 1.0 / 60.0);
        repeats += int(Pump().size());
    }
    EXPECT_GE(repeats, 3);
    EXPECT_LE(repeats, 5);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Pump();
    pad.Repeat(input, 1.0);
    EXPECT_TRUE(Pump().empty()) << "let go: no more repeats";

    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(0);
    Pump();
    EXPECT_EQ(pad.Connected(), 0) << "unplugged";
}

}  // namespace
#endif

#pragma once
#include <initializer_list>

#include "engine/Component.h"

class PauseCard;
class QuitConfirm;

// What "back" and "pause" mean in this game, for the keyboard's Esc and the gamepad's B
// and Start (the engine's focus navigator moves the focus and presses buttons):
//   - during a run, back pauses under the pause card (and on it, resumes): a run is never
//     lost to a key;
//   - else it closes the top popup, or leaves a screen for the home screen, pressing the
//     layer's own close or back button when it has one so its animation runs;
//   - on the home screen it asks whether to quit, where the app can quit (a web page
//     cannot: there the home screen stays); on that question it answers No.
// Losing the window or the tab in a run pauses it too, so coming back never drops the
// player straight into play.
class UINavigation : public engine::Component {
public:
    PauseCard* pauseCard = nullptr;      // scene value
    QuitConfirm* quitConfirm = nullptr;  // scene value
    bool canQuit = true;                 // scene value

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Back();
    void TogglePause();
    // M: the stored "Sound" setting, as its switch in the settings does, said on screen.
    void ToggleSound();

private:
    bool RunOn() const;
    // Presses the first top-layer button with one of these names; false when none.
    bool PressNamed(std::initializer_list<const char*> names);
};

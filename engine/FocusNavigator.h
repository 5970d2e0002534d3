#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Input.h"
#include "engine/UILayer.h"

namespace engine {

class Engine;

// Keyboard and gamepad play over the engine's buttons, whoever built them.
//
// Tab / Shift+Tab step through the top layer's buttons in reading order; the arrow keys
// (and the gamepad's d-pad and stick, which arrive as arrows) move to the nearest button
// in their direction. Enter, Space and PadA press the focused button. When the top layer
// has no button (a run in progress), Space, Enter, Up and PadA are a press of the screen
// instead: the throw. Escape and PadB ask the game to go back, P and PadStart to pause.
// These are the default keys: the engine's KeyBindings turn a player's own keys into them
// before the navigator sees the frame.
//
// The ring is shown only while the keyboard or gamepad was used last; a pointer press
// or move hides it again, so mouse players never see it.
class FocusNavigator {
public:
    // Where a key "presses" when it throws: far below the canvas, outside every widget.
    static constexpr Vec2 kKeyPressPoint{0.0f, -100000.0f};

    // Set by the game: what going back and pausing mean.
    std::function<void()> onBack;
    std::function<void()> onPause;
    // Any other key the navigator does not use (M, F12...), after the player's bindings.
    std::function<void(Key)> onOtherKey;
    // The ring's look: its colour and how far it stands outside the button.
    Color ringColor{1.0f, 0.79f, 0.25f, 1.0f};
    Color ringEdgeColor{0.11f, 0.125f, 0.19f, 1.0f};  // the dark bands either side of it
    float ringPadUnits = 10;

    // Tick phase 1, after the frame is in Input: moves the focus, presses, throws.
    void HandleInput(Engine& engine, Input& input);

    // Moves the focus to a button that is (or, by the next refresh, will be) on the top
    // layer, such as the matching tile of a page the player turned to.
    void FocusOn(const Button* button) {
        focusedButton_ = button;
        pending_ = button;
        pendingTick_ = tick_;
    }
    // Reads the top layer again (and moves the focus to its default when the focused
    // button left it). Done on every tick with keys, and by the drawing while the ring
    // shows.
    void Refresh(Engine& engine);
    // The focused button as of the last refresh.
    // NOTE: between refreshes the layer may have changed; call Refresh first when the
    // answer must be current, as the ring's drawing does.
    const ButtonSpot* focused() const { return focusIndex_ < 0 ? nullptr : &spots_[size_t(focusIndex_)]; }
    bool ringVisible() const { return ringVisible_ && focused(); }
    // The ring shows now, or will once the guarded layer under it lets the focus land:
    // the drawing refreshes while this holds.
    bool ringDue() const { return ringVisible_ && (focused() || waitingOnGuard_); }
    // The engine tick the focus last moved, for the ring's little pop.
    std::uint64_t focusTick() const { return focusTick_; }
    const std::vector<ButtonSpot>& spots() const { return spots_; }

private:
    void Step(int delta);
    void MoveToward(Vec2 direction);
    void SetFocus(int index, std::uint64_t tick);
    void LandOn(int index);

    std::vector<ButtonSpot> spots_;
    int focusIndex_ = -1;
    const Button* focusedButton_ = nullptr;  // compared only, never dereferenced
    // The buttons that had the focus when their layer went away, the latest last; compared
    // only, never dereferenced.
    static constexpr size_t kLeftKept = 8;
    std::vector<const Button*> left_;
    // A button asked for by FocusOn that may still be growing in (at scale 0 it is not on
    // the layer yet): it takes the focus as soon as it shows, within a second.
    static constexpr std::uint64_t kPendingTicks = 60;
    const Button* pending_ = nullptr;
    std::uint64_t pendingTick_ = 0;
    bool ringVisible_ = false;
    bool waitingOnGuard_ = false;  // the layer's focus waits for its input guard
    std::uint64_t focusTick_ = 0;
    std::uint64_t tick_ = 0;
};

}  // namespace engine

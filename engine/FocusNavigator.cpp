#include "engine/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/InputGuard.h"

namespace engine {

void FocusNavigator::Refresh(Engine& engine) {
    tick_ = engine.tickCount();
    std::vector<ButtonSpot> before = std::move(spots_);
    const int focusedBefore = focusIndex_;
    spots_ = TopLayerButtons(engine);
    focusIndex_ = -1;
    waitingOnGuard_ = false;
    if (pending_) {
        for (size_t i = 0; i < spots_.size(); ++i)
            if (spots_[i].button == pending_) {
                pending_ = nullptr;
                return SetFocus(int(i), tick_);
            }
        if (tick_ > pendingTick_ + kPendingTicks) pending_ = nullptr;
    }
    for (size_t i = 0; i < spots_.size(); ++i)
        if (spots_[i].button == focusedButton_) focusIndex_ = int(i);
    if (focusIndex_ >= 0) return;
    // The focused button went away but its layer stayed (a chest opened, a tile sold):
    // the nearest button left, not the layer's first.
    const bool wasFocused = focusedBefore >= 0 && size_t(focusedBefore) < before.size() &&
                            before[size_t(focusedBefore)].button == focusedButton_;
    if (wasFocused) {
        const Vec2 from = before[size_t(focusedBefore)].center;
        bool sameLayer = false;
        for (const ButtonSpot& old : before)
            for (const ButtonSpot& now : spots_) sameLayer = sameLayer || old.button == now.button;
        if (sameLayer) {
            int nearest = 0;
            float best = std::numeric_limits<float>::max();
            for (size_t i = 0; i < spots_.size(); ++i) {
                float dx = spots_[i].center.x - from.x, dy = spots_[i].center.y - from.y;
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    nearest = int(i);
                }
            }
            return SetFocus(nearest, tick_);
        }
    }
    // The focused button left: remember it, for when its layer comes back.
    if (focusedButton_) {
        left_.push_back(focusedButton_);
        if (left_.size() > kLeftKept) left_.erase(left_.begin());
    }
    if (spots_.empty()) {
        focusedButton_ = nullptr;
        return;
    }
    // A layer came back (a popup closed, a screen was left): the button that had the
    // focus there, so the player goes on where they were.
    for (auto it = left_.rbegin(); it != left_.rend(); ++it)
        for (size_t i = 0; i < spots_.size(); ++i)
            if (spots_[i].button == *it) return LandOn(int(i));
    // A new layer came up: its main action, else its first button.
    int pick = 0;
    for (size_t i = 0; i < spots_.size(); ++i)
        if (spots_[i].button->defaultFocus) {
            pick = int(i);
            break;
        }
    LandOn(pick);
}

// A layer that is still guarded gets no focus of its own: a key mashed for what was there
// before would otherwise press its main action the moment it shows.
void FocusNavigator::LandOn(int index) {
    if (InputGuard::Guarding(*spots_[size_t(index)].button)) {
        waitingOnGuard_ = true;
        focusedButton_ = nullptr;
        return;
    }
    SetFocus(index, tick_);
}

void FocusNavigator::SetFocus(int index, std::uint64_t tick) {
    focusIndex_ = index;
    focusedButton_ = index < 0 ? nullptr : spots_[size_t(index)].button;
    focusTick_ = tick;
}

void FocusNavigator::Step(int delta) {
    if (spots_.empty()) return;
    int n = int(spots_.size());
    SetFocus(((focusIndex_ < 0 ? 0 : focusIndex_ + delta) % n + n) % n, tick_);
}

// The nearest button whose centre lies within 60 degrees either side of the direction;
// distance off the axis counts double so that a button straight ahead wins.
void FocusNavigator::MoveToward(Vec2 direction) {
    if (focusIndex_ < 0) return Step(0);
    Vec2 from = spots_[size_t(focusIndex_)].center;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < spots_.size(); ++i) {
        if (int(i) == focusIndex_) continue;
        Vec2 d{spots_[i].center.x - from.x, spots_[i].center.y - from.y};
        float along = d.x * direction.x + d.y * direction.y;
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        if (along <= 1.0f || across > along * 1.75f) continue;
        float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    if (best >= 0) SetFocus(best, tick_);
}

void FocusNavigator::HandleInput(Engine& engine, Input& input) {
    const InputFrame& frame = input.frame();
    if (frame.pointerPressed || frame.pointerMoved) ringVisible_ = false;
    // Walking the UI costs more than the rest of a quiet tick: only keys need it here.
    if (frame.keysPressed.empty()) return;
    Refresh(engine);
    for (Key key : frame.keysPressed) {
        bool nav = true;
        switch (key) {
            case Key::Tab: Step(1); break;
            case Key::BackTab: Step(-1); break;
            case Key::Left: MoveToward({-1, 0}); break;
            case Key::Right: MoveToward({1, 0}); break;
            case Key::Down: MoveToward({0, -1}); break;
            case Key::Up:
                if (spots_.empty()) input.SynthesizePress(kKeyPressPoint);
                else MoveToward({0, 1});
                break;
            case Key::Enter:
            case Key::Space:
            case Key::PadA:
                if (spots_.empty()) {
                    input.SynthesizePress(kKeyPressPoint);
                } else if (focusIndex_ >= 0) {
                    spots_[size_t(focusIndex_)].button->Click();
                    Refresh(engine);  // the press may have changed the layer
                }
                break;
            case Key::Escape:
            case Key::PadB:
                if (onBack) onBack();
                Refresh(engine);
                break;
            case Key::P:
            case Key::PadStart:
                if (onPause) onPause();
                else if (onBack) onBack();
                Refresh(engine);
                break;
            default:
                nav = false;
                if (onOtherKey) onOtherKey(key);
                break;
        }
        if (nav) ringVisible_ = true;
    }
}

}  // namespace engine

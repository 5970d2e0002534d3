/*
 * Turns the keys, taps and drags of the options into input for single ticks and merges it into the
 * player's own. Keys and drags become ready frames at construction, while taps stay as button
 * names until their tick, since only then is it known where the button is. Each entry is removed
 * once its tick has used it.
 */
#include "app/WindowScript.h"

#include <vector>

#include "app/GameOptions.h"
#include "engine/Log.h"
#include "engine/UILayer.h"

WindowScript::WindowScript(const GameOptions& o) {
    for (const auto& [tick, key] : o.keys) frames_[tick].keysPressed.push_back(key);
    for (const auto& [tick, name] : o.taps) taps_.emplace(tick, name);
    for (const GameOptions::Drag& d : o.drags) {
        const engine::Vec2 from = GameOptions::ToCanvas(d.from), to = GameOptions::ToCanvas(d.to);
        const int ticks = d.ticks < 1 ? 1 : d.ticks;
        // Fills ticks + 1 frames. A drag from x 0 to 100 over 4 ticks from tick 10 gives 0, 25,
        // 50, 75 and 100 on ticks 10 to 14: pressed on 10, held on 10 to 13, released on 14.
        for (int i = 0; i <= ticks; ++i) {
            const float t = float(i) / float(ticks);
            engine::InputFrame& f = frames_[d.tick + std::uint64_t(i)];
            f.pointerCanvas = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            f.pointerPressed = f.pointerPressed || i == 0;
            f.pointerMoved = i > 0;
            f.pointerHeld = i < ticks;
            f.pointerReleased = i == ticks;
        }
    }
}

void WindowScript::BeforeTick(engine::Engine& engine, engine::InputFrame& frame) {
    if (Empty()) return;
    const std::uint64_t tick = engine.tickCount() + 1;
    if (auto it = frames_.find(tick); it != frames_.end()) {
        const engine::InputFrame& s = it->second;
        frame.keysPressed.insert(frame.keysPressed.end(), s.keysPressed.begin(), s.keysPressed.end());
        // A frame with only keys leaves the player's pointer alone. Otherwise the script's
        // position and hold replace the player's, so that a drag follows its line and its last
        // tick lets go.
        if (s.pointerPressed || s.pointerMoved || s.pointerHeld || s.pointerReleased) {
            frame.pointerPressed = frame.pointerPressed || s.pointerPressed;
            frame.pointerMoved = frame.pointerMoved || s.pointerMoved;
            frame.pointerHeld = s.pointerHeld;
            frame.pointerReleased = frame.pointerReleased || s.pointerReleased;
            frame.pointerCanvas = s.pointerCanvas;
        }
        frames_.erase(it);
    }
    // Comes after the merge, so that a press by the player or a drag puts the taps off.
    ResolveTaps(engine, tick, frame);
}

void WindowScript::ResolveTaps(engine::Engine& engine, std::uint64_t tick, engine::InputFrame& frame) {
    auto [first, last] = taps_.equal_range(tick);
    std::vector<std::string> later;
    for (auto it = first; it != last; ++it) {
        const std::string& name = it->second;
        if (frame.pointerPressed) {
            later.push_back(name);  // one press per tick: the next tick takes it
            continue;
        }
        std::vector<engine::ButtonSpot> spots = engine::TopLayerButtons(engine);
        const engine::ButtonSpot* spot = engine::FindButtonSpot(spots, name);
        // Declared outside the block below because spot is still used after it.
        std::vector<engine::ButtonSpot> all;
        if (!spot) {
            all = engine::AllActiveButtons(engine);
            spot = engine::FindButtonSpot(all, name);
            if (spot) engine::Log::Info("tap: " + name + " is under a popup or shade");
        }
        if (!spot) {
            engine::Log::Info("tap: no active button named " + name);
            continue;
        }
        frame.pointerPressed = true;
        frame.pointerCanvas = spot->center;
    }
    taps_.erase(first, last);
    // Added behind the taps already set for the next tick. Three taps on tick 5 thus press on 5, 6
    // and 7, if nothing else presses.
    for (std::string& name : later) taps_.emplace(tick + 1, std::move(name));
}

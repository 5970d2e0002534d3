#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Input.h"

struct GameOptions;

// The command line's scripted input (--key, --tap, --drag) for the window, by tick, as the
// headless runner plays it: a measurement or a bug report can open any screen with no
// mouse. It joins whatever the player does in the same tick; a tap waits a tick when that
// tick already has a press.
class WindowScript {
public:
    explicit WindowScript(const GameOptions& options);
    bool Empty() const { return frames_.empty() && taps_.empty(); }
    // Adds what is scripted for the tick about to run to `frame`.
    void BeforeTick(engine::Engine& engine, engine::InputFrame& frame);

private:
    void ResolveTaps(engine::Engine& engine, std::uint64_t tick, engine::InputFrame& frame);

    std::map<std::uint64_t, engine::InputFrame> frames_;
    std::multimap<std::uint64_t, std::string> taps_;
};

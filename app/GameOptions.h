#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Input.h"

// The command line of the game executable.
struct GameOptions {
    bool help = false;
    bool headless = false;
    std::optional<int> ticks;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::vector<std::uint64_t> presses;
    std::vector<std::pair<std::uint64_t, engine::Key>> keys;
    std::vector<std::pair<std::uint64_t, std::string>> taps;  // tick, button name or path
    struct Drag {
        std::uint64_t tick = 0;
        engine::Vec2 from{}, to{};  // in the 450 x 800 canvas, origin top left
        int ticks = 1;
    };
    std::vector<Drag> drags;
    enum class Ads { Success, Fail, Hold };
    Ads ads = Ads::Success;
    enum class AppEvent { Pause, Resume, Quit };
    std::vector<std::pair<std::uint64_t, AppEvent>> appEvents;
    std::string traceFile;
    std::string screenshotFile;
    bool debugKeys = false;
    bool verbose = false;  // the diagnostic lines on stderr too, not only warnings and errors
    std::optional<std::string> dataDir;
    std::string contentDir;
    // --language: the language of this run, above the saved choice and the system's.
    std::string language;
    // --system-language: the first shipped language of the list the system asks for, where
    // the game cannot read it itself (the page passes navigator.languages); below the saved
    // choice. Empty when the list names none.
    std::string systemLanguage;
    bool fullscreen = false;
    // Headless: the local time at start-up, and jumps of the clock (seconds) at given ticks.
    std::optional<engine::DateTime> clock;
    std::vector<std::pair<std::uint64_t, double>> clockJumps;
    bool autoplay = false;
    std::string recordFile;
    std::string replayFile;
    std::string verifyFile;  // --verify: check a run's file and say what it reaches
    std::string watchFile;   // a run's file to watch (given alone, as a file manager does)
    // Things that parse but will not do what was likely meant (a press after the last tick).
    std::vector<std::string> warnings;
    bool tickCost = false;  // report the mean real time of a headless tick

    // Parses argv (argv[0] excluded); false with a message naming the bad option.
    static bool Parse(const std::vector<std::string>& args, GameOptions& out, std::string& error);
    static const char* Usage();
    // A point of the 450 x 800 top-left canvas the options speak in, as engine canvas
    // units (720 x 1280, origin at the centre, y up).
    static engine::Vec2 ToCanvas(engine::Vec2 optionPoint);
};

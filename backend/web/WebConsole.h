#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

// The page's diagnostic log: lines go to the browser's console at their own level
// (console.info, .warn, .error), gathered during the frame's ticks and handed over after
// them. A console call is a trip out of the game's code, and one made while the developer
// tools watch the page costs a tenth of a millisecond or more.
class WebConsole {
public:
    // Replaces the log's sink for the rest of the page's life.
    static void Install();
    // Hands the gathered lines to the console, oldest first.
    static void Flush();

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    static std::vector<Line>& Waiting();
};

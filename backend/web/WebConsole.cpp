/*
 * Log lines pass from the sink into one shared static list, which Flush empties into the browser's
 * console through inline JavaScript.
 */
#include "backend/web/WebConsole.h"

#include <emscripten.h>

void WebConsole::Install() {
    engine::Log::SetSink([](engine::LogLevel level, const std::string& line) {
        // The level is tested as each line is logged, so changing it later leaves lines already
        // waiting untouched.
        if (level >= engine::Log::ConsoleLevel()) Waiting().push_back({level, line});
    });
}

void WebConsole::Flush() {
    for (const Line& line : Waiting()) {
        const int level = static_cast<int>(line.level);
        // clang-format off
        EM_ASM({
            var text = 'whirlwood: ' + UTF8ToString($1);
            if ($0 >= 3) console.error(text);
            else if ($0 == 2) console.warn(text);
            else if ($0 == 1) console.info(text);
            else console.debug(text);
        }, level, line.text.c_str());
        // clang-format on
    }
    Waiting().clear();
}

std::vector<WebConsole::Line>& WebConsole::Waiting() {
    static std::vector<Line> lines;
    return lines;
}

#include "app/GameOptions.h"

#include <charconv>

namespace {

// A run that long (over 19 days of game time) is a typo, not a test.
constexpr std::uint64_t kMaxTicks = 100000000;

// An option whose value is a file or folder: an empty value would be silently ignored.
bool NonEmpty(const std::string& option, const std::string& value, const char* what, std::string& error) {
    if (!value.empty()) return true;
    error = option + " needs " + what + " (the value is empty)";
    return false;
}

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool ParsePresses(const std::string& text, GameOptions& o, std::string& error) {
    for (const std::string& part : SplitComma(text)) {
        std::uint64_t tick = 0;
        if (!ParseUnsigned(part, tick) || tick == 0) {
            error = "--press: '" + part + "' is not a tick number (1 or more)";
            return false;
        }
        o.presses.push_back(tick);
    }
    return true;
}

bool ParseKeys(const std::string& text, GameOptions& o, std::string& error) {
    for (const std::string& part : SplitComma(text)) {
        size_t colon = part.find(':');
        std::uint64_t tick = 0;
        if (colon == std::string::npos || !ParseUnsigned(part.substr(0, colon), tick) || tick == 0) {
            error = "--key: '" + part + "' is not TICK:KEY (for example 120:S)";
            return false;
        }
        engine::Key key = engine::KeyFromName(part.substr(colon + 1));
        if (key == engine::Key::Unknown) {
            error = "--key: '" + part.substr(colon + 1) + "' is not a key name";
            return false;
        }
        o.keys.emplace_back(tick, key);
    }
    return true;
}

}  // namespace

bool GameOptions::Parse(const std::vector<std::string>& args, GameOptions& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto next = [&](std::string& out) {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--headless") o.headless = true;
        else if (arg == "--debug-keys") o.debugKeys = true;
        else if (arg == "--fullscreen") o.fullscreen = true;
        else if (arg == "--ticks") {
            std::uint64_t n = 0;
            if (!next(v)) return false;
            if (!ParseUnsigned(v, n) || n == 0 || n > kMaxTicks) {
                error = "--ticks: '" + v + "' is not a number of ticks from 1 to " + std::to_string(kMaxTicks);
                return false;
            }
            o.ticks = int(n);
        } else if (arg == "--seed") {
            if (!next(v)) return false;
            if (!ParseUnsigned(v, o.seed)) {
                error = "--seed: '" + v + "' is not a whole number";
                return false;
            }
            o.seedGiven = true;
        } else if (arg == "--press") {
            if (!next(v) || !ParsePresses(v, o, error)) return false;
        } else if (arg == "--key") {
            if (!next(v) || !ParseKeys(v, o, error)) return false;
        } else if (arg == "--trace") {
            if (!next(o.traceFile) || !NonEmpty(arg, o.traceFile, "a file", error)) return false;
        } else if (arg == "--screenshot") {
            if (!next(o.screenshotFile) || !NonEmpty(arg, o.screenshotFile, "a file", error)) return false;
        } else if (arg == "--data-dir") {
            if (!next(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            o.dataDir = v;
        } else if (arg == "--content") {
            if (!next(o.contentDir) || !NonEmpty(arg, o.contentDir, "a folder", error)) return false;
        } else {
            error = "unknown option '" + args[i] + "' (see --help)";
            return false;
        }
    }
    if ((o.headless || !o.screenshotFile.empty()) && !o.ticks && !o.help) {
        error = std::string(o.headless ? "--headless" : "--screenshot") + " needs --ticks N";
        return false;
    }
    if (o.ticks) {
        const std::uint64_t last = std::uint64_t(*o.ticks);
        for (std::uint64_t tick : o.presses)
            if (tick > last)
                o.warnings.push_back("--press at tick " + std::to_string(tick) + " comes after the last tick (" +
                                     std::to_string(last) + ") and never happens");
        for (const auto& [tick, key] : o.keys)
            if (tick > last)
                o.warnings.push_back("--key at tick " + std::to_string(tick) + " comes after the last tick (" +
                                     std::to_string(last) + ") and never happens");
    }
    return true;
}

const char* GameOptions::Usage() {
    return "usage: whirlwood [options]\n"
           "\n"
           "With no options the game opens its window and plays.\n"
           "\n"
           "  --headless            run with no window (needs --ticks)\n"
           "  --ticks N             run N ticks, 1 to 100000000 (60 ticks = 1 second of game time)\n"
           "  --seed S              seed of the random generator (default 1 headless)\n"
           "  --press T1,T2,...     press the screen at these ticks (headless)\n"
           "  --key T:K,...         press key K at tick T, e.g. 120:S (headless)\n"
           "  --trace FILE          write one JSON object per tick to FILE (headless)\n"
           "  --screenshot FILE     render the state after --ticks N to a PNG; no display needed\n"
           "  --debug-keys          turn on the debug keys A, S, H, K, J, E\n"
           "  --data-dir DIR        where saves and settings live (default: WHIRLWOOD_DATA_DIR,\n"
           "                        else $XDG_DATA_HOME/whirlwood, else ~/.local/share/whirlwood)\n"
           "  --content DIR         play the content in DIR instead of the shipped content\n"
           "  --fullscreen          start in fullscreen (window mode)\n"
           "  --help                show this help\n"
           "\n"
           "In the window: click, tap, Space or Enter throws; Esc quits; F11 or Alt+Enter\n"
           "toggles fullscreen; M mutes; F12 saves a screenshot into the data folder.\n";
}

/*
 * Turns the command line into a GameOptions, or into one error message at the first thing it
 * cannot accept. Parse walks the arguments once and hands list values to the small parsers above
 * it, which split the text, check each part and append to the options. Checks that depend on
 * several options wait until the loop is over, so the order on the command line does not matter to
 * them. Events too late to happen only add warnings. Tick numbers start at 1, so 0 is refused
 * throughout. Points stay in the 450 x 800 space they were typed in until ToCanvas converts them.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <filesystem>

#include "engine/FloatChars.h"
#include "game/data/TextTable.h"

namespace {

// Two output options naming one file ("out" and "./out" alike).
bool SameFile(const std::string& a, const std::string& b) {
    // An option that was not given is an empty path and clashes with nothing. Without this line
    // two absent options would count as the same file.
    if (a.empty() || b.empty()) return false;
    std::error_code code;
    // Works on the path's text alone, so files that do not exist yet can be compared. In /tmp,
    // "out" and "a/../out" both become /tmp/out.
    const auto left = std::filesystem::absolute(a, code).lexically_normal();
    const auto right = std::filesystem::absolute(b, code).lexically_normal();
    return code ? a == b : left == right;
}

// A run that long (over 19 days of game time) is a typo, not a test.
constexpr std::uint64_t kMaxTicks = 100000000;

// An option whose value is a file or folder: an empty value would be silently ignored.
bool NonEmpty(const std::string& option, const std::string& value, const char* what, std::string& error) {
    if (!value.empty()) return true;
    error = option + " needs " + what + " (the value is empty)";
    return false;
}

// The whole text must be decimal digits. from_chars takes no sign or leading space and fails on a
// number past 64 bits; the end check refuses "12x". In that last case out already holds 12, so
// callers must go by the result and not by the number.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Empty parts are kept: "" gives one empty part and "5," gives "5" and "". The parsers below
// refuse an empty part, so a stray comma is reported and not skipped.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For the last part comma is npos; the length is then larger than what remains, and substr
        // cuts it to the end of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Ticks are appended, so a repeated --press adds to the earlier ones. Parts before a bad one stay
// in o, which is why o is of no use once Parse has returned false.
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
        // The colon test has to come first. For "120" with no colon, both substr calls would
        // return the whole text, giving tick 120 and a key called "120".
        if (colon == std::string::npos || !ParseUnsigned(part.substr(0, colon), tick) || tick == 0) {
            error = "--key: '" + part + "' is not TICK:KEY (for example 120:S)";
            return false;
        }
        // The tick is known to be good here, so a wrong key gets a message of its own: "120:S"
        // looks up "S".
        engine::Key key = engine::KeyFromName(part.substr(colon + 1));
        if (key == engine::Key::Unknown) {
            error = "--key: '" + part.substr(colon + 1) + "' is not a key name";
            return false;
        }
        o.keys.emplace_back(tick, key);
    }
    return true;
}

// "YYYY-MM-DD HH:MM:SS", milliseconds optional.
bool ParseClock(const std::string& text, GameOptions& o, std::string& error) {
    // 19 characters is the length without milliseconds: "2026-12-24 09:30:00" gets ".000" added.
    // Text of another length goes to DateTime::Parse as it is. An empty result means failure, and
    // a later --clock replaces an earlier one.
    o.clock = engine::DateTime::Parse(text.size() == 19 ? text + ".000" : text);
    if (!o.clock) error = "--clock: '" + text + "' is not a date and time like \"2026-12-24 09:30:00\"";
    return o.clock.has_value();
}

bool ParseClockJumps(const std::string& text, GameOptions& o, std::string& error) {
    for (const std::string& part : SplitComma(text)) {
        size_t colon = part.find(':');
        std::uint64_t tick = 0;
        // -1 stands for no usable number. It is put back whatever a failed parse left behind, so
        // the single range test below catches missing, unreadable and negative values alike.
        double seconds = -1;
        if (colon != std::string::npos) {
            std::string value = part.substr(colon + 1);
            if (!engine::FloatChars::Parse(value, seconds)) seconds = -1;
        }
        // Forward only, and at most a century: a player who left for longer is not a case.
        if (colon == std::string::npos || !ParseUnsigned(part.substr(0, colon), tick) || tick == 0 ||
            !(seconds >= 0 && seconds <= 100.0 * 365 * 86400)) {
            // The range is tested as "not inside" so that NaN, for which both comparisons are
            // false, ends here too. The upper limit is 100 * 365 * 86400 = 3153600000 seconds,
            // itself still allowed, as is 0.
            error = "--advance: '" + part + "' is not TICK:SECONDS (for example 300:600)";
            return false;
        }
        o.clockJumps.emplace_back(tick, seconds);
    }
    return true;
}

// Only the first colon separates, so a name may contain colons, but not commas, which split the
// list. The name is not looked up here. "30:" is refused because its colon is the last character.
bool ParseTaps(const std::string& text, GameOptions& o, std::string& error) {
    for (const std::string& part : SplitComma(text)) {
        size_t colon = part.find(':');
        std::uint64_t tick = 0;
        if (colon == std::string::npos || !ParseUnsigned(part.substr(0, colon), tick) || tick == 0 ||
            colon + 1 == part.size()) {
            error = "--tap: '" + part + "' is not TICK:NAME (for example 30:btnPlay)";
            return false;
        }
        o.taps.emplace_back(tick, part.substr(colon + 1));
    }
    return true;
}

// Takes whole numbers only, with the edges 450 and 800 included. "451,0", "-1,5" and "1,2,3" are
// refused, the last because "2,3" is not a number. out is written only on success.
bool ParsePoint(const std::string& text, engine::Vec2& out) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    std::uint64_t x = 0, y = 0;
    if (!ParseUnsigned(text.substr(0, comma), x) || !ParseUnsigned(text.substr(comma + 1), y)) return false;
    if (x > 450 || y > 800) return false;
    out = {float(x), float(y)};
    return true;
}

// TICK:X1,Y1:X2,Y2:N
bool ParseDrag(const std::string& text, GameOptions& o, std::string& error) {
    // The text is one drag and is not split at commas, since those belong to the points; more
    // drags come from repeating the option. "60:100,700:100,300:20" gives four parts: from tick
    // 60, (100,700) to (100,300) over 20 ticks.
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    GameOptions::Drag d;
    std::uint64_t n = 0;
    // The count must be tested first: the later conditions index parts[0] to parts[3] and are
    // reached only when there are exactly four. The cap on n also keeps the cast to int below in
    // range.
    if (parts.size() != 4 || !ParseUnsigned(parts[0], d.tick) || d.tick == 0 || !ParsePoint(parts[1], d.from) ||
        !ParsePoint(parts[2], d.to) || !ParseUnsigned(parts[3], n) || n == 0 || n > 100000) {
        error = "--drag: '" + text + "' is not TICK:X1,Y1:X2,Y2:N (points in 450 x 800, N ticks of 1 or more)";
        return false;
    }
    d.ticks = int(n);
    o.drags.push_back(d);
    return true;
}

bool ParseApp(const std::string& text, GameOptions& o, std::string& error) {
    for (const std::string& part : SplitComma(text)) {
        size_t colon = part.find(':');
        std::uint64_t tick = 0;
        // With no colon the word is empty, matches no event and leaves known false. The initial
        // value of event therefore never reaches the list.
        std::string what = colon == std::string::npos ? "" : part.substr(colon + 1);
        GameOptions::AppEvent event{};
        bool known = true;
        if (what == "pause") event = GameOptions::AppEvent::Pause;
        else if (what == "resume") event = GameOptions::AppEvent::Resume;
        else if (what == "quit") event = GameOptions::AppEvent::Quit;
        else known = false;
        if (colon == std::string::npos || !ParseUnsigned(part.substr(0, colon), tick) || tick == 0 || !known) {
            error = "--app: '" + part + "' is not TICK:pause, TICK:resume or TICK:quit";
            return false;
        }
        o.appEvents.emplace_back(tick, event);
    }
    return true;
}

}  // namespace

// Moves the origin from the top left to the centre and turns y upwards. RunHeadless passes both
// ends of a drag through here.
engine::Vec2 GameOptions::ToCanvas(engine::Vec2 p) {
    // The factor is 1.6, which also takes 450 to 720, so one scale serves both axes. (0,0) becomes
    // (-360,640), (225,400) becomes (0,0) and (450,800) becomes (360,-640).
    const float scale = 1280.0f / 800.0f;
    return {p.x * scale - 360.0f, 640.0f - p.y * scale};
}

bool GameOptions::Parse(const std::vector<std::string>& args, GameOptions& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first "=", so "--trace=a=b" has the value "a=b". Only arguments starting
        // with "--" are split, which keeps a run file named "a=1.wwrun" whole.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Fetches the value of the current option, either the part after "=" or the next argument.
        // In the second case it moves i on, so the loop does not read the value as an option. The
        // value is taken as it stands, even if it begins with a dash.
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
        else if (arg == "--verbose") o.verbose = true;
        else if (arg == "--fullscreen") o.fullscreen = true;
        else if (arg == "--autoplay") o.autoplay = true;
        else if (arg == "--record") {
            if (!next(o.recordFile)) return false;
        } else if (arg == "--replay") {
            if (!next(o.replayFile)) return false;
        }
        else if (arg == "--verify") {
            // The two checks catch different mistakes: next fails when nothing follows the option,
            // NonEmpty when the value is there but empty, as in "--verify=".
            if (!next(o.verifyFile) || !NonEmpty(arg, o.verifyFile, "a run file", error)) return false;
        } else if (arg == "--watch") {
            if (!next(o.watchFile) || !NonEmpty(arg, o.watchFile, "a run file", error)) return false;
        } else if (arg.rfind("-", 0) != 0 && arg.size() > 6 && arg.compare(arg.size() - 6, 6, ".wwrun") == 0) {
            // Something must stand before the extension: a bare ".wwrun" has 6 characters and
            // falls through to the unknown option error, as does a name that starts with a dash.
            o.watchFile = arg;  // opened from a file manager or a browser's download
        }
        else if (arg == "--tick-cost") o.tickCost = true;
        else if (arg == "--ticks") {
            std::uint64_t n = 0;
            if (!next(v)) return false;
            if (!ParseUnsigned(v, n) || n == 0 || n > kMaxTicks) {
                error = "--ticks: '" + v + "' is not a number of ticks from 1 to " + std::to_string(kMaxTicks);
                return false;
            }
            // The cast cannot overflow, because kMaxTicks is below the largest 32-bit int. Raising
            // that limit means checking this too.
            o.ticks = int(n);
        } else if (arg == "--seed") {
            if (!next(v)) return false;
            if (!ParseUnsigned(v, o.seed)) {
                error = "--seed: '" + v + "' is not a whole number";
                return false;
            }
            // Kept apart from the seed because the number alone cannot tell a seed the player
            // typed from an equal default.
            o.seedGiven = true;
        } else if (arg == "--press") {
            if (!next(v) || !ParsePresses(v, o, error)) return false;
        } else if (arg == "--key") {
            if (!next(v) || !ParseKeys(v, o, error)) return false;
        } else if (arg == "--tap") {
            if (!next(v) || !ParseTaps(v, o, error)) return false;
        } else if (arg == "--drag") {
            if (!next(v) || !ParseDrag(v, o, error)) return false;
        } else if (arg == "--app") {
            if (!next(v) || !ParseApp(v, o, error)) return false;
        } else if (arg == "--ads") {
            if (!next(v)) return false;
            if (v == "success") o.ads = Ads::Success;
            else if (v == "fail") o.ads = Ads::Fail;
            else if (v == "hold") o.ads = Ads::Hold;
            else {
                error = "--ads: '" + v + "' is not success, fail or hold";
                return false;
            }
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
        } else if (arg == "--clock") {
            if (!next(v) || !ParseClock(v, o, error)) return false;
        } else if (arg == "--advance") {
            if (!next(v) || !ParseClockJumps(v, o, error)) return false;
        } else if (arg == "--language") {
            if (!next(v)) return false;
            o.language = TextTable::Match(v);
            if (o.language.empty()) {
                std::string known;
                // The list in the message comes from the table itself, so a language added there
                // appears here too.
                for (const std::string& c : TextTable::Codes()) known += (known.empty() ? "" : ", ") + c;
                error = "--language: no language \"" + v + "\" (one of " + known + ")";
                return false;
            }
        } else if (arg == "--system-language") {
            // The browser's list, most wanted first; tags the game does not speak are passed over.
            if (!next(v)) return false;
            // Finding no match is not an error here, unlike with --language. When the field is
            // empty in a window run, GameApp asks the system itself.
            o.systemLanguage = TextTable::MatchFirst(v);
        } else if (arg == "--content") {
            if (!next(o.contentDir) || !NonEmpty(arg, o.contentDir, "a folder", error)) return false;
        } else {
            // Prints args[i] and not arg, which has lost its "=value" part by now.
            error = "unknown option '" + args[i] + "' (see --help)";
            return false;
        }
    }
    // A watch is played through the replay option, and an explicit --replay keeps its own file.
    // Having a replay file also lifts the need for --ticks below.
    if (!o.watchFile.empty() && o.replayFile.empty()) o.replayFile = o.watchFile;
    if (SameFile(o.recordFile, o.traceFile) || SameFile(o.recordFile, o.screenshotFile) ||
        SameFile(o.traceFile, o.screenshotFile)) {
        error = "--record, --trace and --screenshot need files of their own: each would write over the other";
        return false;
    }
    // The window runs on the real clock: a set time there would be taken and then silently
    // not be.
    if (!o.headless && o.screenshotFile.empty() && !o.help && (o.clock || !o.clockJumps.empty())) {
        // A screenshot counts as a run without a window, since GameApp sends it through
        // RunHeadless. When both options were given the message names --clock.
        error = std::string(o.clock ? "--clock" : "--advance") +
                " sets the time of a run without a window; add --headless (or --screenshot)";
        return false;
    }
    // A replay brings its own length, which RunHeadless uses when --ticks is absent; without
    // either, the run would have no ticks at all. --help is let through so that "--headless
    // --help" still prints the help.
    if ((o.headless || !o.screenshotFile.empty()) && !o.ticks && !o.help && o.replayFile.empty()) {
        error = std::string(o.headless ? "--headless" : "--screenshot") + " needs --ticks N";
        return false;
    }
    // These are warnings only: Parse still succeeds and GameApp prints them to the error stream.
    // With --ticks 100 a press at 100 passes and one at 101 is reported. Without --ticks there is
    // no last tick to compare with.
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

// GameApp prints this to the normal output for --help and to the error stream after a failed
// Parse. The tick limit, the 450 x 800 canvas and the language codes are typed out here, so they
// must be changed together with kMaxTicks, ParsePoint and the text table.
const char* GameOptions::Usage() {
    // One string literal joined from adjacent pieces, with the platform's data folder line chosen
    // in the middle. A comma or semicolon before the last piece would break it.
    return "usage: whirlwood [options] [FILE.wwrun]\n"
           "\n"
           "With no options the game opens its window and plays.\n"
           "\n"
           "  --headless            run with no window (needs --ticks, or --replay)\n"
           "  --ticks N             run N ticks, 1 to 100000000 (60 ticks = 1 second of game time)\n"
           "  --seed S              seed of the random generator (default 1 headless)\n"
           "  --press T1,T2,...     press the screen at these ticks (headless)\n"
           "  --key T:K,...         press key K at tick T, e.g. 120:S or 30:Tab\n"
           "  --tap T:NAME,...      press the button named NAME (or Parent/Child) at tick T\n"
           "  --drag T:X1,Y1:X2,Y2:N  drag from one point to another over N ticks; points in a\n"
           "                        450 x 800 canvas, origin top left (repeatable)\n"
           "  --ads success|fail|hold  how every rewarded video ends (default success)\n"
           "  --app T:pause|resume|quit,...  app events at these ticks\n"
           "  --trace FILE          write one JSON object per tick to FILE (headless)\n"
           "  --tick-cost           print the mean real time of a tick after the run (headless)\n"
           "  --screenshot FILE     render the state after --ticks N to a PNG; no display needed\n"
           "  --clock \"DATE TIME\" local time at start-up, e.g. \"2026-12-24 09:30:00\" (headless)\n"
           "  --advance T:S,...     move the clock S seconds forward at tick T (headless)\n"
           "  --debug-keys          turn on the debug keys A, S, H, K, J, E\n"
           "  --verbose             print the game's diagnostic lines too (else warnings and\n"
           "                        errors only; the trace has them all)\n"
           "  --data-dir DIR        where saves and settings live (default: WHIRLWOOD_DATA_DIR,\n"
#ifdef _WIN32
           "                        else %APPDATA%\\whirlwood)\n"
#else
           "                        else $XDG_DATA_HOME/whirlwood, else ~/.local/share/whirlwood)\n"
#endif
           "  --content DIR         play the content in DIR instead of the shipped content\n"
           "  --language CODE       play in this language (en, de, fr, es, it, pt_BR, pl, tr, ru,\n"
           "                        uk); default: the one chosen in the settings, else the\n"
           "                        system's (LC_ALL, LC_MESSAGES, LANG; English when headless)\n"
           "  --system-language TAG,...  the system's languages, most wanted first, where the game\n"
           "                        cannot read them itself (a page passes navigator.languages)\n"
           "  --fullscreen          start in fullscreen (window mode)\n"
           "  --autoplay            a bot plays (headless and in the window), on a copy of the\n"
           "                        data folder unless --data-dir is given\n"
           "  --record FILE         record the session (start data, seed, every input) to FILE\n"
           "  --replay FILE         play a recorded session again, on a private copy of its data\n"
           "  --verify FILE.wwrun   play a run's file again headless; print the score and stage it\n"
           "                        reaches; exit 0 when they are what the file claims, else 1\n"
           "  FILE.wwrun, --watch FILE.wwrun  watch a run's file (on a private copy of its data)\n"
           "  --help                show this help\n"
           "\n"
           "In the window: click or tap; Tab, Shift+Tab and the arrows move the focus, Enter or\n"
           "Space presses it; in a run Space, Enter or Up throws; Esc goes back (in a run it\n"
           "pauses; on the home screen it asks whether to quit). A gamepad works too: A throws\n"
           "or presses, B goes back, Start pauses, the d-pad and left stick move the focus. The\n"
           "knife shop's pages turn with a drag, Page Up / Page Down or the shoulder buttons.\n"
           "F11 or Alt+Enter toggles fullscreen; M turns the sound off and on; F12 saves a\n"
           "screenshot into the data folder.\n";
}

#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "engine/Input.h"

struct RunClaim;

// Writes a recorded session: what the game started from and everything that came in from
// outside, so the session can be played again tick for tick.
//
// File: JSON Lines. The first line is the header
//   {"whirlwoodReplay":1,"game":"<version>","content":"<digest>","seed":S,"files":{name:text},
//    "bot":B}
// (the data folder's save files and preferences as they were at the start); then one line
// per event, in order: {"t":T,"in":{...}} the input of tick T (only ticks with input),
// {"t":T,"clock":"YYYY-MM-DD HH:MM:SS.mmm"} a reading of the clock, {"t":T,"ad":true|false,
// "video":N,"during":bool} the answer to the session's rewarded video N (0 first; during tick
// T, or after it; a video never answered has no line), and {"end":T} when
// the session closed cleanly. Lines are flushed as they are written, so a session that
// crashes keeps all but its last moments; a reader ignores a cut-off last line.
class SessionRecorder {
public:
    static constexpr int kFormatVersion = 1;

    struct Start {
        std::uint64_t seed = 1;
        std::string contentDigest;
        std::map<std::string, std::string> files;
        bool bot = false;  // the bot played (its runs never enter the ten best)
    };

    // Records into `path`, and also in memory when `keepLines` (so the session so far can
    // be cut into a run's file); with an empty path, in memory only.
    bool Open(const std::string& path, const Start& start, bool keepLines, std::string& error);
    bool IsOpen() const { return out_.is_open() || keepLines_; }

    // Around every tick: the input it gets, then the end of it.
    void BeginTick(std::uint64_t tick, const engine::InputFrame& frame);
    void EndTick() { inTick_ = false; }
    void Clock(const engine::DateTime& now);
    void Advert(int video, bool success);
    void Close();
    bool Good() const { return good_; }

    // The session so far as a run's replay: the header naming the run (its claim), every
    // event up to now, and the end at `claim.lastTick`. Only with the lines kept.
    std::string RunText(const RunClaim& claim) const;

    // The data folder's files a session starts from: saves, their copies and preferences.
    static std::map<std::string, std::string> StartFiles(const std::string& dataDir);

private:
    void WriteLine(const std::string& line);

    std::ofstream out_;
    nlohmann::json header_;
    bool keepLines_ = false;
    std::vector<std::string> lines_;  // the events, when kept
    std::uint64_t tick_ = 0;
    bool inTick_ = false;
    bool good_ = true;
};

#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Advertising.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "game/data/RunFile.h"

// A recorded session (see SessionRecorder for the file) ready to be played again: the data
// the session started from, its seed, and a clock, an advertising service and an input
// source that give the game exactly what the session got.
class SessionReplay {
public:
    struct Advert {
        int video = 0;  // which of the session's rewarded videos
        std::uint64_t tick = 0;
        bool success = false;
        bool during = false;  // answered inside tick `tick` rather than after it
    };

    // Reads `path`, a session file or a run's file (RunFile); refuses (null with `error`) a
    // file of another format, made by another game version or with other content than
    // `contentDigest`.
    static std::unique_ptr<SessionReplay> Load(const std::string& path, const std::string& contentDigest,
                                             std::string& error);

    std::uint64_t seed() const { return seed_; }
    bool botPlayed() const { return botPlayed_; }
    // A run's file (RunFile) names its run; a whole session's file does not.
    const std::optional<RunClaim>& run() const { return run_; }
    // The last tick the session ran.
    std::uint64_t lastTick() const { return lastTick_; }
    // Writes the start files into `dir` (a fresh private folder).
    bool WriteStartFiles(const std::string& dir, std::string& error) const;

    // Before tick `tick`: that tick's recorded input replaces `frame`, and videos answered
    // after the previous tick get their answers.
    void BeforeTick(std::uint64_t tick, engine::InputFrame& frame);
    void AfterTick() { inTick_ = false; }
    bool Finished(std::uint64_t tick) const { return tick > lastTick_; }

    engine::Clock& clock();
    engine::Advertising& ads();

private:
    class Clock;
    class Ads;

    SessionReplay();
    SessionReplay(const SessionReplay&) = delete;
    SessionReplay& operator=(const SessionReplay&) = delete;

    std::uint64_t seed_ = 1;
    bool botPlayed_ = false;
    std::optional<RunClaim> run_;
    std::uint64_t lastTick_ = 0;
    std::uint64_t tick_ = 0;
    bool inTick_ = false;
    std::map<std::string, std::string> files_;
    std::map<std::uint64_t, engine::InputFrame> frames_;
    std::shared_ptr<std::deque<engine::DateTime>> readings_;
    std::shared_ptr<std::map<int, Advert>> answers_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Ads> ads_;
};

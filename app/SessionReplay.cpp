/*
 * Loads a recorded session and feeds it back to the game. Load checks the header against this
 * game's version and content, then sorts the events into input frames by tick, clock readings in
 * order and advert answers by video number. During play BeforeTick sets the current tick, gives
 * the answers that are due and hands out the frame; the advertising service reads that tick state
 * to choose between answering at once and holding a video back.
 */
#include "app/SessionReplay.h"

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/InputFrameJson.h"
#include "app/SessionRecorder.h"
#include "backend/NativeFileStore.h"

// Gives the recorded readings in order; past the last one, the last one.
class SessionReplay::Clock : public engine::Clock {
public:
    explicit Clock(std::shared_ptr<std::deque<engine::DateTime>> readings) : readings_(std::move(readings)) {}
    engine::DateTime Now() override {
        // Readings are matched by order alone, not by tick, so the replay stays true only while
        // the game asks for the time as often as it did when recorded.
        if (!readings_->empty()) {
            last_ = readings_->front();
            readings_->pop_front();
        }
        return last_;
    }

private:
    std::shared_ptr<std::deque<engine::DateTime>> readings_;
    // Given out only when the session recorded no reading at all.
    engine::DateTime last_{2026, 1, 1, 12, 0, 0, 0};
};

// Answers each rewarded video as the session's was answered, at the same moment.
class SessionReplay::Ads : public engine::Advertising {
public:
    Ads(SessionReplay& replay, std::shared_ptr<std::map<int, Advert>> answers)
        : replay_(replay), answers_(std::move(answers)) {}

    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial() override {}
    bool IsRewardedVideoReady() const override { return true; }
    void OpenRatePage() override {}
    void OpenMoreGames() override {}
    void ShowRewardedVideo(VideoDone onDone) override {
        // Requests are numbered from 0 in the order they come, as in the file.
        auto it = answers_->find(videos_++);
        if (it == answers_->end()) return;  // never answered: the session ended while it was up
        const Advert answer = it->second;
        // The recorded answer came within this very tick, so the callback runs before this call
        // returns. Any other answer waits for Release.
        if (answer.during && answer.tick == replay_.tick_ && replay_.inTick_) {
            onDone(answer.success);
            return;
        }
        held_.push_back({answer, std::move(onDone)});
    }
    // Answers the held videos whose answer came before tick `tick`.
    void Release(std::uint64_t tick) {
        for (auto it = held_.begin(); it != held_.end();) {
            // An answer given after tick 41 is due at 41 + 1 = 42: Release(41) keeps it and
            // Release(42), run before tick 42, gives it. One given during tick 50 to a video
            // opened earlier is due at 50 itself.
            if (it->first.tick + (it->first.during ? 0 : 1) > tick) {
                ++it;
                continue;
            }
            auto [answer, done] = std::move(*it);
            it = held_.erase(it);
            done(answer.success);
        }
    }

private:
    SessionReplay& replay_;
    std::shared_ptr<std::map<int, Advert>> answers_;
    std::deque<std::pair<Advert, VideoDone>> held_;
    int videos_ = 0;
};

// The containers exist from the start because Load fills them before it makes the clock and the
// advertising service that share them.
SessionReplay::SessionReplay()
    : readings_(std::make_shared<std::deque<engine::DateTime>>()),
      answers_(std::make_shared<std::map<int, Advert>>()) {}

namespace {

// As many ticks as --ticks allows.
constexpr std::uint64_t kMaxReplayTick = 100000000;

// A tick that reads but cannot be one: a damaged or hostile file, never a cut-off line.
struct BadTick : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// NOTE: a JSON -1 converts to a huge unsigned number, and a huge tick would keep a headless
// replay going for ever: only whole numbers in range are ticks.
std::uint64_t ReadTick(const nlohmann::json& value, const char* field) {
    // The sign is tested before the value is read as unsigned, so -1 is refused and not converted.
    // A number such as 42.0 is refused as well, since it is not stored as an integer; 100000000 is
    // the largest tick accepted.
    if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<std::int64_t>() < 0) ||
        value.get<std::uint64_t>() > kMaxReplayTick)
        throw BadTick(std::string("\"") + field + "\" " + value.dump() + " is not a tick from 0 to " +
                      std::to_string(kMaxReplayTick));
    return value.get<std::uint64_t>();
}

bool ReadEvent(const nlohmann::json& j, std::uint64_t& last, std::map<std::uint64_t, engine::InputFrame>& frames,
               std::deque<engine::DateTime>& readings, std::map<int, SessionReplay::Advert>& answers) {
    if (auto end = j.find("end"); end != j.end()) {
        // Replaces the running maximum: a session may go on for many ticks after its last event,
        // and only this line tells how many.
        last = ReadTick(*end, "end");
        return true;
    }
    const std::uint64_t tick = ReadTick(j.at("t"), "t");
    // Stands in for a missing end line: a session that crashed after events at ticks 10 and 57 is
    // replayed up to tick 57.
    last = std::max(last, tick);
    if (auto in = j.find("in"); in != j.end()) return InputFrameJson::FromJson(*in, frames[tick]);
    if (auto clock = j.find("clock"); clock != j.end()) {
        auto when = engine::DateTime::Parse(clock->get<std::string>());
        if (!when) return false;
        readings.push_back(*when);
        return true;
    }
    if (auto ad = j.find("ad"); ad != j.end()) {
        // A missing or mistyped field throws here, and Load treats that like any other line that
        // is not an event.
        const int video = j.at("video").get<int>();
        answers[video] = {video, tick, ad->get<bool>(), j.value("during", false)};
        return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SessionReplay> SessionReplay::Load(const std::string& path, const std::string& contentDigest,
                                                 std::string& error) {
    backend::NativeFileStore files;
    std::string readError;
    std::optional<std::string> bytes = files.Read(path, &readError);
    if (!bytes) {
        error = "cannot read the session file " + path + (readError.empty() ? "" : " (" + readError + ")");
        return nullptr;
    }
    std::unique_ptr<SessionReplay> owned(new SessionReplay());
    SessionReplay& replay = *owned;
    std::string content = std::move(*bytes);
    // A run's file is told by its first bytes, not by its name. Once unpacked it is read below as
    // an ordinary session, with run_ set as the only difference.
    if (content.rfind("WWRUN", 0) == 0) {
        std::string text, why;
        RunClaim claim;
        if (!RunFile::Unpack(content, text, why) || !RunFile::ReadClaim(text, claim, why)) {
            error = path + ": " + why;
            return nullptr;
        }
        content = std::move(text);
        replay.run_ = claim;
    }
    int lineNumber = 0;
    std::vector<std::string> lines;
    // A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines. The test for
    // the last line below depends on that.
    for (std::size_t at = 0; at < content.size();) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos) end = content.size();
        lines.push_back(content.substr(at, end - at));
        at = end + 1;
    }
    for (const std::string& text : lines) {
        ++lineNumber;
        const bool lastLine = lineNumber == int(lines.size());
        try {
            nlohmann::json j = nlohmann::json::parse(text);
            if (lineNumber == 1) {
                // A missing field reads as 0 and is refused like a wrong version.
                if (j.value("whirlwoodReplay", 0) != SessionRecorder::kFormatVersion) {
                    error = path + " is not a Whirlwood session file of this version";
                    return nullptr;
                }
                if (j.value("game", "") != std::string(WHIRLWOOD_VERSION)) {
                    error = path + " was recorded by Whirlwood " + j.value("game", "?") + "; this is " +
                            WHIRLWOOD_VERSION + ", so it would not play the same";
                    return nullptr;
                }
                if (j.value("content", "") != contentDigest) {
                    error = path + " was recorded with other content than this game's, so it would not play the same";
                    return nullptr;
                }
                replay.seed_ = j.at("seed").get<std::uint64_t>();
                replay.botPlayed_ = j.value("bot", false);
                replay.files_ = j.at("files").get<std::map<std::string, std::string>>();
                continue;
            }
            if (!ReadEvent(j, replay.lastTick_, replay.frames_, *replay.readings_, *replay.answers_))
                throw std::runtime_error("not an event");
        } catch (const BadTick& bad) {
            // This handler has to stand before the general one. BadTick is a std::exception too,
            // and a bad tick in the last line would otherwise pass for a line cut off by a crash.
            error = path + " line " + std::to_string(lineNumber) + ": " + bad.what();
            return nullptr;
        } catch (const std::exception&) {
            // The header is never forgiven, even when it is the only line: without it there is no
            // seed and there are no start files.
            if (lastLine && lineNumber > 1) break;  // cut off by a crash: everything before it holds
            error = path + " line " + std::to_string(lineNumber) + ": not a session event";
            return nullptr;
        }
    }
    if (lineNumber == 0) {
        error = path + " is empty";
        return nullptr;
    }
    // Made here, where both classes are complete. A shared_ptr remembers how to delete its object,
    // so code that sees only the header can still destroy a replay.
    replay.clock_ = std::make_shared<Clock>(replay.readings_);
    replay.ads_ = std::make_shared<Ads>(replay, replay.answers_);
    return owned;
}

bool SessionReplay::WriteStartFiles(const std::string& dir, std::string& error) const {
    backend::NativeFileStore files;
    if (!files.CreateDirectories(dir, &error)) return false;
    for (const auto& [name, text] : files_) {
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
            error = "the session names a start file outside its data folder: " + name;
            return false;
        }
        // The first failure ends the writing, and files written before it stay in `dir`;
        // SessionHooks deletes them with its private folder.
        if (!files.WriteAtomic(dir + "/" + name, text, &error)) return false;
    }
    return true;
}

void SessionReplay::BeforeTick(std::uint64_t tick, engine::InputFrame& frame) {
    tick_ = tick;
    // Runs before inTick_ is set, so answers that came between two ticks are again given outside a
    // tick. ShowRewardedVideo depends on both tick_ and inTick_ being right.
    ads_->Release(tick);
    inTick_ = true;
    auto it = frames_.find(tick);
    // The recorder writes no line for an empty frame, so a tick without an entry gets an empty
    // one. Live input in `frame` is dropped either way.
    frame = it == frames_.end() ? engine::InputFrame{} : it->second;
}

// Both services are set at the end of a successful Load and belong to the replay, so the replay
// must outlive the engine that uses them.
engine::Clock& SessionReplay::clock() { return *clock_; }
engine::Advertising& SessionReplay::ads() { return *ads_; }

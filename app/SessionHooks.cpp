/*
 * Connects one session's replay, bot and recorder to a host. Prepare reads the options and opens
 * what they need, WrapServices then puts the replayed or recording clock and adverts in the
 * engine's services, and BeforeTick and AfterTick go around every tick. Within a tick the frame
 * passes from replay to bot to recorder, so the recording holds the input the game finally gets.
 * The first BeforeTick also hooks the record book, through which a finished run can be cut out of
 * the recording and stored.
 */
#include "app/SessionHooks.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/GameOptions.h"
#include "app/RecordingAdvertising.h"
#include "app/RecordingClock.h"
#include "app/TempFolder.h"
#include "backend/NativeFileStore.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/SystemClock.h"
#include "game/data/RecordBook.h"
#include "game/data/RunFile.h"
#include "game/data/ContentDigest.h"

namespace fs = std::filesystem;

SessionHooks::SessionHooks() = default;
SessionHooks::~SessionHooks() {
    // Harmless after an earlier Finish: a closed recorder writes no second end line.
    Finish();
    // Only now: the host, made after these hooks, is gone with its last pending writes.
    if (!privateDir_.empty()) {
        std::error_code ec;
        fs::remove_all(privateDir_, ec);
    }
}

bool SessionHooks::Prepare(const GameOptions& o, const std::string& contentDir, const std::string& recordFile,
                           std::string& dataDir, std::uint64_t& seed, std::string& error) {
    // One digest serves both ways: a replay must match it, and a new recording is stamped with it.
    const std::string digest = ContentDigest::Of(backend::NativeFileStore(), contentDir);
    // Text that is not a number gives 0, which means never.
    if (const char* at = std::getenv(kThrowAtTickVariable)) throwAtTick_ = std::strtoull(at, nullptr, 10);
    if (!o.replayFile.empty()) {
        replay_ = SessionReplay::Load(o.replayFile, digest, error);
        if (!replay_) return false;
        std::optional<std::string> folder = TempFolder::Make("whirlwood-replay");
        if (!folder) {
            error = "cannot make a private data folder for the replay";
            return false;
        }
        // Set before anything is written into the folder, so that the destructor removes it even
        // when the next step fails.
        privateDir_ = *folder;
        if (!replay_->WriteStartFiles(privateDir_, error)) return false;
        dataDir = privateDir_;
        seed = replay_->seed();
    }
    if (o.autoplay) bot_ = std::make_unique<AutoPlayer>();
    keepRuns_ = !replay_ && !bot_;
    // A replay or a bot session without a record file leaves the recorder closed, and WrapServices
    // then adds no recording wrappers.
    if (!recordFile.empty() || keepRuns_) {
        SessionRecorder::Start start;
        start.seed = seed;
        start.contentDigest = digest;
        // Read after a replay has switched `dataDir`, so the header holds the files this session
        // really starts from.
        start.files = SessionRecorder::StartFiles(dataDir);
        start.bot = bot_ != nullptr;
        if (!recorder_.Open(recordFile, start, keepRuns_, error)) return false;
    }
    return true;
}

void SessionHooks::Attach(engine::Engine& engine) {
    // Set even when there is no record book, so the attempt is made once and not again on later
    // ticks.
    attached_ = true;
    RecordBook* book = RecordBook::ins;
    if (!book) return;
    // A replayed session plays its runs as they were played: the bot's never made the ten.
    book->bestRunsOpen = replay_ ? !replay_->botPlayed() : !bot_;
    if (!keepRuns_) return;
    book->onRunBegan = [this, &engine] { runBegan_ = engine.tickCount(); };
    book->onRunRecorded = [this, &engine](const RunRecord& run, int rank) {
        // A negative rank means the run did not enter the best runs, so it gets no file.
        if (rank >= 0) StoreRun(engine, run);
    };
}

void SessionHooks::StoreRun(engine::Engine& engine, const RunRecord& run) {
    RunClaim claim;
    claim.score = run.score;
    claim.stage = run.stage;
    claim.knife = run.knife;
    claim.date = run.date;
    // Ticks count from 1 (see BeforeTick), so a run that began while the counter was still 0 is
    // claimed from tick 1. The stored file still holds every event since the session began,
    // because the run can only be reached by playing up to it.
    claim.firstTick = std::max<std::uint64_t>(1, runBegan_);
    claim.lastTick = engine.tickCount();
    engine::FileStore& files = engine.files();
    const std::string path = RunFile::PathFor(engine.dataFolder(), run);
    std::string error;
    // NOTE: after the records file is saved: a crash between the two leaves a row without
    // its WATCH, never a file that no row owns for good (the next kept run removes it).
    if (!files.CreateDirectories(RunFile::Folder(engine.dataFolder()), &error) ||
        !files.WriteAtomic(path, RunFile::Pack(recorder_.RunText(claim)), &error))
        engine::Log::Error("the replay of the run could not be kept: " + error);
    // Goes by the record book's present list, so the file of a run that this one pushed off the
    // list is removed.
    if (RecordBook::ins) RunFile::KeepOnly(files, engine.dataFolder(), RecordBook::ins->data().runs);
}

bool SessionHooks::KeepBotOffPlayerData(const GameOptions& o, std::string& dataDir, std::string& error) {
    // There is nothing to protect when no bot plays, when a data folder was chosen, or when a
    // replay already has its private folder.
    if (!o.autoplay || o.dataDir || !o.replayFile.empty() || !privateDir_.empty()) return true;
    std::optional<std::string> folder = TempFolder::Make("whirlwood-bot");
    if (!folder) {
        error = "cannot make a private data folder for the bot";
        return false;
    }
    privateDir_ = *folder;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, ec)) {
        // The player's recorded sessions stay where they are: the bot's go with its copy.
        if (entry.path().filename() == "replays") continue;
        // Links are copied as links, not followed. The first entry that fails ends the copying,
        // and the destructor removes the partial copy.
        fs::copy(entry.path(), fs::path(privateDir_) / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (ec) {
            error = "cannot copy " + entry.path().string() + " for the bot: " + ec.message();
            return false;
        }
    }
    engine::Log::Info("autoplay: the bot plays on a copy of " + dataDir + " (" + privateDir_ +
                      "); --data-dir DIR lets it play on a folder of your choice");
    dataDir = privateDir_;
    return true;
}

void SessionHooks::WrapServices(engine::EngineServices& s) {
    // The replay's services must go in first: the recording wrappers below then wrap them, and a
    // replay that is being recorded writes down the readings and answers it was fed.
    if (replay_) {
        s.clock = &replay_->clock();
        s.ads = &replay_->ads();
    }
    if (recorder_.IsOpen()) {
        recordingClock_ = std::make_unique<RecordingClock>(*s.clock, recorder_);
        recordingAds_ = std::make_unique<RecordingAdvertising>(*s.ads, recorder_);
        s.clock = recordingClock_.get();
        s.ads = recordingAds_.get();
    }
}

void SessionHooks::BeforeTick(engine::Engine& engine, engine::InputFrame& frame) {
    // Checked before the tick starts: with N = 100 the game has played 100 ticks and tick 101
    // never runs.
    if (throwAtTick_ && engine.tickCount() == throwAtTick_)
        throw std::runtime_error(std::string("an error asked for by ") + kThrowAtTickVariable);
    if (!attached_) Attach(engine);
    // Past its end a replay hands over: whoever watches may play on.
    const std::uint64_t tick = engine.tickCount() + 1;
    // The order matters: the replay overwrites the whole frame, so the bot has to add its presses
    // afterwards, and the recorder has to come last to see both. With the counter at 41 all of
    // them work on tick 42.
    if (replay_ && !replay_->Finished(tick)) replay_->BeforeTick(tick, frame);
    if (bot_) bot_->Decide(engine, frame);
    recorder_.BeginTick(tick, frame);
}

void SessionHooks::AfterTick() {
    // Both sides leave the tick here, so an advert answered from now until the next BeforeTick
    // counts as answered after the tick.
    if (replay_) replay_->AfterTick();
    recorder_.EndTick();
}

void SessionHooks::Finish() { recorder_.Close(); }

std::optional<std::uint64_t> SessionHooks::ReplayTicks() const {
    if (!replay_) return std::nullopt;
    return replay_->lastTick();
}

std::string SessionHooks::NextWindowSessionFile(const std::string& dataDir) {
    const fs::path dir = fs::path(dataDir) / "replays";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The second test catches a path that exists but is not a folder; `ec` may be clear then,
    // which is why the warning has its own words for that case.
    if (ec || !fs::is_directory(dir, ec)) {
        // NOTE: said, not silent: the player may count on the recording for a bug report.
        engine::Log::Warning("This session is not recorded: " + dir.string() + " cannot be made a folder (" +
                             (ec ? ec.message() : std::string("something else is in the way")) + ")");
        return "";
    }
    std::vector<fs::path> sessions;
    // Only files named "session-*.jsonl" are counted, so anything else in the folder is neither
    // counted nor removed.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".jsonl" && it->path().filename().string().rfind("session-", 0) == 0)
            sessions.push_back(it->path());
    std::sort(sessions.begin(), sessions.end());  // the names sort by time
    // Stops one short of the limit to leave room for the new session: of 7 files the 3 oldest go,
    // and the 4 left plus the new one make 5. The entry leaves the list even when its file cannot
    // be removed, so the loop always ends.
    while (int(sessions.size()) >= kKeptWindowSessions) {
        fs::remove(sessions.front(), ec);
        sessions.erase(sessions.begin());
    }
    std::string stamp = engine::SystemClock().Now().ToString();  // "2026-12-24 10:00:00.123"
    for (char& c : stamp) if (c == ' ' || c == ':') c = c == ' ' ? '-' : '.';
    return (dir / ("session-" + stamp + ".jsonl")).string();
}

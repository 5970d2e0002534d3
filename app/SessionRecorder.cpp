/*
 * Writes a session's header and events as JSON lines to a file, to memory or to both. Open comes
 * first and fixes the header; BeginTick then sets the tick number that later clock and advert
 * events are stamped with, and EndTick marks the tick as over. All events go through WriteLine, so
 * the lines in memory match those in the file, and RunText can build a run's file from them while
 * the session goes on.
 */
#include "app/SessionRecorder.h"

#include <nlohmann/json.hpp>

#include "app/InputFrameJson.h"
#include "backend/NativeFileStore.h"
#include "game/data/RunFile.h"

namespace {

bool IsStartFile(const std::string& name) {
    auto ends = [&](const std::string& tail) {
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The last test is for a prefix, so a name such as "prefs.txt.bak" counts too.
    return ends(".fun") || ends(".fun.bak") || name.rfind("prefs.txt", 0) == 0;
}

}  // namespace

bool SessionRecorder::Open(const std::string& path, const Start& start, bool keepLines, std::string& error) {
    // Without a path, memory is the only place left for the events, whatever the caller asked.
    keepLines_ = keepLines || path.empty();
    if (!path.empty()) {
        out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!out_) {
            error = "cannot write the session file " + path;
            return false;
        }
    }
    nlohmann::json& header = header_;
    header["whirlwoodReplay"] = kFormatVersion;
    header["game"] = WHIRLWOOD_VERSION;
    header["content"] = start.contentDigest;
    header["seed"] = start.seed;
    header["files"] = start.files;
    header["bot"] = start.bot;
    if (out_.is_open()) {
        // By default dump throws on text that is not valid UTF-8, and a start file may hold such
        // bytes; they are replaced instead.
        out_ << header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out_.flush();
        if (!out_) good_ = false;
    }
    return good_;
}

void SessionRecorder::BeginTick(std::uint64_t tick, const engine::InputFrame& frame) {
    // Set even when the frame is empty and writes no line, because Clock and Advert stamp their
    // events with it.
    tick_ = tick;
    inTick_ = true;
    if (InputFrameJson::IsEmpty(frame)) return;
    WriteLine(nlohmann::json{{"t", tick}, {"in", InputFrameJson::ToJson(frame)}}.dump());
}

void SessionRecorder::Clock(const engine::DateTime& now) {
    WriteLine(nlohmann::json{{"t", tick_}, {"clock", now.ToString()}}.dump());
}

void SessionRecorder::Advert(int video, bool success) {
    WriteLine(nlohmann::json{{"t", tick_}, {"ad", success}, {"video", video}, {"during", inTick_}}.dump());
}

void SessionRecorder::Close() {
    // Cleared before the end line is written, so that line goes to the file alone. RunText has no
    // events left to give after this.
    keepLines_ = false;
    lines_.clear();
    if (!out_.is_open()) return;
    WriteLine(nlohmann::json{{"end", tick_}}.dump());
    out_.close();
    if (!out_) good_ = false;
}

void SessionRecorder::WriteLine(const std::string& line) {
    if (keepLines_) lines_.push_back(line);
    if (!out_.is_open()) return;
    out_ << line << '\n';
    out_.flush();
    // A failure sticks: nothing sets good_ back to true, so Good() tells of any write that failed.
    if (!out_) good_ = false;
}

std::string SessionRecorder::RunText(const RunClaim& claim) const {
    // A copy, so the claim does not stay in the header used for the next run.
    nlohmann::json header = header_;
    header["run"] = {{"score", claim.score}, {"stage", claim.stage},   {"knife", claim.knife},
                     {"date", claim.date},   {"from", claim.firstTick}};
    std::string text = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    for (const std::string& line : lines_) text += line + "\n";
    text += nlohmann::json{{"end", claim.lastTick}}.dump() + "\n";
    return text;
}

std::map<std::string, std::string> SessionRecorder::StartFiles(const std::string& dataDir) {
    backend::NativeFileStore files;
    std::map<std::string, std::string> out;
    for (const std::string& name : files.List(dataDir)) {
        if (!IsStartFile(name)) continue;
        // A file that cannot be read is left out without an error.
        if (auto text = files.Read(dataDir + "/" + name, nullptr)) out[name] = std::move(*text);
    }
    return out;
}

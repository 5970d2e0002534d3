#include "app/SessionRecorder.h"

#include <nlohmann/json.hpp>

#include "app/InputFrameJson.h"
#include "backend/NativeFileStore.h"

namespace {

bool IsStartFile(const std::string& name) {
    auto ends = [&](const std::string& tail) {
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return ends(".fun") || ends(".fun.bak") || name.rfind("prefs.txt", 0) == 0;
}

}  // namespace

bool SessionRecorder::Open(const std::string& path, const Start& start, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out_) {
        error = "cannot write the session file " + path;
        return false;
    }
    nlohmann::json header;
    header["whirlwoodReplay"] = kFormatVersion;
    header["game"] = WHIRLWOOD_VERSION;
    header["content"] = start.contentDigest;
    header["seed"] = start.seed;
    header["files"] = start.files;
    WriteLine(header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return good_;
}

void SessionRecorder::BeginTick(std::uint64_t tick, const engine::InputFrame& frame) {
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
    if (!out_.is_open()) return;
    WriteLine(nlohmann::json{{"end", tick_}}.dump());
    out_.close();
    if (!out_) good_ = false;
}

void SessionRecorder::WriteLine(const std::string& line) {
    if (!out_.is_open()) return;
    out_ << line << '\n';
    out_.flush();
    if (!out_) good_ = false;
}

std::map<std::string, std::string> SessionRecorder::StartFiles(const std::string& dataDir) {
    backend::NativeFileStore files;
    std::map<std::string, std::string> out;
    for (const std::string& name : files.List(dataDir)) {
        if (!IsStartFile(name)) continue;
        if (auto text = files.Read(dataDir + "/" + name, nullptr)) out[name] = std::move(*text);
    }
    return out;
}

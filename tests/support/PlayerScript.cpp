/*
 * Builds command-line arguments that replay input as tick:key lists, and makes edited copies of
 * packed run files. Both argument builders only return strings; the caller has to hand them to a
 * run.
 */
#include "support/PlayerScript.h"

#include <nlohmann/json.hpp>

#include "backend/NativeFileStore.h"
#include "game/data/RunFile.h"
#include "support/GameAppRun.h"

namespace testsupport {

std::vector<std::string> RepeatedRuns(int ticks) {
    // Space throws in a run and presses the focused button elsewhere (the rescue offer, play
    // again): the same rhythm whatever the screens around the runs look like.
    std::string keys;
    // The last press falls before `ticks`: 100 gives 60, 73, 86 and 99, while 60 or less leaves
    // the list empty.
    for (int t = 60; t < ticks; t += 13) keys += (keys.empty() ? "" : ",") + std::to_string(t) + ":Space";
    return {"--ticks", std::to_string(ticks), "--tap", "30:btnPlay", "--key", keys};
}

std::vector<std::string> AsPlayerInput(const std::string& sessionFile) {
    std::string presses, keys;
    const std::vector<std::string> lines = GameAppRun::Lines(sessionFile);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // With exceptions off, a malformed line becomes a discarded value, which is no object, so
        // it is skipped. A line with "in" needs a numeric "t" too.
        const auto j = nlohmann::json::parse(lines[i], nullptr, false);
        if (!j.is_object() || !j.contains("in")) continue;
        const std::string t = std::to_string(j["t"].get<long long>());
        if (j["in"].value("press", false)) presses += (presses.empty() ? "" : ",") + t;
        for (const auto& key : j["in"].value("keys", nlohmann::json::array()))
            keys += (keys.empty() ? "" : ",") + t + ":" + key.get<std::string>();
    }
    std::vector<std::string> args;
    if (!presses.empty()) args.insert(args.end(), {"--press", presses});
    if (!keys.empty()) args.insert(args.end(), {"--key", keys});
    return args;
}

bool EditRunFile(const std::string& from, const std::string& to, const std::string& find, const std::string& put) {
    backend::NativeFileStore files;
    auto bytes = files.Read(from, nullptr);
    std::string text, error;
    if (!bytes || !RunFile::Unpack(*bytes, text, error)) return false;
    // Only the first match is replaced. Without one, `to` is never written.
    const std::size_t at = text.find(find);
    if (at == std::string::npos) return false;
    text.replace(at, find.size(), put);
    return files.WriteAtomic(to, RunFile::Pack(text), nullptr);
}

}  // namespace testsupport

// The JSON content loader and the content check: one record file replaced by the input, the
// rest as shipped, all held in memory.
#include "engine/Log.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/ShippedContent.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentLoader.h"

namespace {

const std::string kDir = "content";

// The shipped records, loaded once. Parsing every shipped file for every input would spend
// nearly all the time on text that never changes.
const ContentRecords& Shipped() {
    static const ContentRecords records = [] {
        ContentRecords out;
        std::vector<std::string> errors;
        const auto& texts = fuzzing::ShippedContentTexts();
        ContentLoader::LoadFrom(
            kDir, [&](const std::string& path, std::string&) { return std::optional(texts.at(path.substr(kDir.size() + 1))); },
            out, errors);
        return out;
    }();
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink({}), true);
    (void)quiet;
    const auto& names = ContentLoader::FileNames();
    const fuzzing::FuzzInput in = fuzzing::FuzzInput::Split(data, size, names.size());
    const std::string& damaged = names[in.choice];
    const bool challenges = damaged == ContentLoader::kChallengesFile;
    // A file the source cannot give keeps its shipped array; only the challenges need the
    // bosses and knives read again, to resolve their references into this copy.
    ContentLoader::TextSource source = [&](const std::string& path, std::string& error) -> std::optional<std::string> {
        const std::string name = path.substr(kDir.size() + 1);
        if (name == damaged) return std::string(in.text);
        if (challenges && (name == ContentLoader::kBossesFile || name == ContentLoader::kKnivesFile))
            return fuzzing::ShippedContentTexts().at(name);
        error = "kept as shipped";
        return std::nullopt;
    };
    ContentRecords records = Shipped().DeepCopy();
    std::vector<std::string> errors;
    ContentLoader::LoadFrom(kDir, source, records, errors);
    for (const auto& v : ContentCheck::Check(records)) (void)ContentCheck::FormatViolation(v);
    engine::Log::TakeLines();
    engine::Log::ClearHistory();
    return 0;
}

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ContentRecords.h"

namespace engine {
class FileStore;
}

// Reads and writes the content records as JSON files in the content folder, one file per
// record kind, each a top-level array of records whose fields follow the record's own order.
// Challenges refer to their bosses and reward knives by index into bosses.json and knives.json.
class ContentLoader {
public:
    static constexpr const char* kBossesFile = "bosses.json";
    static constexpr const char* kStagesFile = "stages.json";
    static constexpr const char* kKnivesFile = "knives.json";
    static constexpr const char* kItemsFile = "items.json";
    static constexpr const char* kLevelsFile = "levels.json";
    static constexpr const char* kChallengesFile = "challenges.json";
    static constexpr const char* kShopPagesFile = "shop_pages.json";

    // Loads every file of `dir` into `records`. Each problem appends one message to `errors`
    // that names the file, the record index and the field, and what is wrong. A file that
    // cannot be read or parsed leaves its array as it was; a bad field keeps its default and
    // the rest of the record and of the file still load, so array indices never shift.
    // Returns true when nothing was wrong.
    // The files are read through `store`.
    static bool Load(const engine::FileStore& store, const std::string& dir, ContentRecords& records,
                     std::vector<std::string>& errors);

    // The text of the record file at `path`, or nullopt with `error` saying why not.
    using TextSource = std::function<std::optional<std::string>(const std::string& path, std::string& error)>;
    // Load with the files' texts taken from `source` (paths are still `dir`/<file name>), so
    // the fuzzers and tools can load content held in memory without touching the disk.
    static bool LoadFrom(const std::string& dir, const TextSource& source, ContentRecords& records,
                         std::vector<std::string>& errors);

    // Writes every file into `dir` (files whose text is unchanged are left untouched). Nothing
    // is written when any record cannot be written (a missing record, a challenge reference
    // to a record outside the arrays); each such problem appends one message to `errors`.
    // Each file is written whole through `store`; a file that could not be written appends
    // its path and the reason.
    static bool Save(engine::FileStore& store, const std::string& dir, const ContentRecords& records,
                     std::vector<std::string>& errors);

    // The text Save writes for `fileName`: two-space indentation, one field per line, short
    // lists of numbers on one line. Problems append to `errors`.
    static std::string ToText(const ContentRecords& records, const std::string& fileName,
                              std::vector<std::string>& errors);

    // Every file name, in load order.
    static const std::vector<std::string>& FileNames();
};

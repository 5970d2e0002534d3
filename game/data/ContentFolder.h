#pragma once
#include <optional>
#include <string>

namespace engine {
class FileStore;
}

// Where the shipped content lives, and loading its text tables by name. Every look at the
// disk goes through the file store.
class ContentFolder {
public:
    // The content folder, first match wins:
    //   1. `overrideDir` when not empty (the --content DIR option), taken as given;
    //   2. "content" beside the executable (an unpacked build);
    //   3. "../share/whirlwood/content" from the executable's folder (an installed build);
    //   4. the source tree's content folder, compiled in.
    // Candidates 2 and 3 count only when they hold the "Level" table, so a stray empty folder
    // named "content" does not hide the real one.
    static std::string Locate(const engine::FileStore& store, const std::string& overrideDir,
                              const std::string& executablePath);

    // Path of the text resource `name`: "Level" -> <dir>/Level.csv.
    static std::string TextPath(const std::string& dir, const std::string& name);

    // Loads the text resource `name` from `dir`. A missing or unreadable file logs one error
    // naming the resource and the path (also stored in `error` when given) and gives nothing.
    static std::optional<std::string> LoadText(const engine::FileStore& store, const std::string& dir,
                                               const std::string& name, std::string* error = nullptr);
};

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/FileStore.h"

namespace engine {

// Where the game keeps its saves and preferences. In order of precedence:
//   1. the value of --data-dir on the command line,
//   2. the environment variable WHIRLWOOD_DATA_DIR,
//   3. $XDG_DATA_HOME/whirlwood (only an absolute XDG_DATA_HOME counts, as the XDG
//      base-directory rules require),
//   4. $HOME/.local/share/whirlwood.
// On Windows 3 and 4 are one: %APPDATA%\whirlwood (the roaming application data).
// Empty variables count as unset. The chosen path has no trailing slash, so file names
// such as "/level.fun" can be appended directly.
class DataFolder {
public:
    // Returns the value of an environment variable, nullopt when unset. Tests pass a
    // table instead of touching the process environment.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // Picks the folder without touching the disk; nullopt (with `error`) when nothing
    // gives one (no argument, no variables, no HOME) or --data-dir was given empty.
    static std::optional<std::string> Choose(const std::optional<std::string>& argument,
                                             const Environment& environment, std::string* error);

    // Picks the folder and creates it when missing. On failure logs one error naming the
    // folder and the reason, and returns nullopt.
    static std::optional<std::string> Prepare(FileStore& files, const std::optional<std::string>& argument,
                                              const Environment& environment);

    // The value of "--data-dir PATH" or "--data-dir=PATH" among the program arguments
    // (argv[0] excluded); the last one wins. A trailing "--data-dir" without a value gives
    // an empty string, which Choose rejects.
    static std::optional<std::string> FindArgument(const std::vector<std::string>& arguments);

    // The process environment (std::getenv).
    static std::optional<std::string> ProcessEnvironment(const std::string& name);
};

}  // namespace engine

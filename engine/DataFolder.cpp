/*
 * Settles which folder holds the game's data and makes sure it exists. FindArgument extracts the
 * command-line value, Choose weighs it against the environment, and Prepare runs Choose, creates
 * the result through the FileStore and logs a failure. The environment comes in as a function,
 * with ProcessEnvironment as the real one.
 */
#include "engine/DataFolder.h"

#include <cstdlib>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kArgumentName = "--data-dir";
constexpr const char* kFolderName = "whirlwood";

// Folds three cases into nullopt: no lookup function, an unset variable and an empty one. Calling
// an empty std::function would throw, hence the first test.
std::optional<std::string> NonEmpty(const DataFolder::Environment& environment, const char* name) {
    if (!environment) return std::nullopt;
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

bool IsSlash(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

// Stops at one character, so the root "/" survives while "/data//" becomes "/data".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && IsSlash(path.back())) path.pop_back();
    return path;
}

}  // namespace

std::optional<std::string> DataFolder::Choose(const std::optional<std::string>& argument,
                                              const Environment& environment, std::string* error) {
    if (argument) {
        // An argument that is present but empty is an error and does not fall through to the
        // environment, so a mistyped option cannot silently select another folder.
        if (!argument->empty()) return WithoutTrailingSlashes(*argument);
        if (error) *error = std::string(kArgumentName) + " needs a folder";
        return std::nullopt;
    }
    if (auto explicitFolder = NonEmpty(environment, "WHIRLWOOD_DATA_DIR")) {
        return WithoutTrailingSlashes(*explicitFolder);
    }
#ifdef _WIN32
    if (auto appData = NonEmpty(environment, "APPDATA")) {
        return WithoutTrailingSlashes(*appData) + "\\" + kFolderName;
    }
    if (error) {
        *error = std::string("no data folder: APPDATA is not set; set WHIRLWOOD_DATA_DIR or pass ") +
                 kArgumentName;
    }
#else
    // A relative value is skipped without an error and HOME is tried next. NonEmpty guarantees
    // that front() has a character to read.
    if (auto dataHome = NonEmpty(environment, "XDG_DATA_HOME"); dataHome && dataHome->front() == '/') {
        return WithoutTrailingSlashes(*dataHome) + "/" + kFolderName;
    }
    if (auto home = NonEmpty(environment, "HOME")) {
        return WithoutTrailingSlashes(*home) + "/.local/share/" + kFolderName;
    }
    if (error) {
        *error = std::string("no data folder: HOME is not set; set WHIRLWOOD_DATA_DIR or pass ") +
                 kArgumentName;
    }
#endif
    return std::nullopt;
}

std::optional<std::string> DataFolder::Prepare(FileStore& files, const std::optional<std::string>& argument,
                                               const Environment& environment) {
    // Choose fills this on every path that returns nullopt, so the log line below always has a
    // reason.
    std::string error;
    std::optional<std::string> folder = Choose(argument, environment, &error);
    if (!folder) {
        Log::Error("Data folder: " + error);
        return std::nullopt;
    }
    if (!files.CreateDirectories(*folder, &error)) {
        Log::Error("Data folder " + *folder + " cannot be created: " + error);
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> DataFolder::FindArgument(const std::vector<std::string>& arguments) {
    const std::string name = kArgumentName;
    const std::string prefix = name + "=";
    std::optional<std::string> found;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == name) {
            // Stepping i past the value keeps it from being read as an option itself: after
            // "--data-dir", the text "--data-dir=x" is taken as the folder name.
            found = i + 1 < arguments.size() ? arguments[++i] : std::string();
        } else if (argument.rfind(prefix, 0) == 0) {
            // Nothing after the "=" gives an empty string, which still replaces an earlier value.
            found = argument.substr(prefix.size());
        }
    }
    return found;
}

std::optional<std::string> DataFolder::ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A null pointer means unset and must be caught before building a string; a variable set to
    // nothing comes back as an empty string.
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace engine

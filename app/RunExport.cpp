/*
 * Copies a run's file byte for byte into the player's Downloads or home folder and returns the
 * line to show, whether it worked or not. ToUserFolder reads the source, Folder picks the
 * destination and WriteInto finds a free name; an empty string from either helper means failure.
 */
#include "app/RunExport.h"

#include <cstdlib>
#include <filesystem>

#include "backend/NativeFileStore.h"
#include "game/data/TextTable.h"

namespace fs = std::filesystem;

namespace {
// The player's own folder: where a desktop keeps its Downloads.
std::string HomeFolder() {
#ifdef _WIN32
    const char* home = std::getenv("USERPROFILE");
#else
    const char* home = std::getenv("HOME");
#endif
    return home && *home ? std::string(home) : std::string();
}
}  // namespace

std::string RunExport::Folder() {
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    std::error_code ec;
    const fs::path downloads = fs::path(home) / "Downloads";
    // With an error_code, is_directory reports a failed lookup as false and does not throw, so
    // home is used instead.
    return fs::is_directory(downloads, ec) ? downloads.string() : home;
}

std::string RunExport::WriteInto(const std::string& folder, const std::string& name, const std::string& bytes,
                                 std::string& error) {
    backend::NativeFileStore files;
    // name has to end in kExtension, as that length is cut off here. Taken names lead to stem-2,
    // stem-3 and so on up to stem-999.
    const std::string stem = name.substr(0, name.size() - std::string(RunFile::kExtension).size());
    for (int n = 1; n < 1000; ++n) {
        const std::string path =
            folder + "/" + (n == 1 ? name : stem + "-" + std::to_string(n) + RunFile::kExtension);
        if (files.Exists(path)) {
            std::optional<std::string> there = files.Read(path, nullptr);
            if (!there || *there != bytes) continue;  // someone else's file: never replaced
            return path;                              // the same run exported before
        }
        return files.WriteAtomic(path, bytes, &error) ? path : "";
    }
    error = "too many exports of this run in " + folder;
    return "";
}

std::string RunExport::ToUserFolder(const std::string& file, const RunClaim& claim) {
    backend::NativeFileStore files;
    std::string error;
    std::optional<std::string> bytes = files.Read(file, &error);
    const std::string folder = Folder();
    if (!bytes) return Tr("watch.export_failed", {{"why", error}});
    if (folder.empty()) return Tr("watch.no_home");
    const std::string path = WriteInto(folder, RunFile::NameFor(claim.score, claim.date), *bytes, error);
    if (path.empty()) return Tr("watch.export_failed", {{"why", error}});
    const std::string home = HomeFolder();
    std::string shown = path;
    // Only the displayed path is shortened: with home /home/me, /home/me/Downloads/x becomes
    // ~/Downloads/x.
    if (!home.empty() && shown.rfind(home, 0) == 0) shown = "~" + shown.substr(home.size());
    return Tr("watch.saved", {{"file", shown}});
}

#include "game/data/SaveSystem.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/FileStore.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"
#include "game/data/SaveChallenge.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveLevel.h"
#include "game/data/SaveRecords.h"

namespace {

using Json = nlohmann::ordered_json;

// Files a save set aside while this process runs, and those said to be written over (game
// thread only).
std::set<std::string>& SetAsideThisRun() {
    static std::set<std::string> paths;
    return paths;
}

std::set<std::string>& SaidOverwriting() {
    static std::set<std::string> paths;
    return paths;
}

// Files that could not be read when loaded (no permission, an I/O error), with the record
// the game played on from instead: never written until they can be read again, so what they
// hold is never lost (game thread only).
std::map<std::string, std::string>& Unreadable() {
    static std::map<std::string, std::string> paths;
    return paths;
}


// A read that failed for the disk's reasons, not the file's: the file may be good.
bool CannotReach(const std::string& error) { return engine::SaveStatus::IsAccessError(error); }

// More moved-aside copies of one file than this means something keeps breaking it; stop
// looking for a free name rather than loop for ever.
constexpr int kMaxCorruptCopies = 10000;

// The type name goes in first, and the ordered JSON keeps that order. Equal records therefore give
// equal text, which KeepPrevious relies on when it compares a file with the new content.
template <class T>
std::string Encode(const T& data) {
    Json out;
    out["type"] = T::kTypeName;
    data.ToJson(out);
    return out.dump() + "\n";
}

template <class T>
std::optional<T> Decode(const std::string& text, std::string& problem) {
    if (text.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    // With exceptions off, bad text gives a discarded value instead of a throw, so it must be
    // tested before anything else is asked of it.
    Json in = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (in.is_discarded()) {
        problem = "not valid JSON (cut short or damaged)";
        return std::nullopt;
    }
    if (!in.is_object()) {
        problem = "not a save record";
        return std::nullopt;
    }
    auto type = in.find("type");
    if (type == in.end() || !type->is_string()) {
        problem = "no record type";
        return std::nullopt;
    }
    // Checked before the fields are read, so a file of another record type is reported as such and
    // not as one with a missing field.
    if (type->get<std::string>() != T::kTypeName) {
        problem = "holds a " + type->get<std::string>() + ", not a " + T::kTypeName;
        return std::nullopt;
    }
    T record;
    if (!record.FromJson(in, problem)) return std::nullopt;
    return record;
}

// The record in the file at `path` with the file's text, or nullopt with `problem`.
template <class T>
std::optional<T> ReadRecord(engine::FileStore& files, const std::string& path, std::string& text,
                            std::string& problem) {
    std::string error;
    std::optional<std::string> content = files.Read(path, &error);
    if (!content) {
        problem = "cannot be read: " + error;
        return std::nullopt;
    }
    // The text is handed over before decoding: KeepPrevious and LoadData need the exact content of
    // a good file, to copy it unchanged.
    text = std::move(*content);
    return Decode<T>(text, problem);
}

}  // namespace

template <class T>
bool SaveSystem::SaveData(const T& data, const std::string& path) {
    const std::string text = Encode(data);
    if (Unreadable().count(path)) return false;  // said at start; the disk keeps its copy
    if (files_.Exists(path) && !KeepPrevious<T>(path, text)) return false;
    return Write(path, text);
}

template <class T>
std::optional<T> SaveSystem::LoadData(const std::string& path) {
    const std::string backup = BackupPath(path);
    const bool haveFile = files_.Exists(path);
    if (!haveFile && !files_.Exists(backup)) {
        engine::Log::Error("Save file not found in" + path);
        return std::nullopt;
    }
    std::string report;
    bool mayWriteBack = true;
    if (haveFile) {
        std::string text, problem;
        if (std::optional<T> record = ReadRecord<T>(files_, path, text, problem)) {
            Unreadable().erase(path);  // a new session that can read it (tests make several)
            CheckBackup<T>(path);
            return record;
        }
        if (CannotReach(problem)) return Unreachable<T>(path, problem);
        report = "Save file " + path + " is damaged (" + problem + ")";
        std::string error;
        std::optional<std::string> aside = KeepAside(path, error);
        report += aside ? "; kept as " + *aside : "; left in place, it could not be moved aside (" + error + ")";
        // Not while the bad file still sits there: writing would destroy it.
        mayWriteBack = aside.has_value();
    } else {
        // Only the previous copy is left: a save moved a bad file aside and then failed.
        report = "Save file " + path + " is missing";
    }

    std::string backupText;
    std::optional<T> restored;
    if (files_.Exists(backup)) {
        std::string backupProblem, error;
        restored = ReadRecord<T>(files_, backup, backupText, backupProblem);
        if (!restored) {
            report += "; its previous copy " + backup + " is damaged too (" + backupProblem + ")";
            if (std::optional<std::string> backupAside = KeepAside(backup, error))
                report += ", kept as " + *backupAside;
        }
    }
    report += restored ? "; restored the previous copy " + backup : "; starting values kept";
    engine::Log::Warning(report);
    // Put the restored copy back in place, so that a restart before the next save finds it
    // as well.
    if (restored && mayWriteBack) Write(path, backupText);
    return restored;
}

template <class T>
void SaveSystem::CheckBackup(const std::string& path) {
    const std::string backup = BackupPath(path);
    if (!files_.Exists(backup)) return;
    std::string text, problem, error;
    if (ReadRecord<T>(files_, backup, text, problem) || CannotReach(problem)) return;
    std::optional<std::string> aside = KeepAside(backup, error);
    engine::Log::Warning("The previous copy " + backup + " is damaged (" + problem + "); " +
                         (aside ? "kept as " + *aside + ", the next save makes a new one"
                                : "left in place, it could not be moved aside (" + error + ")"));
}

template <class T>
std::optional<T> SaveSystem::Unreachable(const std::string& path, const std::string& problem) {
    Unreadable().try_emplace(path);
    unreachable_ = true;
    engine::SaveStatus::Failed(engine::SaveStatus::kUnreadable);
    std::string text, backupProblem;
    std::optional<T> restored = files_.Exists(BackupPath(path))
                                    ? ReadRecord<T>(files_, BackupPath(path), text, backupProblem)
                                    : std::nullopt;
    engine::Log::Error("Save file " + path + " " + problem + "; " +
                       (restored ? "playing on from its previous copy " + BackupPath(path) : "playing on from the start values") +
                       "; it is not written until the game can read it, and then what it holds and this session's "
                       "progress are put together");
    return restored;
}

template <class T>
void SaveSystem::PlayingFrom(const std::string& path, const T& start) {
    if (auto it = Unreadable().find(path); it != Unreadable().end()) it->second = Encode(start);
}

template <class T>
std::optional<SaveSystem::Reclaim<T>> SaveSystem::Reclaimed(const std::string& path) {
    auto it = Unreadable().find(path);
    if (it == Unreadable().end()) return std::nullopt;
    std::string text, problem;
    // NOTE: quietly while the disk still refuses; the start said it once.
    if (files_.Exists(path) && !ReadRecord<T>(files_, path, text, problem) && CannotReach(problem)) return std::nullopt;
    Reclaim<T> back;
    std::string ignored;
    if (std::optional<T> start = Decode<T>(it->second, ignored)) back.start = std::move(*start);
    const std::string started = it->second;
    Unreadable().erase(it);
    unreachable_ = false;
    if (HasData(path)) back.disk = LoadData<T>(path);
    if (unreachable_) {  // refused again between the two reads: wait for the next try
        Unreadable()[path] = started;
        return std::nullopt;
    }
    engine::Log::Info("Save file " + path + " can be read again: " +
                      (back.disk ? "what it holds and this session's progress are put together"
                                 : "it held nothing to keep, this session's progress stands") +
                      ", and saving it resumes");
    return back;
}

bool SaveSystem::AnyUnreadable() { return !Unreadable().empty(); }

bool SaveSystem::HasData(const std::string& path) const {
    return files_.Exists(path) || files_.Exists(BackupPath(path));
}

template <class T>
bool SaveSystem::KeepPrevious(const std::string& path, const std::string& newText) {
    std::string current, problem;
    if (ReadRecord<T>(files_, path, current, problem)) {
        // Saving the same record again keeps the older copy: it is the one that differs.
        if (current == newText) return true;
        std::string error;
        if (!files_.WriteAtomic(BackupPath(path), current, &error))
            engine::Log::Warning("Could not keep the previous copy of " + path + ": " + error);
        return true;
    }
    // NOTE: a file set aside once while the game runs and damaged again holds what this
    // game wrote since (it is the folder's only writer): the fault is ours, not the disk's,
    // and setting it aside at every save would pile up copies without end.
    if (!SetAsideThisRun().insert(path).second) {
        if (SaidOverwriting().insert(path).second)
            engine::Log::Warning("Save file " + path + " is damaged again (" + problem +
                                 "); written over, its first damaged copy is kept");
        return true;
    }
    std::string error;
    if (std::optional<std::string> aside = KeepAside(path, error)) {
        engine::Log::Warning("Save file " + path + " was damaged (" + problem + "); kept as " + *aside);
        return true;
    }
    SetAsideThisRun().erase(path);
    engine::Log::Error("Not saving " + path + ": it is damaged (" + problem + ") and could not be moved aside (" +
                       error + "); the progress stays in memory");
    return false;
}

std::optional<std::string> SaveSystem::KeepAside(const std::string& path, std::string& error) {
    std::string target = path + ".corrupt";
    // Tries .corrupt, then .corrupt.1, .corrupt.2 and so on. Renaming only to a free name keeps
    // earlier moved-aside files from being replaced.
    for (int n = 1; files_.Exists(target); ++n) {
        if (n > kMaxCorruptCopies) {
            error = "no free name beside it";
            return std::nullopt;
        }
        target = path + ".corrupt." + std::to_string(n);
    }
    if (!files_.Rename(path, target, &error)) return std::nullopt;
    return target;
}

bool SaveSystem::Write(const std::string& path, const std::string& text) {
    std::string error;
    if (files_.WriteAtomic(path, text, &error)) return true;
    engine::Log::Error("Could not save " + path + ", the previous file is kept: " + error);
    return false;
}

bool SaveSystem::DeleteData(const std::string& path) {
    bool ok = true;
    for (const std::string& file : {path, BackupPath(path)}) {
        std::string error;
        if (!files_.Delete(file, &error)) {
            engine::Log::Error("Could not delete save file " + file + ": " + error);
            ok = false;
        }
    }
    return ok;
}

#define WHIRLWOOD_SAVE_RECORD(T)                                                 \
    template bool SaveSystem::SaveData<T>(const T& data, const std::string& path); \
    template std::optional<T> SaveSystem::LoadData<T>(const std::string& path);           \
    template void SaveSystem::PlayingFrom<T>(const std::string& path, const T& start);    \
    template std::optional<SaveSystem::Reclaim<T>> SaveSystem::Reclaimed<T>(const std::string& path);
WHIRLWOOD_SAVE_RECORD(SaveKnife)
WHIRLWOOD_SAVE_RECORD(SaveItem)
WHIRLWOOD_SAVE_RECORD(SaveChallenge)
WHIRLWOOD_SAVE_RECORD(SaveIventory)
WHIRLWOOD_SAVE_RECORD(SaveLevel)
WHIRLWOOD_SAVE_RECORD(SaveRecords)
#undef WHIRLWOOD_SAVE_RECORD

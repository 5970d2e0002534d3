/*
 * Holds integer and text settings in a sorted map and mirrors them to a line-based text file.
 * Construction parses that file, with a backup beside it as the fallback; a later key check drops
 * entries the caller does not know. Setters and deletions change the map and rewrite the whole
 * file at once, while getters read memory alone. Three flags steer writing: one blocks it where it
 * would destroy data that could not be kept aside, one suspends it while the file is refused to
 * the game, and one remembers whether the last write succeeded. The text last known to be on disk
 * is kept too, as the source of the next backup.
 */
#include "engine/Preferences.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/SaveStatus.h"

namespace engine {
namespace {

// Recognised only as the first line that is not blank. Further down it would go through ParseLine
// and be reported as an unknown entry.
constexpr std::string_view kHeaderLine = "whirlwood-preferences 1";
constexpr int kMaxCorruptCopies = 1000;

using ValueMap = std::map<std::string, std::variant<int, std::string>>;

// Keeps a key or text free of raw spaces and line breaks, since the first space after the type
// letter's ends the key and a line feed ends the entry. The text "a b" is written as a\sb.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ' ': out += "\\s"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\0': out += "\\0"; break;
            default: out += c;
        }
    }
    return out;
}

// Stricter than a plain inverse of Escape: raw blanks and unknown escapes are refused rather than
// passed through, so a mangled line is reported instead of loading as a different text.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\0') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the letter after the backslash. A backslash that ends the text has none, and
        // reading on would pass the end of the view.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 's': out += ' '; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case '0': out += '\0'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// The whole text must be the number: "12x" stops early, and a value too large for int comes back
// as an error code. A minus sign is accepted, a plus sign is not.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, code] = std::from_chars(text.data(), end, value);
    if (text.empty() || code != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Reads one entry line ("i key 12" or "s key text"); returns a reason when it is broken.
std::optional<std::string> ParseLine(std::string_view line, ValueMap& into, std::string* keyRead) {
    // The length test comes first because line[1] is read right after it. A line such as "i k"
    // passes here and fails below, for want of a second space.
    if (line.size() < 3 || line[1] != ' ' || (line[0] != 'i' && line[0] != 's')) return "unknown entry";
    std::string_view rest = line.substr(2);
    std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return "entry without a value";
    std::optional<std::string> key = Unescape(rest.substr(0, space));
    if (!key) return "badly escaped key";
    // The first occurrence wins; a later line with the same key counts as damage and leaves the
    // stored value alone.
    if (into.count(*key)) return "key \"" + Escape(*key) + "\" appears twice";
    // Copied before the value is parsed because the key is moved into the map below. It may
    // therefore be set on a failed line too, and callers use it only on success.
    if (keyRead) *keyRead = *key;
    std::string_view valueText = rest.substr(space + 1);
    if (line[0] == 'i') {
        std::optional<int> number = ParseInt(valueText);
        if (!number) return "key \"" + Escape(*key) + "\" has no whole number";
        into.emplace(std::move(*key), *number);
    } else {
        std::optional<std::string> text = Unescape(valueText);
        if (!text) return "key \"" + Escape(*key) + "\" has a badly escaped text";
        into.emplace(std::move(*key), std::move(*text));
    }
    return std::nullopt;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxReportedLines = 5;

// A carriage return is stripped only at the end, where Windows line ends leave it. Spaces
// belonging to a saved text are not at risk, since Escape wrote them as \s.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The two results are independent: a file can be usable and still have damaged lines. Only an
// unusable one makes Load turn to the backup.
struct ParseResult {
    bool usable = false;  // a header or at least one good entry: the file is ours
    std::vector<std::string> damaged;  // "line 3 (unknown entry)"
};

// Reads the file line by line and tolerantly: a byte order mark, carriage returns, blank
// lines, surrounding spaces and a missing last line feed are all what a hand edit leaves,
// not damage. A line that still does not read is skipped and named; the others stay.
ParseResult ParseFile(std::string_view content, ValueMap& into, std::map<std::string, int>* lines = nullptr) {
    ParseResult result;
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) content.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    bool first = true;
    while (!content.empty()) {
        std::size_t end = content.find('\n');
        // Without a further line feed, end is npos and substr takes all that is left; the next
        // line then empties content, which ends the loop.
        std::string_view line = Trim(content.substr(0, end));
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        // Blank lines and the header are counted as well, so a reported number matches what a text
        // editor shows.
        ++lineNumber;
        if (line.empty()) continue;
        // The header is optional. When the first line with text is something else, it falls
        // through and is read as an entry.
        if (first) {
            first = false;
            if (line == kHeaderLine) {
                result.usable = true;
                continue;
            }
        }
        std::string key;
        if (std::optional<std::string> reason = ParseLine(line, into, &key)) {
            result.damaged.push_back("line " + std::to_string(lineNumber) + " (" + *reason + ")");
        } else {
            result.usable = true;
            if (lines) (*lines)[key] = lineNumber;
        }
    }
    return result;
}

// Keeps the log line short: of seven damaged lines it names five and adds " and 2 more".
std::string ListLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size() && int(i) < kMaxReportedLines; ++i) out += (i ? ", " : "") + lines[i];
    if (int(lines.size()) > kMaxReportedLines)
        out += " and " + std::to_string(lines.size() - kMaxReportedLines) + " more";
    return out;
}

}  // namespace

Preferences::Preferences(FileStore& files, const std::string& folder)
    : files_(files), path_(folder + "/" + kFileName) {
    Load();
}

// Sorts the file into missing, refused, unreadable, unusable, partly damaged or good. No key check
// is installed yet at this point, so unknown keys are loaded like others until CheckKeys runs.
void Preferences::Load() {
    if (!files_.Exists(path_)) {
        // Only the previous copy left (a write failed after the file was moved aside).
        if (files_.Exists(BackupPath())) RestoreBackup("is missing", "");
        return;
    }
    std::string error;
    std::optional<std::string> content = files_.Read(path_, &error);
    // A refused file may be perfectly intact, so it is neither moved aside nor overwritten, unlike
    // one that fails to read for another reason.
    if (!content && SaveStatus::IsAccessError(error)) {
        Unreached(error);
        return;
    }
    if (!content) {
        // The argument is evaluated before the call, so the bad file is put aside, or saving is
        // blocked, before RestoreBackup writes to the same path.
        RestoreBackup("cannot be read (" + error + ")", KeepCorruptFile(false, {}));
        return;
    }
    std::map<std::string, Value> parsed;
    ParseResult result = ParseFile(*content, parsed, &keyLines_);
    if (!result.usable) {
        const std::string reason = content->empty() ? "is empty" : "is corrupt (no line reads as a setting)";
        RestoreBackup(reason, KeepCorruptFile(true, *content));
        return;
    }
    values_ = std::move(parsed);
    // The untouched text is held for CheckKeys, which may have to store it as a copy after this
    // load has already rewritten the file.
    loaded_ = *content;
    // onDisk_ is set only for a file without damage. In the damaged case it is left alone, so the
    // Save below does not put the damaged text over the existing backup.
    if (result.damaged.empty()) {
        onDisk_ = *content;
        return;
    }
    // The good lines stand; the damaged ones are kept, with the rest, in a copy beside it.
    std::string kept = FreeCorruptName();
    if (!kept.empty() && files_.WriteAtomic(kept, *content, nullptr)) {
        Log::Warning("Preferences file " + path_ + ": skipped " + ListLines(result.damaged) +
                     "; every other line is kept, the file as it was is kept as " + kept);
        Save();
    } else {
        Log::Warning("Preferences file " + path_ + ": skipped " + ListLines(result.damaged) +
                     "; every other line is kept, the file is left as it is");
        saveBlocked_ = true;  // rewriting would drop the skipped lines for good
    }
}

// Expects the bad file to be dealt with already; kept is the phrase saying how, and is empty when
// there was no file. A backup with some damaged lines is still accepted as long as it is usable.
void Preferences::RestoreBackup(const std::string& why, const std::string& kept) {
    // One line says what happened to the file and what the game plays with now.
    const std::string head = "Preferences file " + path_ + " " + why + (kept.empty() ? "" : "; " + kept);
    const std::string backup = BackupPath();
    std::optional<std::string> content;
    // With saving blocked, the bad file still sits at path_, and a restore would end by writing
    // over it. The backup is then not read and the defaults apply.
    if (!saveBlocked_ && files_.Exists(backup)) content = files_.Read(backup, nullptr);
    std::map<std::string, Value> parsed;
    if (!content || !ParseFile(*content, parsed).usable) {
        const bool damagedToo = !saveBlocked_ && files_.Exists(backup);
        Log::Warning(head + "; using defaults" +
                     (damagedToo ? " (its previous copy " + backup + " is damaged too)" : std::string()));
        return;
    }
    values_ = std::move(parsed);
    Log::Warning(head + "; restored the previous copy " + backup);
    std::string error;
    // The backup's text is written back as it stands. If that fails, the restored values still
    // hold in memory and onDisk_ is not touched.
    if (files_.WriteAtomic(path_, *content, &error)) onDisk_ = *content;
}

// Tries ".corrupt", then ".corrupt.1", ".corrupt.2" and so on up to ".corrupt.1000", and returns
// the first free name. An empty result means all are taken, and callers must check for it.
std::string Preferences::FreeCorruptName() const {
    for (int copy = 0; copy <= kMaxCorruptCopies; ++copy) {
        std::string candidate = path_ + ".corrupt" + (copy ? "." + std::to_string(copy) : "");
        if (!files_.Exists(candidate)) return candidate;
    }
    return {};
}

// Tries a move, then a copy, and blocks saving when neither works. The returned phrase goes
// straight into the caller's log line. With haveContent false there is nothing to copy, so only
// the move can succeed.
std::string Preferences::KeepCorruptFile(bool haveContent, const std::string& content) {
    std::string kept = FreeCorruptName();
    std::string error;
    if (kept.empty()) {
        saveBlocked_ = true;
        return "it stays in place (too many corrupt copies beside it), so changes are not saved this session";
    }
    if (files_.Rename(path_, kept, &error)) return "kept as " + kept;
    // Could not move it (odd permissions); a copy still saves the player's data.
    if (haveContent && files_.WriteAtomic(kept, content, nullptr)) return "copied to " + kept;
    // Writing now would destroy the only copy, so this session keeps changes in memory.
    saveBlocked_ = true;
    return "it could not be kept aside (" + error + "), so changes are not saved this session";
}

// Expects a finished load. The predicate is stored as well, because BackupMayGo and Retry consult
// it later on.
void Preferences::CheckKeys(std::function<bool(const std::string&)> known) {
    known_ = std::move(known);
    std::vector<std::string> damaged;
    for (auto it = values_.begin(); it != values_.end();) {
        if (known_(it->first)) {
            ++it;
            continue;
        }
        // Values that came from the backup have no entry in keyLines_, so they are reported as "a
        // line" without a number.
        auto line = keyLines_.find(it->first);
        damaged.push_back((line != keyLines_.end() ? "line " + std::to_string(line->second) : std::string("a line")) +
                          " (unknown key \"" + Escape(it->first) + "\")");
        it = values_.erase(it);
    }
    if (damaged.empty()) return;
    // Known keys the damaged file lost come back from its previous copy.
    std::string restored;
    ValueMap previous;
    // The backup has to be read before the Save at the end, which writes files anew. Its damaged
    // lines are passed over silently.
    if (std::optional<std::string> backup = files_.Read(BackupPath(), nullptr)) ParseFile(*backup, previous);
    for (auto& [key, value] : previous) {
        // A value that survived in the main file takes precedence over the older one in the
        // backup.
        if (!known_(key) || values_.count(key)) continue;
        values_.emplace(key, value);
        restored += (restored.empty() ? "" : ", ") + Escape(key);
    }
    std::string outcome;
    const std::string kept = FreeCorruptName();
    if (!kept.empty() && !loaded_.empty() && files_.WriteAtomic(kept, loaded_, nullptr)) {
        outcome = "the file as it was is kept as " + kept;
    } else {
        outcome = "the file is left as it is";
        saveBlocked_ = true;  // rewriting would drop the skipped lines for good
    }
    Log::Warning("Preferences file " + path_ + ": skipped " + ListLines(damaged) +
                 (restored.empty() ? "" : "; " + restored + " came back from " + BackupPath()) + "; " + outcome);
    onDisk_.clear();  // a damaged file never becomes the previous copy
    Save();
}

// Tells whether onDisk_ may replace the backup. If the backup holds known keys a and b and onDisk_
// only a, the answer is no, as the value of b would be lost with it. Only the presence of keys
// counts, not their values. Without a predicate or a readable backup there is nothing to protect.
bool Preferences::BackupMayGo() {
    if (!known_) return true;
    std::optional<std::string> backup = files_.Read(BackupPath(), nullptr);
    if (!backup) return true;
    ValueMap previous, current;
    ParseFile(*backup, previous);
    ParseFile(onDisk_, current);
    for (const auto& [key, value] : previous)
        if (known_(key) && !current.count(key)) return false;
    return true;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // A key stored as text gives a null pointer here, so the caller gets the default rather than
    // an exception. GetString treats a stored number the same way.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void Preferences::SetInt(const std::string& key, int value) { Change(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Change(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    // The erase runs first in either case. Deleting an absent key normally costs no write, but
    // after a failed write it goes on to Save and so tries again.
    if (values_.erase(key) == 0 && fileCurrent_) return;
    Save();
}

void Preferences::DeleteAll() {
    if (values_.empty() && fileCurrent_) return;
    values_.clear();
    Save();
}

void Preferences::Change(const std::string& key, Value value) {
    auto found = values_.find(key);
    // The comparison covers the type too, so the number 1 and the text "1" differ. Setting an
    // equal value is skipped only while the file is current; otherwise it serves as another
    // attempt to save.
    if (found != values_.end() && found->second == value && fileCurrent_) return;
    values_[key] = std::move(value);
    Save();
}

// Lets the session go on without writing anything: the backup is only read, and Save returns early
// while unreachable_ is set.
void Preferences::Unreached(const std::string& error) {
    unreachable_ = true;
    SaveStatus::Failed(SaveStatus::kUnreadable);
    std::optional<std::string> backup = files_.Exists(BackupPath()) ? files_.Read(BackupPath(), nullptr) : std::nullopt;
    std::map<std::string, Value> parsed;
    const bool restored = backup && ParseFile(*backup, parsed).usable;
    if (restored) values_ = std::move(parsed);
    // The baseline for Merged, which tells this session's changes from values that were merely
    // loaded. It must be taken before any setter runs.
    start_ = values_;
    Log::Warning("Preferences file " + path_ + " cannot be read (" + error + "); playing on from " +
                 (restored ? "its previous copy " + BackupPath() : std::string("the defaults")) +
                 "; it is not written until the game can read it, and then what it holds and this session's "
                 "changes are put together");
}

void Preferences::Retry() {
    if (!unreachable_) return;
    std::string error;
    std::optional<std::string> content;
    const bool there = files_.Exists(path_);
    if (there) {
        content = files_.Read(path_, &error);
        if (!content && SaveStatus::IsAccessError(error)) return;  // still refused: quietly
    }
    // Must be cleared before the Save at the end, which would otherwise return without writing.
    unreachable_ = false;
    ValueMap disk;
    ParseResult result;
    if (content) result = ParseFile(*content, disk);
    std::string outcome = "what it holds and this session's changes are put together";
    if (content && result.usable && result.damaged.empty()) {
        onDisk_ = *content;  // the file as it was becomes the previous copy
    } else if (there) {
        // Damaged after all: what it held is kept beside it, its good lines are merged.
        outcome = KeepCorruptFile(content.has_value(), content.value_or("")) + "; its readable lines and this "
                  "session's changes are put together";
    }
    // The file was never seen by CheckKeys while it was refused, so its unknown keys are dropped
    // here, before the merge.
    if (known_)
        for (auto it = disk.begin(); it != disk.end();) it = known_(it->first) ? std::next(it) : disk.erase(it);
    values_ = Merged(std::move(disk));
    Log::Info("Preferences file " + path_ + " can be read again: " + outcome + ", and saving resumes");
    // If Save returns early or fails, the flag stays false, and a later setter with an unchanged
    // value will still try to write.
    fileCurrent_ = false;
    Save();
}

// Combines three states: the baseline in start_, the session in values_ and the file in disk. With
// 3 at the start, an untouched key takes the file's 9, while one set to 7 this session stays 7.
// Keys found only in the file are kept.
std::map<std::string, Preferences::Value> Preferences::Merged(std::map<std::string, Value> disk) const {
    for (const auto& [key, value] : values_) {
        auto started = start_.find(key);
        const bool changed = started == start_.end() || started->second != value;
        auto onDisk = disk.find(key);
        const int* mine = std::get_if<int>(&value);
        const int* theirs = onDisk == disk.end() ? nullptr : std::get_if<int>(&onDisk->second);
        // For keys that higher_ selects, the larger number wins whether or not the session changed
        // it: 7 here and 9 in the file give 9. If either side is missing or is text, the ordinary
        // rule below applies.
        if (higher_ && higher_(key) && mine && theirs) onDisk->second = std::max(*mine, *theirs);
        else if (changed) disk[key] = value;
    }
    // Keys the session deleted stay deleted.
    for (const auto& [key, value] : start_)
        if (!values_.count(key)) disk.erase(key);
    return disk;
}

// Rewrites the whole file. The map is sorted, so equal settings give identical text, which is what
// makes comparing onDisk_ with content meaningful.
void Preferences::Save() {
    if (saveBlocked_ || unreachable_) return;
    std::string content(kHeaderLine);
    content += '\n';
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            content += "i " + Escape(key) + " " + std::to_string(*number) + "\n";
        } else {
            content += "s " + Escape(key) + " " + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    // The backup is written before the main file is replaced. A failure there only logs a warning,
    // and the settings themselves are still saved.
    std::string error;
    // The file being replaced read cleanly: it becomes the previous good copy.
    if (!onDisk_.empty() && onDisk_ != content && BackupMayGo() && !files_.WriteAtomic(BackupPath(), onDisk_, &error))
        Log::Warning("Could not keep the previous copy of " + path_ + ": " + error);
    // On failure onDisk_ keeps the earlier text, and the false flag makes the next setter or
    // deletion try again even if it changes nothing.
    fileCurrent_ = files_.WriteAtomic(path_, content, &error);
    if (fileCurrent_) onDisk_ = content;
    else Log::Error("Preferences not saved to " + path_ + ": " + error);
}

}  // namespace engine

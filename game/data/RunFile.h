#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/SaveRecords.h"

namespace engine {
class FileStore;
}

// What a run file says of its run: the figures it claims and where in its session the run
// lies (a run is played again from the session's start; see docs/replays.md).
struct RunClaim {
    int score = 0;
    int stage = 1;
    int knife = 0;
    std::string date;
    std::uint64_t firstTick = 1;  // the session tick the run began in
    std::uint64_t lastTick = 0;   // the session tick it ended in
};

// A run's replay as a file (".wwrun"): a recorded session in the session format, cut at the
// run's last tick, its header naming the run, packed with engine::Compression behind a
// small header of our own:
//   "WWRUN" '1', the text's size (4 bytes, little-endian), its FNV-1a hash (4 bytes), the
//   packed text.
// The ten best runs keep theirs in "<data>/records/", one file per run, named after its
// score and date; a file that is missing or damaged only costs its row the WATCH.
class RunFile {
public:
    static constexpr const char* kExtension = ".wwrun";
    // More than any real session (a day of play is a few MiB of text): a header that
    // claims more is damage, not a reason to allocate.
    static constexpr std::uint32_t kMaxTextBytes = 64u << 20;

    static std::string Folder(const std::string& dataFolder);
    // "whirlwood-run-120-20261224-093000.wwrun": the score and the date it ended.
    static std::string NameFor(int score, const std::string& date);
    static std::string PathFor(const std::string& dataFolder, const RunRecord& run);

    static std::string Pack(const std::string& text);
    static bool Unpack(std::string_view bytes, std::string& text, std::string& error);
    // The claim in an unpacked text's header and its last line.
    static bool ReadClaim(const std::string& text, RunClaim& claim, std::string& error);
    // Whether an unpacked text was made by this game version with the content whose digest
    // is `contentDigest` (a replay plays the same only then); false with the reason.
    static bool PlaysHere(const std::string& text, const std::string& contentDigest, std::string& why);
    // Reads, unpacks and reads the claim of the file at `path`; errors name the file.
    static bool Open(const engine::FileStore& files, const std::string& path, std::string& text, RunClaim& claim,
                     std::string& error);

    // Removes the run files in the data folder's records folder that belong to none of
    // `best` (a run that dropped out of the ten, a reset). Files of other kinds stay.
    static void KeepOnly(engine::FileStore& files, const std::string& dataFolder, const std::vector<RunRecord>& best);
};

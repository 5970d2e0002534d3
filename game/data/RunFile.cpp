/*
 * Packs the text of a recorded run into a checked file, reads it back, and deletes run files that
 * are not among the best. A packed file is a 14-byte header (mark, text size, text hash) followed
 * by the compressed text. Open chains the reading: bytes from the store, Unpack, then ReadClaim,
 * which takes the run's figures from the first and last lines. PlaysHere is asked separately, of
 * text already unpacked. File names come from score and date alone, so a record is enough to find
 * its file.
 */
#include "game/data/RunFile.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Compression.h"
#include "engine/FileStore.h"

namespace {

constexpr std::string_view kMagic = "WWRUN1";
// The mark's 6 bytes, then size and hash at offsets 6 and 10, where Unpack reads them.
constexpr std::size_t kHeaderBytes = 6 + 4 + 4;

// 32-bit FNV-1a. Each byte is widened as unsigned, so the hash does not depend on whether char is
// signed.
std::uint32_t Fnv1a(std::string_view data) {
    std::uint32_t h = 2166136261u;
    for (char c : data) {
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

// Low byte first whatever the machine's byte order: 0x01020304 is written as 04 03 02 01.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// Reads four bytes from `at` without a bounds check; Unpack tests the header length first.
std::uint32_t Get32(std::string_view in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(in[at + std::size_t(i)])) << (8 * i);
    return v;
}

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string RunFile::Folder(const std::string& dataFolder) { return dataFolder + "/records"; }

std::string RunFile::NameFor(int score, const std::string& date) {
    // "2026-12-24 09:30:00.123" -> "20261224-093000"; whatever else a date holds, only
    // its digits, so no name can leave the folder.
    std::string digits;
    for (char c : date)
        if (std::isdigit(static_cast<unsigned char>(c))) digits.push_back(c);
    // The example's 17 digits lose the last three, its milliseconds. A date with fewer than 14
    // digits is used as it stands.
    std::string stamp = digits.size() >= 14 ? digits.substr(0, 8) + "-" + digits.substr(8, 6) : digits;
    return "whirlwood-run-" + std::to_string(std::max(0, score)) + "-" + stamp + kExtension;
}

std::string RunFile::PathFor(const std::string& dataFolder, const RunRecord& run) {
    return Folder(dataFolder) + "/" + NameFor(run.score, run.date);
}

// Size and hash describe the text before compression, so Unpack can check the result and not just
// the stored bytes.
std::string RunFile::Pack(const std::string& text) {
    std::string out(kMagic);
    Put32(out, std::uint32_t(text.size()));
    Put32(out, Fnv1a(text));
    out += engine::Compression::Pack(text);
    return out;
}

bool RunFile::Unpack(std::string_view bytes, std::string& text, std::string& error) {
    if (bytes.size() < kHeaderBytes || bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a Whirlwood run file";
        return false;
    }
    const std::uint32_t size = Get32(bytes, 6), hash = Get32(bytes, 10);
    // Tested before unpacking, so a damaged size field cannot ask for more than the limit.
    if (size > kMaxTextBytes) {
        error = "damaged (it claims " + std::to_string(size) + " bytes)";
        return false;
    }
    std::string why;
    if (!engine::Compression::Unpack(bytes.substr(kHeaderBytes), size, text, why)) {
        error = "damaged (" + why + ")";
        return false;
    }
    if (Fnv1a(text) != hash) {
        text.clear();
        error = "damaged (its content does not match its checksum)";
        return false;
    }
    return true;
}

// On failure `claim` may be partly filled, since its fields are written as they are read.
bool RunFile::ReadClaim(const std::string& text, RunClaim& claim, std::string& error) {
    const std::size_t firstEnd = text.find('\n');
    // Starting at the last but one character skips a final newline: in "a\nb\n" the search starts
    // at 2, finds the newline at 1, and the last line begins at 2. A text of one line has to serve
    // as both header and end.
    std::size_t lastStart = text.size() > 1 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    lastStart = lastStart == std::string::npos ? 0 : lastStart + 1;
    try {
        const auto header = nlohmann::json::parse(text.substr(0, firstEnd));
        const auto& run = header.at("run");
        claim.score = run.at("score").get<int>();
        claim.stage = run.at("stage").get<int>();
        claim.knife = run.value("knife", 0);
        claim.date = run.at("date").get<std::string>();
        // NOTE: a JSON -1 would read as a huge unsigned tick: only whole numbers from 0 count.
        const auto from = run.at("from");
        const auto end = nlohmann::json::parse(text.substr(lastStart)).at("end");
        if (!from.is_number_unsigned() || !end.is_number_unsigned()) throw std::runtime_error("not a tick");
        claim.firstTick = from.get<std::uint64_t>();
        claim.lastTick = end.get<std::uint64_t>();
    } catch (const std::exception&) {
        error = "not a recorded run (its header or its end is missing)";
        return false;
    }
    // Tick 0 is refused as a start; a first tick equal to the last passes.
    if (claim.firstTick == 0 || claim.firstTick > claim.lastTick) {
        error = "not a recorded run (it ends before it begins)";
        return false;
    }
    return true;
}

bool RunFile::PlaysHere(const std::string& text, const std::string& contentDigest, std::string& why) {
    // Parses without exceptions: a line that is not JSON gives a discarded value, which the object
    // test below catches.
    const auto header = nlohmann::json::parse(text.substr(0, text.find('\n')), nullptr, false);
    if (!header.is_object()) {
        why = "its header does not read";
        return false;
    }
    const std::string game = header.value("game", "?");
    if (game != WHIRLWOOD_VERSION) {
        why = "it was recorded by Whirlwood " + game + "; this is " + WHIRLWOOD_VERSION;
        return false;
    }
    if (header.value("content", "") != contentDigest) {
        why = "it was recorded with other content than this game's";
        return false;
    }
    return true;
}

bool RunFile::Open(const engine::FileStore& files, const std::string& path, std::string& text, RunClaim& claim,
                   std::string& error) {
    std::string why;
    std::optional<std::string> bytes = files.Read(path, &why);
    if (!bytes) {
        error = why.empty() ? "cannot read " + path : why;
        return false;
    }
    if (!Unpack(*bytes, text, why) || !ReadClaim(text, claim, why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

// Names are rebuilt with NameFor, so after a change to its format the files named the old way
// match nothing and are deleted. An empty `best` deletes every run file in the folder.
void RunFile::KeepOnly(engine::FileStore& files, const std::string& dataFolder, const std::vector<RunRecord>& best) {
    std::vector<std::string> keep;
    for (const RunRecord& run : best) keep.push_back(NameFor(run.score, run.date));
    const std::string folder = Folder(dataFolder);
    for (const std::string& name : files.List(folder)) {
        // Files with another ending are left alone.
        if (!EndsWith(name, kExtension) || std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
        files.Delete(folder + "/" + name, nullptr);
    }
}

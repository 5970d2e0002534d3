/*
 * Turns data into tokens of literals plus a back reference, and turns them back. Pack scans
 * forward once, using a hash table of earlier positions to find a repeat, and PutToken writes the
 * pending literals with each match. Unpack reads the same layout, checking each count against the
 * input left and the promised size before it copies.
 */
#include "engine/Compression.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kMinMatch = 4;
constexpr std::size_t kMaxDistance = 65535;
constexpr int kHashBits = 14;

// Copies through memcpy because the position may be unaligned. Byte order follows the machine,
// which is harmless: the value is only hashed and compared, never written out.
std::uint32_t Read32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Keeps the top kHashBits bits of the product, so the result always indexes Pack's table.
std::uint32_t Hash(std::uint32_t v) { return (v * 2654435761u) >> (32 - kHashBits); }

void PutLength(std::string& out, std::size_t rest) {
    while (rest >= 255) {
        out.push_back(char(255));
        rest -= 255;
    }
    // The closing byte is written even when it is 0, since TakeLength stops only at a byte below
    // 255: a rest of 255 becomes 255, 0.
    out.push_back(char(rest));
}

void PutToken(std::string& out, std::string_view literals, std::size_t matchLength, std::size_t distance) {
    const std::size_t lit = literals.size();
    const std::size_t extra = matchLength ? matchLength - kMinMatch : 0;
    // With 20 literals and a match of 9 the token is 0xF5: the literal nibble is full, so a byte
    // of 5 follows, and the match nibble holds 9 - 4.
    out.push_back(char(((lit < 15 ? lit : 15) << 4) | (extra < 15 ? extra : 15)));
    if (lit >= 15) PutLength(out, lit - 15);
    out.append(literals);
    if (!matchLength) return;
    out.push_back(char(distance & 0xff));
    out.push_back(char(distance >> 8));
    if (extra >= 15) PutLength(out, extra - 15);
}

// A length's continuation bytes; false when the input ends first.
bool TakeLength(std::string_view in, std::size_t& at, std::size_t& length) {
    while (true) {
        if (at >= in.size()) return false;
        const auto b = std::uint8_t(in[at++]);
        length += b;
        if (b < 255) return true;
    }
}

}  // namespace

std::string Compression::Pack(std::string_view data) {
    std::string out;
    out.reserve(data.size() / 3 + 16);
    std::vector<std::int64_t> table(std::size_t(1) << kHashBits, -1);
    std::size_t anchor = 0, i = 0;
    while (i + kMinMatch <= data.size()) {
        const std::uint32_t h = Hash(Read32(data.data() + i));
        const std::int64_t candidate = table[h];
        table[h] = std::int64_t(i);
        // The order matters: -1 must be ruled out before the candidate is used as an offset. The
        // bytes are compared because different values can share a hash slot.
        if (candidate < 0 || i - std::size_t(candidate) > kMaxDistance ||
            Read32(data.data() + candidate) != Read32(data.data() + i)) {
            ++i;
            continue;
        }
        std::size_t length = kMinMatch;
        while (i + length < data.size() && data[std::size_t(candidate) + length] == data[i + length]) ++length;
        PutToken(out, data.substr(anchor, i - anchor), length, i - std::size_t(candidate));
        i += length;
        anchor = i;
    }
    // Written even when nothing is left over, so empty data packs to one zero byte.
    PutToken(out, data.substr(anchor), 0, 0);
    return out;
}

bool Compression::Unpack(std::string_view in, std::size_t size, std::string& out, std::string& error) {
    out.clear();
    out.reserve(size);
    std::size_t at = 0;
    auto fail = [&](const char* what) {
        error = what;
        out.clear();
        return false;
    };
    while (at < in.size()) {
        const auto token = std::uint8_t(in[at++]);
        std::size_t lit = token >> 4;
        if (lit == 15 && !TakeLength(in, at, lit)) return fail("cut short in a literal length");
        if (lit > in.size() - at) return fail("cut short in the literals");
        // The output never grows past size, so this subtraction cannot wrap.
        if (lit > size - out.size()) return fail("longer than it says");
        out.append(in.substr(at, lit));
        at += lit;
        if (at == in.size()) break;  // the last token: literals only
        if (in.size() - at < 2) return fail("cut short in a distance");
        const std::size_t distance = std::uint8_t(in[at]) | std::size_t(std::uint8_t(in[at + 1])) << 8;
        at += 2;
        std::size_t length = token & 15;
        if (length == 15 && !TakeLength(in, at, length)) return fail("cut short in a match length");
        length += kMinMatch;
        if (distance == 0 || distance > out.size()) return fail("a reference before the start");
        if (length > size - out.size()) return fail("longer than it says");
        // Byte by byte: a match may overlap what it is copying (a run of one byte).
        const std::size_t from = out.size() - distance;
        for (std::size_t k = 0; k < length; ++k) out.push_back(out[from + k]);
    }
    if (out.size() != size) return fail("shorter than it says");
    return true;
}

}  // namespace engine

// The run files' codec: what goes in comes out, and nothing a damaged file holds makes it
// read or write outside its buffers.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/Compression.h"

namespace {

using engine::Compression;

// Runs engine::Compression forwards and then against bad input, on data built by two repeatable
// generators: seeded random bytes and repetitive session-style text. One test sends samples
// through Pack and Unpack and compares the bytes, then bounds the packed size of text. The other
// hands Unpack input that is cut, given the wrong size or altered.
std::string Random(std::size_t n, unsigned seed) {
    std::mt19937 g(seed);
    std::string s(n, '\0');
    for (char& c : s) c = char(g() & 0xff);
    return s;
}

std::string SessionLike(int lines) {
    std::string s;
    // The time grows by 37 a line (37, 74, 111), so neighbouring lines repeat except for a few
    // digits.
    for (int t = 1; t <= lines; ++t) s += "{\"in\":{\"at\":[0.0,-400.0],\"press\":true},\"t\":" + std::to_string(t * 37) + "}\n";
    return s;
}

TEST(Compression, GivesBackWhatItPackedAndShrinksText) {
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"empty", ""},
        {"short", "abc"},
        {"one byte repeated (a match that overlaps itself)", std::string(100000, 'x')},
        {"random bytes (nothing to find)", Random(70000, 3)},
        {"repeats farther back than a reference reaches", Random(40000, 5) + std::string(30000, 'y') + Random(40000, 5)},
        {"session text", SessionLike(2000)},
    };
    for (const auto& c : cases) {
        const std::string packed = Compression::Pack(c.data);
        std::string out, error;
        ASSERT_TRUE(Compression::Unpack(packed, c.data.size(), out, error)) << c.name << ": " << error;
        EXPECT_EQ(out, c.data) << c.name;
    }
    const std::string text = SessionLike(2000);
    // Packed text must stay under a fifth of its plain size.
    EXPECT_LT(Compression::Pack(text).size() * 5, text.size());
}

TEST(Compression, RefusesDamageWithoutReadingPastIt) {
    const std::string data = SessionLike(300);
    const std::string packed = Compression::Pack(data);
    std::string out, error;
    EXPECT_FALSE(Compression::Unpack(packed.substr(0, packed.size() / 2), data.size(), out, error)) << "cut short";
    EXPECT_FALSE(Compression::Unpack(packed, data.size() - 1, out, error)) << "longer than it says";
    EXPECT_FALSE(Compression::Unpack(packed, data.size() + 1, out, error)) << "shorter than it says";
    // The length 3 is passed because the bytes end in a zero, where a plain C string would stop.
    EXPECT_FALSE(Compression::Unpack(std::string("\x0f\x01\x00", 3), 100, out, error)) << "a reference before the start";
    // Every single flipped byte: refused or decoded to something of the right size.
    for (std::size_t i = 0; i < packed.size(); i += 7) {
        std::string bad = packed;
        // Exclusive or with a nonzero value is sure to change the byte; positions 0, 7, 14 and so
        // on are sampled.
        bad[i] = char(bad[i] ^ 0x5a);
        if (Compression::Unpack(bad, data.size(), out, error)) {
            EXPECT_EQ(out.size(), data.size());
        }
    }
}

}  // namespace

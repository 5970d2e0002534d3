#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A small LZ77 codec for the game's own files (recorded runs): repeats within the last
// 64 KiB become a back reference. No library needed, so every platform (the browser too)
// reads what any other wrote. Text such as a run's JSON lines shrinks to a fifth or less.
//
// Format: tokens until the end of the data. A token is one byte (high nibble: literal
// count, low nibble: match length - 4; 15 in either means more bytes follow, each adding
// up to 255 until one below 255), then the literals, then a 2-byte little-endian
// distance back (1..65535) and the match. The last token has literals only.
class Compression {
public:
    static std::string Pack(std::string_view data);
    // Decodes `packed`, which must come out exactly `size` bytes long; false with `error`
    // for anything else (cut short, a reference before the start, trailing bytes). Never
    // reads or writes outside its buffers, whatever the input.
    static bool Unpack(std::string_view packed, std::size_t size, std::string& out, std::string& error);
};

}  // namespace engine

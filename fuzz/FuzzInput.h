#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

// A fuzz input whose first byte chooses which reader (table, file, record kind) gets the
// rest as its text; keeping one target per family lets the corpora share what they learn.
struct FuzzInput {
    std::size_t choice = 0;
    std::string_view text;

    static FuzzInput Split(const std::uint8_t* data, std::size_t size, std::size_t choices) {
        if (size == 0 || choices == 0) return {};
        return {data[0] % choices, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
    }
};

}  // namespace fuzzing

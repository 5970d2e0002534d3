/*
 * Hashes a folder's regular files into one 64-bit value, returned as hex. Of collects the paths,
 * sorts them, then feeds each name and its bytes through Mix into one running hash.
 */
#include "game/data/ContentDigest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// FNV-1a, 64 bits: not cryptographic, only a change detector.
void Mix(std::uint64_t& h, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
}

}  // namespace

std::string ContentDigest::Of(const std::string& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) return "";
    // Directory iteration order is unspecified; without the sort, equal folders could give
    // different digests.
    std::sort(files.begin(), files.end());
    std::uint64_t h = 14695981039346656037ull;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        // The + 1 hashes the name's closing NUL too, so file "a" holding "bc" differs from "ab"
        // holding "c".
        Mix(h, name.data(), name.size() + 1);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Mix(h, bytes.data(), bytes.size());
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

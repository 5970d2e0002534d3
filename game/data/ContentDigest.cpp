/*
 * Hashes the names and bytes of a folder's direct files into one 64-bit value and returns it as
 * hex; subfolders are skipped, so changes inside them go unnoticed.
 */
#include "game/data/ContentDigest.h"

#include <cstdint>
#include <cstdio>

#include "engine/FileStore.h"

namespace {

// FNV-1a, 64 bits: not cryptographic, only a change detector.
void Mix(std::uint64_t& h, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
}

}  // namespace

std::string ContentDigest::Of(const engine::FileStore& store, const std::string& dir) {
    using Entry = engine::FileStore::Entry;
    if (store.KindOf(dir) != Entry::Folder) return "";
    std::uint64_t h = 14695981039346656037ull;
    for (const std::string& name : store.List(dir)) {  // sorted by name
        const std::string path = dir + "/" + name;
        if (store.KindOf(path) != Entry::File) continue;
        // The extra byte is the name's terminating null, which keeps "ab" holding "c" distinct
        // from "a" holding "bc".
        Mix(h, name.data(), name.size() + 1);
        const std::string bytes = store.Read(path, nullptr).value_or("");
        Mix(h, bytes.data(), bytes.size());
    }
    // Sixteen digits plus the null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

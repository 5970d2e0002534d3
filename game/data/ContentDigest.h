#pragma once
#include <string>

namespace engine {
class FileStore;
}

// A short fingerprint of a content folder (every regular file's name and bytes, in name
// order), so that something made with one content can tell it is being used with another.
class ContentDigest {
public:
    // 16 hex digits; "" when the folder cannot be read.
    static std::string Of(const engine::FileStore& store, const std::string& dir);
};

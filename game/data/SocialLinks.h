#pragma once
#include <string>

namespace engine {
class FileStore;
}

// The web pages the settings popup sends the player to: the social group and fan page it
// opens itself, and the store's rating and more-games pages the advertising service opens.
// Content, not code, so a release can point them elsewhere without a rebuild.
struct SocialLinks {
    static constexpr const char* kFileName = "links.json";

    std::string groupUrl;
    std::string pageUrl;
    std::string rateUrl;
    std::string moreGamesUrl;

    // Reads `dir`/links.json through `store`. Every field must be an http:// or https:// address; false with
    // a message naming the file and the field when one is missing or is not such an address.
    static bool Load(const engine::FileStore& store, const std::string& dir, SocialLinks& out, std::string& error);
};

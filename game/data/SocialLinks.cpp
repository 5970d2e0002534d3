/*
 * Turns the links file into four checked web addresses, or into one message naming the path and
 * what was wrong with it. The checks go from coarse to fine (readable, a JSON object, then field
 * by field) and stop at the first failure.
 */
#include "game/data/SocialLinks.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/FileStore.h"
#include "engine/WebUrl.h"

bool SocialLinks::Load(const engine::FileStore& store, const std::string& dir, SocialLinks& out, std::string& error) {
    const std::string path = dir + "/" + kFileName;
    const std::optional<std::string> text = store.Read(path, nullptr);
    if (!text) {
        error = path + ": cannot read the file";
        return false;
    }
    // With exceptions off, text that is not JSON comes back as a discarded value, which the next
    // test catches.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    // Filled apart from `out`, so a failure at a later field leaves the caller's links untouched.
    SocialLinks links;
    struct Field {
        const char* key;
        std::string* value;
    };
    for (const Field& f : {Field{"groupUrl", &links.groupUrl}, Field{"pageUrl", &links.pageUrl},
                           Field{"rateUrl", &links.rateUrl}, Field{"moreGamesUrl", &links.moreGamesUrl}}) {
        auto it = json.find(f.key);
        if (it == json.end() || !it->is_string()) {
            error = path + ": field \"" + f.key + "\" is missing or not a string";
            return false;
        }
        *f.value = it->get<std::string>();
        if (!engine::WebUrl::IsWeb(*f.value)) {
            error = path + ": field \"" + f.key + "\" is not an http:// or https:// address: \"" + *f.value + "\"";
            return false;
        }
    }
    out = links;
    return true;
}

/*
 * Accepts only http and https addresses that have something after the scheme and no blanks or
 * control bytes.
 */
#include "engine/WebUrl.h"

#include <cctype>

namespace engine {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool WebUrl::IsWeb(const std::string& url) {
    std::string rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty()) return false;
    // Unsigned, so bytes from 0x80 up do not turn negative and get refused.
    for (unsigned char c : rest)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace engine

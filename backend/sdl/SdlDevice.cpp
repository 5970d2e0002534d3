#include "backend/sdl/SdlDevice.h"

#include <SDL.h>

#include <cctype>

#include "engine/Log.h"

namespace backend {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void SdlDevice::Vibrate() { engine::Log::Debug("vibrate: a desktop has no vibrator, nothing to do"); }

bool SdlDevice::IsWebUrl(const std::string& url) {
    std::string rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty()) return false;
    // Spaces and control characters never belong in an address; refusing them keeps a
    // line break from smuggling a second argument or header anywhere downstream.
    for (unsigned char c : rest)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void SdlDevice::OpenURL(const std::string& url) {
    if (!IsWebUrl(url)) {
        engine::Log::Warning("open URL refused (only http:// and https:// pages open): \"" + url + "\"");
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("cannot open " + url + ": " + SDL_GetError());
        return;
    }
    engine::Log::Info("opened " + url + " in the browser");
}

}  // namespace backend

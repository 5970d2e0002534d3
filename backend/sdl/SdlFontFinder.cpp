#include "backend/sdl/SdlFontFinder.h"

#if defined(_WIN32)
#include <SDL.h>

#include <cstdlib>
#elif !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <fstream>

namespace backend {
namespace {

constexpr const char* kBoldFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kRegularFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool Readable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
// Fontconfig's best match for `pattern`; empty when fontconfig has no answer.
// NOTE: a match always comes back while any font is installed, even if it is not the
// family asked for; that is what we want, a sans face of some kind beats no text.
std::string Match(FcConfig* config, const char* pattern) {
    std::string path;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return path;
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    // Only TrueType and OpenType files open in SDL_ttf; a bitmap match is no use.
    auto endsWith = [&](const char* ext) {
        std::string e(ext);
        return path.size() >= e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0;
    };
    if (!endsWith(".ttf") && !endsWith(".otf") && !endsWith(".TTF") && !endsWith(".OTF")) path.clear();
    return path;
}
#endif

SdlFontFinder::Result Search() {
    SdlFontFinder::Result r;
    std::vector<std::string> bold, regular;
#if defined(__EMSCRIPTEN__)
    // The browser build has no fontconfig; its page preloads the DejaVu files at their
    // usual paths, the fallbacks below.
    r.tried.push_back("the fonts preloaded with the page");
#elif defined(_WIN32)
    // Windows has no fontconfig: the DejaVu files shipped in fonts\ beside the game, then
    // the system's fonts folder (DejaVu if someone installed it, else Arial).
    std::vector<std::string> folders;
    if (char* base = SDL_GetBasePath()) {
        folders.push_back(std::string(base) + "fonts\\");
        SDL_free(base);
    }
    const char* windows = std::getenv("WINDIR");
    folders.push_back(std::string(windows && *windows ? windows : "C:\\Windows") + "\\Fonts\\");
    for (const std::string& folder : folders) {
        bold.push_back(folder + "DejaVuSans-Bold.ttf");
        regular.push_back(folder + "DejaVuSans.ttf");
    }
    bold.push_back(folders.back() + "arialbd.ttf");
    regular.push_back(folders.back() + "arial.ttf");
    r.tried.insert(r.tried.end(), bold.begin(), bold.end());
    r.tried.insert(r.tried.end(), regular.begin(), regular.end());
#else
    if (FcInit()) {
        FcConfig* config = FcConfigGetCurrent();
        for (const char* pattern : {"DejaVu Sans:bold", "sans-serif:bold"}) {
            r.tried.push_back(std::string("fontconfig \"") + pattern + "\"");
            if (std::string p = Match(config, pattern); !p.empty()) bold.push_back(p);
        }
        for (const char* pattern : {"DejaVu Sans", "sans-serif"}) {
            r.tried.push_back(std::string("fontconfig \"") + pattern + "\"");
            if (std::string p = Match(config, pattern); !p.empty()) regular.push_back(p);
        }
        // Only the paths are needed; releasing fontconfig's configuration now keeps it
        // from lingering (and from showing up as a leak) for the rest of the run.
        FcFini();
    } else {
        r.tried.push_back("fontconfig (failed to start)");
    }
#endif
    bold.push_back(kBoldFallback);
    regular.push_back(kRegularFallback);
    r.tried.push_back(kBoldFallback);
    r.tried.push_back(kRegularFallback);
    r.boldPath = SdlFontFinder::FirstReadable(bold);
    r.regularPath = SdlFontFinder::FirstReadable(regular);
    return r;
}

}  // namespace

const SdlFontFinder::Result& SdlFontFinder::Find() {
    static const Result result = Search();
    return result;
}

std::string SdlFontFinder::FirstReadable(const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates)
        if (!c.empty() && Readable(c)) return c;
    return {};
}

}  // namespace backend

#pragma once
#include <string>

namespace engine {

// Which addresses the game agrees to hand to a browser.
class WebUrl {
public:
    // True for "http://" or "https://" (any case) followed by at least one character and
    // no spaces or control characters. Everything else ("file:", "javascript:", custom
    // schemes that start programs, a line break smuggling a second argument) is refused.
    static bool IsWeb(const std::string& url);
};

}  // namespace engine

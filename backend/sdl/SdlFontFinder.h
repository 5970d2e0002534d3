#pragma once
#include <string>
#include <vector>

namespace backend {

// Finds the TrueType files for the game's text: fontconfig's best match for a bold and
// a regular sans face (on Windows: fonts\ beside the game, then the system's fonts
// folder), then the usual DejaVu paths. The answer is kept for the process,
// as fontconfig's first look-up can take a while.
class SdlFontFinder {
public:
    struct Result {
        std::string boldPath;     // empty when nothing was found
        std::string regularPath;  // empty when nothing was found
        std::vector<std::string> tried;  // every pattern and path asked, for the error line
    };

    static const Result& Find();

    // The first of `candidates` that is a readable file, or empty.
    static std::string FirstReadable(const std::vector<std::string>& candidates);
};

}  // namespace backend

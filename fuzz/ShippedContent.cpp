/*
 * Finds the content folder and reads each file the loader names into one map that lives for the
 * whole process.
 */
#include "fuzz/ShippedContent.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/data/ContentLoader.h"

namespace fuzzing {

std::string ShippedContentDir() {
    const char* dir = std::getenv("WHIRLWOOD_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    return dir && *dir ? dir : WHIRLWOOD_SOURCE_CONTENT_DIR;
}

const std::map<std::string, std::string>& ShippedContentTexts() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> out;
        for (const std::string& name : ContentLoader::FileNames()) {
            // Binary mode keeps the bytes, line endings included, as they are on disk.
            std::ifstream file(ShippedContentDir() + "/" + name, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            out[name] = text.str();
        }
        return out;
    }();
    return texts;
}

}  // namespace fuzzing

#pragma once
#include <map>
#include <string>

namespace fuzzing {

// The shipped content files' texts by file name, read once: a fuzz input replaces one of
// them, so every other file stays valid and the checks past the damaged file still run.
// The folder is $WHIRLWOOD_CONTENT_DIR, else the source tree's content/.
const std::map<std::string, std::string>& ShippedContentTexts();
std::string ShippedContentDir();

}  // namespace fuzzing

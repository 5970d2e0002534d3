#pragma once
#include <string>

#include "game/data/RunFile.h"

// EXPORT on the desktop: a copy of a run's file in the player's downloads folder
// ("~/Downloads", else the home folder), named "whirlwood-run-SCORE-DATE.wwrun"; a file of
// that name with other content is never replaced (the copy gets "-2", "-3", ...).
class RunExport {
public:
    // The line to show the player: where it went, or why it did not.
    static std::string ToUserFolder(const std::string& file, const RunClaim& claim);
    // Where exports go; "" when there is no home folder.
    static std::string Folder();
    // Writes `bytes` into `folder` under `name` (or the first free "-N" name); the path
    // written, or "" with `error`.
    static std::string WriteInto(const std::string& folder, const std::string& name, const std::string& bytes,
                                 std::string& error);
};

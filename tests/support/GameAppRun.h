#pragma once
#include <string>
#include <vector>

namespace testsupport {

// The game executable run in-process with `args` (argv[0] excluded), its output captured.
struct GameAppRun {
    int code = 0;
    std::string out, err;

    static GameAppRun With(std::vector<std::string> args);
    // The trace file's lines, one JSON text per tick.
    static std::vector<std::string> Lines(const std::string& file);
};

}  // namespace testsupport

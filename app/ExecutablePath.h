#pragma once
#include <string>

// Where the running executable is, so that content/ and the fonts beside it are found
// wherever the game was unpacked or installed.
class ExecutablePath {
public:
    // The executable's own full path from the system (/proc/self/exe, GetModuleFileNameW);
    // `argv0` when the system cannot say.
    static std::string Of(const char* argv0);
};

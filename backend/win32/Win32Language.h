#pragma once
#include <string>

namespace backend {

// The languages the Windows user asked for in the system's settings, most wanted first, as
// tags separated by commas ("de-DE,en-US"); empty elsewhere or when Windows says nothing.
class Win32Language {
public:
    static std::string UserLanguages();
};

}  // namespace backend

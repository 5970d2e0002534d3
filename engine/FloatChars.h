#pragma once
#include <string>
#include <string_view>

namespace engine {

// Locale-free float text, exact both ways: the shortest text that reads back as the same
// float, and parsing that rounds correctly. The standard <charconv> forms where the C++
// library has them; the browser build's library (libc++ 13) has them for integers only
// and uses the C library's forms instead.
class FloatChars {
public:
    // Parses the whole of `text` as a decimal number (no leading '+', spaces, hex, inf or
    // nan); false when any of it is not part of one.
    static bool Parse(std::string_view text, float& value);
    static bool Parse(std::string_view text, double& value);
    // The shortest decimal text that reads back as `value`.
    static std::string Shortest(float value);

    // The C library forms, built everywhere so that tests hold them to the standard ones.
    static bool ParseByCLibrary(std::string_view text, float& value);
    static bool ParseByCLibrary(std::string_view text, double& value);
    static std::string ShortestByCLibrary(float value);
};

}  // namespace engine

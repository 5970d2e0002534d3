#include "engine/FloatChars.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

#if defined(_LIBCPP_VERSION)
// The subset std::from_chars accepts in its general format: digits with at most one
// point, then an optional exponent. strtod reads more (hex, inf, spaces) and honours the
// locale, so the text is checked first and then read in the "C" form it already is.
bool PlainDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == text.size();
}
#endif

template <typename T>
bool ParseAny(std::string_view text, T& value) {
#if defined(_LIBCPP_VERSION)
    if (!PlainDecimal(text)) return false;
    std::string copy(text);
    char* end = nullptr;
    T parsed;
    if constexpr (sizeof(T) == sizeof(float)) parsed = std::strtof(copy.c_str(), &end);
    else parsed = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    value = parsed;
    return true;
#else
    T parsed{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
#endif
}

}  // namespace

bool FloatChars::Parse(std::string_view text, float& value) { return ParseAny(text, value); }
bool FloatChars::Parse(std::string_view text, double& value) { return ParseAny(text, value); }

std::string FloatChars::Shortest(float value) {
    char buffer[48];
#if defined(_LIBCPP_VERSION)
    // Nine significant digits always read back; the first shorter one that does wins.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
#else
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
#endif
}

}  // namespace engine

#include "engine/FloatChars.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// libc++ (the browser build's library) lacks the floating-point <charconv> overloads.
#if defined(_LIBCPP_VERSION)
constexpr bool kStandardFloatChars = false;
#else
constexpr bool kStandardFloatChars = true;
#endif

// The subset std::from_chars accepts in its general format: digits with at most one
// point, then an optional exponent; or inf, infinity, nan. strtod reads more (hex, inf, spaces), so the text is
// checked first.
bool NoCaseEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

bool PlainDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    // from_chars also reads the special values; callers that want finite numbers check.
    std::string_view rest = text.substr(i);
    if (NoCaseEquals(rest, "inf") || NoCaseEquals(rest, "infinity") || NoCaseEquals(rest, "nan")) return true;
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
        size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++expDigits;
        // from_chars stops before an exponent without digits; the rest is then left over.
        if (expDigits == 0) i = mark;
    }
    return i == text.size();
}

template <typename T>
bool ParseC(std::string_view text, T& value) {
    if (!PlainDecimal(text)) return false;
    // NOTE: strtod follows the C locale; the game never changes it from "C".
    std::string copy(text);
    char* end = nullptr;
    T parsed;
    if constexpr (sizeof(T) == sizeof(float)) parsed = std::strtof(copy.c_str(), &end);
    else parsed = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    value = parsed;
    return true;
}

template <typename T>
bool ParseStandard(std::string_view text, T& value) {
    if constexpr (kStandardFloatChars) {
        T parsed{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        value = parsed;
        return true;
    } else {
        return ParseC(text, value);
    }
}

}  // namespace

bool FloatChars::Parse(std::string_view text, float& value) { return ParseStandard(text, value); }
bool FloatChars::Parse(std::string_view text, double& value) { return ParseStandard(text, value); }
bool FloatChars::ParseByCLibrary(std::string_view text, float& value) { return ParseC(text, value); }
bool FloatChars::ParseByCLibrary(std::string_view text, double& value) { return ParseC(text, value); }

std::string FloatChars::Shortest(float value) {
#if !defined(_LIBCPP_VERSION)
    char buffer[48];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
#else
    return ShortestByCLibrary(value);
#endif
}

std::string FloatChars::ShortestByCLibrary(float value) {
    char buffer[48];
    // Nine significant digits always read back; the first shorter form that does wins.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace engine

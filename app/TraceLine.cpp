#include "app/TraceLine.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// The bytes dump() writes as they are: printable ASCII but for the quote and the
// backslash. Anything else (escapes, UTF-8) goes through nlohmann itself.
bool Plain(std::string_view s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

void TraceLine::Open(char bracket) {
    Separate();
    text_ += bracket;
}

void TraceLine::Separate() {
    if (text_.empty()) return;
    const char last = text_.back();
    if (last != '{' && last != '[' && last != ':') text_ += ',';
}

void TraceLine::Key(std::string_view key) {
    Separate();
    // Keys are the writer's own names, plain ASCII.
    text_ += '"';
    text_ += key;
    text_ += "\":";
}

void TraceLine::Null() {
    Separate();
    text_ += "null";
}

void TraceLine::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
}

void TraceLine::Int(std::int64_t value) {
    Separate();
    std::array<char, 24> buffer;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    text_.append(buffer.data(), end);
}

void TraceLine::Unsigned(std::uint64_t value) {
    Separate();
    std::array<char, 24> buffer;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    text_.append(buffer.data(), end);
}

void TraceLine::Float(double value) {
    Separate();
    if (!std::isfinite(value)) {
        text_ += "null";
        return;
    }
    // NOTE: nlohmann's serializer calls this very function for every double it dumps; it
    // lives in its detail namespace, so a newer nlohmann could move it (TraceLineTest
    // holds the two to the same text).
    std::array<char, 64> buffer;
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text_.append(buffer.data(), end);
}

void TraceLine::String(std::string_view value) {
    Separate();
    if (Plain(value)) {
        text_ += '"';
        text_ += value;
        text_ += '"';
        return;
    }
    if (value != escapedFrom_) {
        escaped_ = nlohmann::json(std::string(value)).dump();
        escapedFrom_ = value;
    }
    text_ += escaped_;
}

void TraceLine::Raw(std::string_view json) {
    Separate();
    text_ += json;
}

void TraceLine::Strings(const std::vector<std::string>& values) {
    BeginArray();
    for (const std::string& v : values) String(v);
    EndArray();
}

#include "app/TraceLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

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
    Append(&bracket, 1);
    comma_ = false;
}

void TraceLine::Grow(std::size_t needed) {
    std::size_t capacity = std::max<std::size_t>(capacity_ * 2, 4096);
    while (capacity < needed) capacity *= 2;
    auto data = std::make_unique<char[]>(capacity);
    if (size_) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void TraceLine::Null() {
    Separate();
    Append("null", 4);
}

void TraceLine::Bool(bool value) {
    Separate();
    if (value) Append("true", 4);
    else Append("false", 5);
}

void TraceLine::Int(std::int64_t value) {
    Separate();
    std::array<char, 24> buffer;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    Append(buffer.data(), std::size_t(end - buffer.data()));
}

void TraceLine::Unsigned(std::uint64_t value) {
    Separate();
    std::array<char, 24> buffer;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    Append(buffer.data(), std::size_t(end - buffer.data()));
}

void TraceLine::Float(double value) {
    Separate();
    if (!std::isfinite(value)) {
        Append("null", 4);
        return;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    static_assert(kFloatTexts == 16, "the slot is the top four bits of the hash");
    FloatText& kept = floatTexts_[(bits * 0x9E3779B97F4A7C15ull) >> 60];
    if (kept.length == 0 || kept.bits != bits) {
        // NOTE: nlohmann's serializer calls this very function for every double it dumps;
        // it lives in its detail namespace, so a newer nlohmann could move it (TraceLineTest
        // holds the two to the same text). At most 24 characters ("-2.2250738585072014e-308").
        std::array<char, 64> buffer;
        char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        kept.bits = bits;
        kept.length = std::uint8_t(end - buffer.data());
        std::memcpy(kept.text, buffer.data(), kept.length);
    }
    Append(kept.text, kept.length);
}

void TraceLine::String(std::string_view value) {
    Separate();
    if (Plain(value)) {
        Append("\"", 1);
        Append(value);
        Append("\"", 1);
        return;
    }
    if (value != escapedFrom_) {
        escaped_ = nlohmann::json(std::string(value)).dump();
        escapedFrom_ = value;
    }
    Append(escaped_);
}

void TraceLine::Raw(std::string_view json) {
    Separate();
    Append(json);
}

void TraceLine::Strings(const std::vector<std::string>& values) {
    BeginArray();
    for (const std::string& v : values) String(v);
    EndArray();
}

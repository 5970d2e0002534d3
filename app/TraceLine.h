#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One line of JSON text written straight into a buffer, byte for byte as nlohmann's dump()
// (no spaces, UTF-8 left as it is) would write the same values: the trace writes tens of
// thousands of lines a second, and a tree of maps per line cost more than the tick.
//
// NOTE: the writer does not sort. Keys must come in the order nlohmann keeps them (plain
// byte order: "apples" before "applesOnTarget", "countKnifeNextStage" before "countStage"),
// or the text differs from the dump of the same object.
class TraceLine {
public:
    void Clear() {
        size_ = 0;
        comma_ = false;
    }
    std::string_view text() const { return {data_.get(), size_}; }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // Ends the line (the trace file's objects are one a line).
    void EndLine() {
        Append("\n", 1);
        comma_ = false;
    }
    // Writes "key": (after a comma where one is due); a value must follow. Keys are the
    // writer's own names, plain ASCII, given as literals (their length known here).
    template <std::size_t N>
    void Key(const char (&key)[N]) {
        Separate();
        if (size_ + N + 2 > capacity_) Grow(size_ + N + 2);
        char* at = data_.get() + size_;
        at[0] = '"';
        std::memcpy(at + 1, key, N - 1);
        at[N] = '"';
        at[N + 1] = ':';
        size_ += N + 2;
        comma_ = false;
    }

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Grisu2's shortest text that reads back as the same double (nlohmann's own), "null"
    // for NaN and infinities, as dump() writes them.
    void Float(double value);
    // NOTE: a string that is not valid UTF-8 throws nlohmann's type_error, as dump() does.
    void String(std::string_view value);
    // Text that is already JSON (a part kept from an earlier line).
    void Raw(std::string_view json);

    // A number as nlohmann stores the C++ type: floats widened to double, signed and
    // unsigned integers each as their own kind.
    template <class T>
    void Number(T value) {
        if constexpr (std::is_same_v<T, bool>) Bool(value);
        else if constexpr (std::is_floating_point_v<T>) Float(double(value));
        else if constexpr (std::is_signed_v<T>) Int(std::int64_t(value));
        else Unsigned(std::uint64_t(value));
    }
    template <class T>
    void Numbers(const std::vector<T>& values) {
        BeginArray();
        for (const T& v : values) Number(v);
        EndArray();
    }
    void Strings(const std::vector<std::string>& values);

private:
    void Open(char bracket);
    void Close(char bracket) {
        Append(&bracket, 1);
        comma_ = true;
    }
    // The comma due before a key or a value: after a value, not after an opening bracket
    // or a key.
    void Separate() {
        if (comma_) Append(",", 1);
        comma_ = true;
    }
    void Append(const char* bytes, std::size_t count) {
        if (size_ + count > capacity_) Grow(size_ + count);
        std::memcpy(data_.get() + size_, bytes, count);
        size_ += count;
    }
    void Append(std::string_view s) { Append(s.data(), s.size()); }
    void Grow(std::size_t needed);

    // NOTE: a plain buffer rather than a std::string: a line is some sixty small pieces,
    // and the string's checks on each cost more than the copying.
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool comma_ = false;
    // Texts of doubles written lately, by their bits: most of a line's numbers are those
    // of the line before, and the shortest-text search is the dearest part of a number.
    struct FloatText {
        std::uint64_t bits = 0;
        std::uint8_t length = 0;  // 0: nothing kept here yet
        char text[31];
    };
    static constexpr std::size_t kFloatTexts = 16;
    FloatText floatTexts_[kFloatTexts];
    // The last string that needed escaping or held non-ASCII bytes, and its JSON text: a
    // caption in another language is the same from tick to tick.
    std::string escapedFrom_;
    std::string escaped_;
};

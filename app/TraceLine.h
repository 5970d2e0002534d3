#pragma once
#include <cstdint>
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
    void Clear() { text_.clear(); }
    const std::string& text() const { return text_; }

    void BeginObject() { Open('{'); }
    void EndObject() { text_ += '}'; }
    void BeginArray() { Open('['); }
    void EndArray() { text_ += ']'; }
    // Ends the line (the trace file's objects are one a line).
    void EndLine() { text_ += '\n'; }
    // Writes "key": (after a comma where one is due); a value must follow.
    void Key(std::string_view key);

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
    // A comma unless the last thing written opened an object or array or was a key.
    void Separate();

    std::string text_;
    // The last string that needed escaping or held non-ASCII bytes, and its JSON text: a
    // caption in another language is the same from tick to tick.
    std::string escapedFrom_;
    std::string escaped_;
};

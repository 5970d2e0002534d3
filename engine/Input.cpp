/*
 * Translates keys to names and back through one table, and tells whether a key is among the
 * current frame's presses. Reading a name ignores case, while writing one uses the table's
 * spelling, so a name written by KeyName reads back as the same key.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

struct KeyEntry {
    Key key;
    const char* name;
};

// Both lookups take the first matching row, so keys and names must stay unique, names even when
// case is ignored.
constexpr KeyEntry kKeys[] = {
    {Key::A, "A"}, {Key::S, "S"}, {Key::H, "H"}, {Key::K, "K"}, {Key::J, "J"}, {Key::E, "E"},
    {Key::M, "M"}, {Key::Space, "Space"}, {Key::Enter, "Enter"}, {Key::Escape, "Escape"},
    {Key::F11, "F11"}, {Key::F12, "F12"}, {Key::Left, "Left"}, {Key::Right, "Right"},
    {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Tab, "Tab"}, {Key::BackTab, "Shift+Tab"},
    {Key::PadA, "PadA"}, {Key::PadB, "PadB"}, {Key::PadStart, "PadStart"},
    {Key::PageUp, "PageUp"}, {Key::PageDown, "PageDown"}, {Key::PadL, "PadL"}, {Key::PadR, "PadR"},
    {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::F, "F"}, {Key::G, "G"}, {Key::I, "I"}, {Key::L, "L"},
    {Key::N, "N"}, {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"}, {Key::T, "T"}, {Key::U, "U"},
    {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"}, {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::Num0, "0"}, {Key::Num1, "1"}, {Key::Num2, "2"}, {Key::Num3, "3"}, {Key::Num4, "4"},
    {Key::Num5, "5"}, {Key::Num6, "6"}, {Key::Num7, "7"}, {Key::Num8, "8"}, {Key::Num9, "9"},
    {Key::PadX, "PadX"}, {Key::PadY, "PadY"}, {Key::PadBack, "PadBack"},
};

std::string Lower(std::string s) {
    // The cast matters because std::tolower is undefined for negative char values other than EOF.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

Key KeyFromName(const std::string& name) {
    std::string wanted = Lower(name);
    for (const auto& k : kKeys)
        if (Lower(k.name) == wanted) return k.key;
    // Extra spellings are accepted on reading only: "ESC" gives Key::Escape, which KeyName writes
    // as "Escape".
    if (wanted == "return") return Key::Enter;
    if (wanted == "esc") return Key::Escape;
    if (wanted == "backtab" || wanted == "shifttab") return Key::BackTab;
    return Key::Unknown;
}

const char* KeyName(Key key) {
    for (const auto& k : kKeys)
        if (k.key == key) return k.name;
    // A key without a row gets this text, which KeyFromName reads back as Key::Unknown.
    return "Unknown";
}

bool Input::KeyPressed(Key key) const {
    return std::find(frame_.keysPressed.begin(), frame_.keysPressed.end(), key) != frame_.keysPressed.end();
}

}  // namespace engine

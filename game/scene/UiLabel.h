#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextTable.h"

// A text a layout puts on screen: either a key of the text table (made with L(), shown in the
// language in use and shown again in a new one when the player switches), or a literal that
// never changes with the language (a number, a placeholder the screen fills in later).
struct UiLabel {
    UiLabel() = default;
    UiLabel(const char* literal) : text(literal) {}
    UiLabel(std::string literal) : text(std::move(literal)) {}

    bool empty() const { return text.empty(); }
    // Characters, not bytes: a Cyrillic letter is two bytes of UTF-8 and one letter wide.
    size_t size() const {
        size_t n = 0;
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n;
    }

    std::string text;  // what shows now
    std::string key;   // the table key, or empty for a literal
    std::vector<std::pair<std::string, std::string>> args;  // its placeholders' values
};

// The text table's entry `key` as a label.
inline UiLabel L(const std::string& key, std::vector<std::pair<std::string, std::string>> args = {}) {
    UiLabel label(Tr(key, args));
    label.key = key;
    label.args = std::move(args);
    return label;
}

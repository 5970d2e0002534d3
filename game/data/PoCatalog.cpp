/*
 * Reads a catalogue in one pass over its lines, gathering keyword lines into one pending entry.
 * That entry is stored when a keyword belonging to the next one arrives, or at the end of the
 * text. Malformed lines go into the error list with their number and reading goes on, so one of
 * them does not cost the rest of the catalogue.
 */
#include "game/data/PoCatalog.h"

#include <optional>
#include <sstream>

namespace {

// A quoted string with its escapes resolved, or nothing when `s` is not one.
std::optional<std::string> Unquote(const std::string& s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return std::nullopt;  // an unescaped quote inside
        if (c != '\\') {
            out += c;
            continue;
        }
        // The escaped character must come before the closing quote: in the four characters "a\"
        // the backslash is at 2, and 3 + 1 > 3 refuses the string.
        if (++i + 1 > s.size() - 1) return std::nullopt;
        switch (s[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

struct Pending {
    std::string context, id, str;
    bool hasContext = false, hasId = false, hasStr = false;
    int line = 0;
    std::string* last = nullptr;  // the field a continuation line extends
};

}  // namespace

PoCatalog PoCatalog::Parse(const std::string& text, std::vector<std::string>& errors) {
    PoCatalog catalog;
    Pending p;
    auto flush = [&] {
        if (p.hasId && !p.hasStr) errors.push_back("line " + std::to_string(p.line) + ": msgid without msgstr");
        // An entry with an empty msgid, the catalogue's header, is dropped without an error. For a
        // repeated key emplace keeps the first entry.
        if (p.hasId && p.hasStr && !p.id.empty()) {
            if (!p.hasContext) {
                errors.push_back("line " + std::to_string(p.line) + ": entry without a key (msgctxt)");
            } else if (!catalog.entries_.emplace(p.context, Entry{p.id, p.str, p.line}).second) {
                errors.push_back("line " + std::to_string(p.line) + ": key \"" + p.context + "\" appears twice");
            }
        }
        p = Pending{};
    };
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto bad = [&](const std::string& what) { errors.push_back("line " + std::to_string(number) + ": " + what); };
        if (line[0] == '"') {
            auto part = Unquote(line);
            if (!p.last || !part) {
                bad("a string continues nothing or is not quoted properly");
                continue;
            }
            *p.last += *part;
            continue;
        }
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        auto value = space == std::string::npos ? std::nullopt : Unquote(Trim(line.substr(space + 1)));
        if (!value) {
            bad("expected " + word + " followed by a quoted string");
            // Otherwise the strings that continue a refused line would be added to the field
            // before it.
            p.last = nullptr;
            continue;
        }
        if (word == "msgctxt") {
            // A msgctxt opens a new entry, so whatever is pending must be stored before its fields
            // are overwritten.
            if (p.hasId || p.hasContext) flush();
            p.context = *value, p.hasContext = true, p.line = number, p.last = &p.context;
        } else if (word == "msgid") {
            if (p.hasId) flush();
            // With a msgctxt the entry already starts at that earlier line.
            if (!p.hasContext) p.line = number;
            p.id = *value, p.hasId = true, p.last = &p.id;
        } else if (word == "msgstr" && p.hasId && !p.hasStr) {
            p.str = *value, p.hasStr = true, p.last = &p.str;
        } else {
            bad("unexpected \"" + word + "\"");
            p.last = nullptr;
        }
    }
    // No later keyword comes to push out the last entry.
    flush();
    return catalog;
}

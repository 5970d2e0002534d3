#pragma once
#include <map>
#include <string>
#include <vector>

// One language's texts read from a gettext catalogue (.po), the format translators' tools
// open. Each entry names its key in `msgctxt`, the English source in `msgid` and the
// translation in `msgstr`:
//
//     msgctxt "home.play"
//     msgid "PLAY"
//     msgstr "SPIELEN"
//
// Only what the game needs is read: comments, the header entry (empty msgid), quoted strings
// continued on following lines and the escapes \n \t \" \\. Plural forms are not used.
class PoCatalog {
public:
    struct Entry {
        std::string source;  // msgid: the English text it translates
        std::string text;    // msgstr: what the game shows; empty means untranslated
        int line = 0;        // where the entry starts, for messages
    };

    // Parses `text`; every malformed line or repeated key is reported in `errors` as
    // "line N: what is wrong" and skipped, the rest is kept.
    static PoCatalog Parse(const std::string& text, std::vector<std::string>& errors);

    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

/*
 * Loads the game's texts from one .po file per language and serves them by key, with a fallback to
 * English. Load or LoadFor fills texts_ through ReadLanguage, Use or Choose sets language_, and
 * Get looks a key up in that language, then in English, then among a few built-in formats. Format,
 * Number and Date build on Get, and the free functions at the end put the results into UIText
 * objects and redo them after a switch. Loading comes first: it sets the folder that Choose reads
 * from later.
 */
#include "game/data/TextTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>

#include "engine/FileStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UIText.h"
#include "game/data/PoCatalog.h"

namespace {

constexpr const char* kNameKey = "language.name";

std::string PathOf(const std::string& dir, const std::string& code) {
    return dir + "/lang/" + code + ".po";
}

// `out` is written only on success; on failure `error` holds one message that starts with the
// path.
bool ReadFile(const engine::FileStore& files, const std::string& path, std::string& out, std::string& error) {
    // NOTE: only a plain file is opened: a FIFO would block the read for ever.
    if (files.KindOf(path) != engine::FileStore::Entry::File) {
        error = path + ": not found or not a regular file";
        return false;
    }
    std::string why;
    std::optional<std::string> text = files.Read(path, &why);
    if (!text) {
        error = path + ": cannot be read (" + why + ")";
        return false;
    }
    out = std::move(*text);
    return true;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, and a char above 127 can be negative, hence the
    // cast.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const std::vector<std::string>& TextTable::Codes() {
    static const std::vector<std::string> codes{"en", "de", "fr", "es", "it", "pt_BR", "pl", "tr", "ru", "uk"};
    return codes;
}

std::string TextTable::Match(const std::string& locale) {
    // "de_DE.UTF-8@euro" -> "de_de"; a browser's "pt-BR" reads the same as "pt_BR".
    std::string tag = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(tag.begin(), tag.end(), '-', '_');
    // The part before the first underscore: "de_de" gives "de", and a tag without one is its own
    // base.
    const std::string base = tag.substr(0, tag.find('_'));
    // Exact tags go first, so a shipped region is not passed over for another code with the same
    // base.
    for (const std::string& code : Codes())
        if (Lower(code) == tag) return code;
    // Then the language alone decides: "pt" and "pt_PT" both end at "pt_BR".
    for (const std::string& code : Codes())
        if (Lower(code).substr(0, Lower(code).find('_')) == base) return code;
    return "";
}

std::string TextTable::MatchFirst(const std::string& tags) {
    for (size_t start = 0; start <= tags.size();) {
        // Without a further comma the tag runs to the end, and start then becomes size + 1, which
        // ends the loop. In "ja,de-DE,en" the first comma is at 2 and "ja" matches nothing; start
        // moves to 3, and "de-DE" returns "de".
        const size_t comma = std::min(tags.find(',', start), tags.size());
        if (std::string code = Match(tags.substr(start, comma - start)); !code.empty()) return code;
        start = comma + 1;
    }
    return "";
}

std::string TextTable::FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // Returns even when Match finds nothing: LC_ALL=C with LANG=de_DE gives "", because the
        // later variable is not consulted.
        if (value && *value) return Match(value);
    }
    return "";
}

TextTable& TextTable::Current() {
    static TextTable table;
    return table;
}

bool TextTable::ReadLanguage(const engine::FileStore& files, const std::string& code,
                             std::vector<std::string>& errors) {
    // The path depends on contentDir_, so a caller has to set that first.
    const std::string path = PathOf(contentDir_, code);
    std::string text, error;
    if (!ReadFile(files, path, text, error)) {
        errors.push_back(error);
        return false;
    }
    std::vector<std::string> problems;
    const PoCatalog catalog = PoCatalog::Parse(text, problems);
    // Parse problems are reported but do not fail the read; the entries that were parsed are still
    // taken.
    for (const std::string& p : problems) errors.push_back(path + ": " + p);
    // The map entry is created only after the file was read, so texts_.count(code) tells a held
    // language from one that failed.
    Language& language = texts_[code];
    const bool source = code == kSource;
    for (const auto& [key, entry] : catalog.entries()) {
        // The source may leave msgstr empty: its msgid is the text.
        language[key] = Text{entry.source, source && entry.text.empty() ? entry.source : entry.text};
    }
    return true;
}

bool TextTable::Load(const engine::FileStore& files, const std::string& contentDir,
                     std::vector<std::string>& errors) {
    contentDir_ = contentDir;
    // This drops the texts from AddSource too, so they have to be added again after each load.
    texts_.clear();
    for (const std::string& code : Codes()) ReadLanguage(files, code, errors);
    return texts_.count(kSource) != 0;
}

bool TextTable::LoadFor(const engine::FileStore& files, const std::string& contentDir, const std::string& code,
                        std::vector<std::string>& errors) {
    contentDir_ = contentDir;
    texts_.clear();
    ReadLanguage(files, kSource, errors);
    // Neither load touches language_, so Use or Choose still has to follow to switch to the
    // language read here.
    if (IsShipped(code) && code != kSource) ReadLanguage(files, code, errors);
    return texts_.count(kSource) != 0;
}

std::string TextTable::Choose(const engine::FileStore& files, const std::string& code,
                              std::vector<std::string>& errors) {
    // A held language or an unknown code goes straight to Use. An empty contentDir_ means that no
    // load has named a folder yet.
    if (!texts_.count(code) && IsShipped(code) && !contentDir_.empty()) {
        // NOTE: only English and the language in use are held; the one left goes, so a
        // player cycling through the languages never holds them all.
        for (auto it = texts_.begin(); it != texts_.end();)
            it = it->first == kSource ? std::next(it) : texts_.erase(it);
        // The former language is already gone here, so when this read fails Use finds only
        // English. References that Get returned into the dropped language are no longer valid.
        if (ReadLanguage(files, code, errors))
            for (std::string& p : Check()) errors.push_back(std::move(p));
    }
    return Use(code);
}

bool TextTable::IsShipped(const std::string& code) {
    const std::vector<std::string>& codes = Codes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::vector<std::string> TextTable::Check() const {
    std::vector<std::string> out;
    const auto english = texts_.find(kSource);
    // Without English there is nothing to compare with, so this is the only message.
    if (english == texts_.end()) return {PathOf(contentDir_, kSource) + ": the English source is missing"};
    for (const auto& [code, language] : texts_) {
        if (code == kSource) continue;
        const std::string path = PathOf(contentDir_, code);
        for (const auto& [key, source] : english->second) {
            const auto found = language.find(key);
            if (found == language.end() || found->second.text.empty()) {
                out.push_back(path + ": key \"" + key + "\" is missing");
                continue;
            }
            // A translation keeps the msgid it was made from. When the English text of the key
            // changes and the translation does not, the two differ here.
            if (found->second.source != source.text)
                out.push_back(path + ": key \"" + key + "\" translates an old English text (msgid \"" +
                              found->second.source + "\", now \"" + source.text + "\")");
            // Both lists come sorted, as binary_search needs. Only presence is compared, so "{n}
            // of {n}" and "{n}" count as having the same placeholders.
            const std::vector<std::string> want = Placeholders(source.text);
            const std::vector<std::string> have = Placeholders(found->second.text);
            for (const std::string& p : want)
                if (!std::binary_search(have.begin(), have.end(), p))
                    out.push_back(path + ": key \"" + key + "\" drops the placeholder {" + p + "}");
            for (const std::string& p : have)
                if (!std::binary_search(want.begin(), want.end(), p))
                    out.push_back(path + ": key \"" + key + "\" adds the placeholder {" + p + "}");
        }
        // The opposite direction: this finds keys that a translation still carries after English
        // dropped or renamed them.
        for (const auto& [key, text] : language)
            if (!english->second.count(key)) out.push_back(path + ": unknown key \"" + key + "\"");
    }
    return out;
}

void TextTable::AddSource(const std::string& english) {
    if (english.empty()) return;
    // emplace leaves an existing key alone, so an entry from en.po wins over the text from the
    // records.
    texts_[kSource].emplace(ContentKey(english), Text{english, english});
}

std::string TextTable::Use(const std::string& code) {
    language_ = texts_.count(code) ? code : std::string(kSource);
    return language_;
}

std::string TextTable::NameOf(const std::string& code) const {
    const auto language = texts_.find(code);
    if (language == texts_.end()) return code;
    const auto name = language->second.find(kNameKey);
    return name == language->second.end() ? code : name->second.text;
}

bool TextTable::Has(const std::string& key) const {
    const auto english = texts_.find(kSource);
    return english != texts_.end() && english->second.count(key) != 0;
}

// The result is a reference. One into texts_ lasts until its language is dropped by Choose or the
// table is loaded again; copy the string to keep it longer.
const std::string& TextTable::Get(const std::string& key) const {
    if (const auto language = texts_.find(language_); language != texts_.end()) {
        const auto found = language->second.find(key);
        // An empty translation counts as missing, so the player sees English and not a blank.
        if (found != language->second.end() && !found->second.text.empty()) return found->second.text;
    }
    if (const auto english = texts_.find(kSource); english != texts_.end()) {
        const auto found = english->second.find(key);
        if (found != english->second.end()) return found->second.text;
    }
    // Numbers and dates are written before any table is read (a record's day in a tool).
    static const std::map<std::string, std::string> kBuiltIn = {
        {"format.thousands", ","}, {"format.group_four", "yes"}, {"format.date", "{day} {month} {year}"},
        {"format.percent", "{n}%"}, {"date.month.1", "JAN"}, {"date.month.2", "FEB"}, {"date.month.3", "MAR"},
        {"date.month.4", "APR"}, {"date.month.5", "MAY"}, {"date.month.6", "JUN"}, {"date.month.7", "JUL"},
        {"date.month.8", "AUG"}, {"date.month.9", "SEP"}, {"date.month.10", "OCT"}, {"date.month.11", "NOV"},
        {"date.month.12", "DEC"}};
    if (const auto builtIn = kBuiltIn.find(key); builtIn != kBuiltIn.end()) return builtIn->second;
    static std::set<std::string> missing;
    // The set does two jobs: insert tells whether the key is new, which limits the log to one line
    // per key, and the stored copy gives the returned reference a lasting home, since set elements
    // do not move.
    const auto [it, fresh] = missing.insert(key);
    if (fresh) engine::Log::Error("no text for key \"" + key + "\" in " + PathOf(contentDir_, kSource));
    return *it;
}

std::string TextTable::Format(const std::string& key,
                              const std::vector<std::pair<std::string, std::string>>& args) const {
    std::string text = Get(key);
    for (const auto& [name, value] : args) {
        const std::string mark = "{" + name + "}";
        // The search resumes after the inserted value, so a value that contains its own mark is
        // not replaced again and cannot loop for ever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

std::string TextTable::Number(long long value) const {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string separator = Get("format.thousands");
    if (separator == " ") separator = "\u00a0";
    const bool groupFour = Get("format.group_four") != "no";
    // Inserting from the right leaves the positions still to come unshifted. "1234567" with ","
    // gets one at 4, "1234,567", then one at 1, "1,234,567"; the next position is -2 and the loop
    // ends.
    if (digits.size() > 4 || (digits.size() == 4 && groupFour))
        for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), separator);
    return value < 0 ? "-" + digits : digits;
}

std::string TextTable::Date(int year, int month, int day) const {
    // A month outside 1 to 12 shows "?"; looking it up would log a missing key and show the key
    // itself.
    const std::string name = month >= 1 && month <= 12 ? Get("date.month." + std::to_string(month)) : "?";
    return Format("format.date", {{"day", std::to_string(day)}, {"month", name}, {"year", std::to_string(year)}});
}

size_t TextTable::Length(const std::string& text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, and every other byte starts a character:
    // "ß" is two bytes and counts as one.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

namespace {

// Writes one to three bytes, which is enough because Upper copies four-byte characters unchanged.
// 0x130 becomes 0xC4 0xB0.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::uint32_t UpperOf(std::uint32_t cp, bool turkish) {
    if (cp == 'i' && turkish) return 0x130;           // i -> İ
    if (cp == 0x131) return 'I';                       // ı -> I
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // Small letters here lie 32 above their capitals: é 0xE9 gives É 0xC9. 0xF7 is the division
    // sign and has no capital.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    if (cp == 0xFF) return 0x178;
    // Latin Extended-A pairs its capitals and small letters, capital first, with a shift
    // in the middle of the block.
    if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) return cp % 2 ? cp - 1 : cp;
    // In these two ranges the capital is the odd one: ł 0x142 gives 0x141. In the ranges before it
    // is the even one: ą 0x105 gives 0x104.
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return cp % 2 ? cp : cp - 1;
    if (cp >= 0x430 && cp <= 0x44F) return cp - 32;    // а..я
    if (cp >= 0x450 && cp <= 0x45F) return cp - 80;    // ѐ..џ (ё, є, і, ї)
    if (cp == 0x491) return 0x490;                     // ґ
    return cp;
}

}  // namespace

std::string TextTable::Upper(const std::string& text) const {
    const bool turkish = language_ == "tr";
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (length == 4 || at + size_t(length) > text.size()) {  // outside what we map: as it is
            // append stops at the end of the text, so a character that is cut off is copied as far
            // as it goes, and `at` then passes the size and ends the loop.
            out.append(text, at, size_t(length));
            at += size_t(length);
            continue;
        }
        // The lead byte gives its low bits and each following byte adds six. For é, 0xC3 gives 3,
        // then 3 shifted by six plus 0x29 is 0xE9.
        std::uint32_t cp = length == 1 ? c : length == 2 ? c & 0x1Fu : c & 0x0Fu;
        for (int i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[at + size_t(i)]) & 0x3Fu);
        at += size_t(length);
        // ß grows into two letters, which UpperOf cannot express because it returns a single code
        // point.
        if (cp == 0xDF) out += "SS";
        else AppendUtf8(out, UpperOf(cp, turkish));
    }
    return out;
}

std::vector<std::string> TextTable::Placeholders(const std::string& text) {
    std::vector<std::string> out;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        // A brace that is never closed is plain text, and no later one can be closed either, so
        // the scan ends.
        if (close == std::string::npos) break;
        out.push_back(text.substr(open + 1, close - open - 1));
    }
    std::sort(out.begin(), out.end());
    return out;
}

const std::string& Tr(const std::string& key) { return TextTable::Current().Get(key); }

const std::string& ContentText(const std::string& english) {
    // Looking up an empty name would show the bare "content." key.
    if (english.empty()) return english;
    // The text must be known under its ContentKey, from AddSource or en.po; otherwise Get returns
    // the key, prefix included.
    return TextTable::Current().Get(TextTable::ContentKey(english));
}

std::string Tr(const std::string& key, const std::vector<std::pair<std::string, std::string>>& args) {
    return TextTable::Current().Format(key, args);
}

void ShowText(engine::UIText* text, const std::string& key,
              const std::vector<std::pair<std::string, std::string>>& args) {
    if (!text) return;
    text->textKey = key;
    text->textArgs = args;
    text->text = Tr(key, args);
}

void ShowLiteral(engine::UIText* text, const std::string& literal) {
    if (!text) return;
    // The empty key is what makes Relocalize leave this text alone.
    text->textKey.clear();
    text->textArgs.clear();
    text->text = literal;
}

void Relocalize(engine::UIText& text) {
    if (!text.textKey.empty()) text.text = Tr(text.textKey, text.textArgs);
}

void RelocalizeScene(const engine::Scene& scene) {
    for (const auto& object : scene.objects())
        if (auto* text = object->GetComponent<engine::UIText>()) Relocalize(*text);
}

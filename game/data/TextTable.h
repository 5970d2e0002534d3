#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class FileStore;
class Scene;
class UIText;
}  // namespace engine

// Every text the game shows, by key, in each shipped language: content/lang/<code>.po, one
// gettext catalogue per language (PoCatalog). English (en.po) is the source: its keys are the
// keys, and a translation must carry the same placeholders ("{score}", "{key}") as the
// English text it translates.
//
// One table serves the process (the shipped content does not change while it runs); the
// language in use is chosen per game (GameScene) and may change at any time.
class TextTable {
public:
    static constexpr const char* kSource = "en";

    // The shipped languages in the order the settings list them.
    static const std::vector<std::string>& Codes();
    // The shipped language a locale or language tag names ("de_DE.UTF-8", "pt-BR", "ru"),
    // or "" when none does ("C", "POSIX", "ja_JP").
    static std::string Match(const std::string& locale);
    // The first of a comma-separated list of tags ("ja,de-DE,en") that names a shipped
    // language; "" when none does.
    static std::string MatchFirst(const std::string& tags);
    // The language the system asks for on Linux: the first of LC_ALL, LC_MESSAGES and LANG
    // that is set and not empty decides (as the C library does); "" when it names none of ours.
    static std::string FromEnvironment();

    static TextTable& Current();

    // Reads <contentDir>/lang/<code>.po for every shipped language (the content check);
    // problems are appended to `errors` naming the file (a missing language file, a
    // malformed line). Returns false when the English source could not be read.
    bool Load(const engine::FileStore& files, const std::string& contentDir, std::vector<std::string>& errors);
    // Load for a game: English and the language `code` only (none more when `code` is
    // English or not shipped); the others are read when chosen (Choose).
    bool LoadFor(const engine::FileStore& files, const std::string& contentDir, const std::string& code,
                 std::vector<std::string>& errors);
    // Use, reading the language first when it is not held (from the folder Load or LoadFor
    // read) and letting go of the one held before it, English kept. Its read problems and
    // its Check are appended to `errors`; a language that cannot be read falls back to English.
    std::string Choose(const engine::FileStore& files, const std::string& code, std::vector<std::string>& errors);
    static bool IsShipped(const std::string& code);
    bool loaded() const { return !texts_.empty(); }
    // Every way a language held breaks the table: a key English has and it lacks (or leaves
    // untranslated), a key English does not have, a placeholder dropped or added, and a
    // translation of an English text that has since changed.
    std::vector<std::string> Check() const;

    // Adds an English text that lives in the content records (a boss's name): its key is
    // ContentKey(english), and translations carry it like any other.
    void AddSource(const std::string& english);
    static std::string ContentKey(const std::string& english) { return "content." + english; }

    // Switches the language in use among those held; any other code falls back to English.
    // Returns the code used.
    std::string Use(const std::string& code);
    const std::string& language() const { return language_; }
    // The language's own name ("Deutsch"), for the settings; its code when it is not held.
    std::string NameOf(const std::string& code) const;

    // Whether English has `key`.
    bool Has(const std::string& key) const;
    // The text for `key` in the language in use; English when that language lacks it; the
    // key itself when English lacks it too (logged once, so a missing text shows, not blank).
    const std::string& Get(const std::string& key) const;
    // Get with every "{name}" replaced by its value.
    std::string Format(const std::string& key, const std::vector<std::pair<std::string, std::string>>& args) const;

    // A whole number grouped in thousands as the language writes it ("12,345", "12.345",
    // "12 345"): the separator is the table's "format.thousands" (a space there stands for a
    // no-break space); four-digit numbers stay ungrouped where "format.group_four" is "no".
    std::string Number(long long value) const;
    // A date as the language writes it: "format.date" with {day}, {month} (the name from
    // "date.month.1".."date.month.12") and {year}.
    std::string Date(int year, int month, int day) const;

    // Capitals as the language in use writes them: Latin with its marks, Cyrillic, Turkish
    // dotted and dotless i, German ß as SS.
    std::string Upper(const std::string& text) const;
    // Characters (code points) of a UTF-8 text.
    static size_t Length(const std::string& text);

    // The "{name}" placeholders of a text, sorted.
    static std::vector<std::string> Placeholders(const std::string& text);

private:
    struct Text {
        std::string source;  // the English text it was made from
        std::string text;
    };
    using Language = std::map<std::string, Text>;

    // Reads <contentDir_>/lang/<code>.po into texts_[code]; false when the file could not be read.
    bool ReadLanguage(const engine::FileStore& files, const std::string& code, std::vector<std::string>& errors);

    std::string contentDir_;
    std::map<std::string, Language> texts_;  // by language code
    std::string language_ = kSource;
};

// The text for `key` in the language in use (TextTable::Current().Get).
const std::string& Tr(const std::string& key);
// The text for `key` with its placeholders filled.
std::string Tr(const std::string& key, const std::vector<std::pair<std::string, std::string>>& args);
// A text from the content records in the language in use (the English when untranslated).
const std::string& ContentText(const std::string& english);

// Shows `key` (its placeholders filled) in `text` and remembers both, so a language switch
// shows it again in the new language (a null text is skipped).
void ShowText(engine::UIText* text, const std::string& key,
              const std::vector<std::pair<std::string, std::string>>& args = {});
// Shows a literal (a number, a name) and forgets any key the text had.
void ShowLiteral(engine::UIText* text, const std::string& literal);
// Shows a keyed text again from its key, in the language in use; a literal stays.
void Relocalize(engine::UIText& text);
// Relocalize for every text of the scene, shown or hidden.
void RelocalizeScene(const engine::Scene& scene);

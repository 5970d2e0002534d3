// The text table: the .po reader, looking texts up, the check a translation must pass,
// choosing a language from the system, and numbers and dates in each language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "backend/NativeFileStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/ContentRecords.h"
#include "game/data/ContentTexts.h"
#include "game/data/PoCatalog.h"
#include "game/data/TextTable.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

backend::NativeFileStore disk;  // the real disk, as the game reads it

// A content folder with a small English source and a German translation.
struct TwoLanguages {
    testsupport::TempDir dir;
    // The streams are temporaries, so both files are closed before a table reads them. The folder
    // belongs to this struct, which must stay alive while a table may still read a language from
    // it.
    TwoLanguages(const std::string& english, const std::string& german) {
        std::filesystem::create_directories(dir.File("lang"));
        std::ofstream(dir.File("lang/en.po")) << english;
        std::ofstream(dir.File("lang/de.po")) << german;
    }
    // The result of the load is dropped on purpose of the tests here: with most language files
    // absent they judge by the errors list instead.
    TextTable Load(std::vector<std::string>& errors) const {
        TextTable table;
        table.Load(disk, dir.path(), errors);
        return table;
    }
};

// In the English source the msgid is the text itself, so msgstr stays empty. The raw string leaves
// \n as two characters for the reader to unescape, and the last msgid spans two quoted lines that
// must be joined.
const char* kEnglish = R"(# a comment
msgid ""
msgstr ""
"Language: en\n"

msgctxt "home.play"
msgid "PLAY"
msgstr ""

msgctxt "home.best_score"
msgid "SCORE {score}"
msgstr ""

msgctxt "shop.more"
msgid "MORE KNIVES\n"
"IN CHESTS"
msgstr ""
)";

// English is in use until Use is called. Use returns the language actually in effect, which is how
// the last check sees that an unknown code went back to English.
TEST(TextTableTest, ATranslationIsLookedUpByKeyAndFallsBackToEnglish) {
    TwoLanguages content(kEnglish, "msgctxt \"home.play\"\nmsgid \"PLAY\"\nmsgstr \"SPIELEN\"\n");
    std::vector<std::string> errors;
    TextTable table = content.Load(errors);
    EXPECT_EQ(table.Get("home.play"), "PLAY");
    EXPECT_EQ(table.Get("shop.more"), "MORE KNIVES\nIN CHESTS");
    EXPECT_EQ(table.Use("de"), "de");
    EXPECT_EQ(table.Get("home.play"), "SPIELEN");
    EXPECT_EQ(table.Format("home.best_score", {{"score", "12"}}), "SCORE 12") << "English where German lacks it";
    EXPECT_EQ(table.Get("no.such.key"), "no.such.key") << "a missing text shows its key, never nothing";
    EXPECT_EQ(table.Use("xx"), "en");
}

TEST(TextTableTest, TheReaderNamesEachBrokenLineAndKeepsTheRest) {
    const std::string text = "msgctxt \"a\"\nmsgid \"A\"\nmsgstr \"1\"\n"
                             "msgctxt \"a\"\nmsgid \"A\"\nmsgstr \"2\"\n"      // line 4: the key again
                             "msgctxt \"b\"\nmsgid \"B\nmsgstr \"3\"\n"        // line 8: no closing quote
                             "msgid \"C\"\nmsgstr \"4\"\n"
                             "msgctxt \"d\"\nmsgid \"D \\q\"\nmsgstr \"5\"\n"  // line 13: an unknown escape
                             "msgctxt \"e\"\nmsgid \"E\"\nmsgstr \"6\"\n"
                             "msgid \"F\"\nmsgstr \"7\"\n";                 // line 18: no key
    std::vector<std::string> errors;
    const PoCatalog catalog = PoCatalog::Parse(text, errors);
    ASSERT_EQ(catalog.entries().count("a"), 1u);
    // Of two entries with the same key the first is kept.
    EXPECT_EQ(catalog.entries().at("a").text, "1");
    ASSERT_EQ(catalog.entries().count("e"), 1u);
    EXPECT_EQ(catalog.entries().at("e").text, "6");
    EXPECT_EQ(catalog.entries().at("e").line, 15);
    const std::vector<std::string> expected = {
        "line 4: key \"a\" appears twice", "line 8: expected msgid followed by a quoted string",
        "line 9: unexpected \"msgstr\"", "line 13: expected msgid followed by a quoted string",
        "line 14: unexpected \"msgstr\"", "line 18: entry without a key (msgctxt)"};
    // Equal sizes together with the search for each expected line mean that nothing else was
    // reported, without fixing the order.
    EXPECT_EQ(errors.size(), expected.size()) << ::testing::PrintToString(errors);
    for (const std::string& e : expected)
        EXPECT_NE(std::find(errors.begin(), errors.end(), e), errors.end()) << e << " in\n" << ::testing::PrintToString(errors);
}

TEST(TextTableTest, TheCheckNamesEveryWayATranslationBreaks) {
    // One entry for each kind of break: a changed source text, a renamed placeholder, and a key
    // English does not have. The renamed placeholder counts twice, as one dropped and one added,
    // and shop.more is left out, which makes five problems.
    TwoLanguages content(kEnglish, R"(msgctxt "home.play"
msgid "PLAY!"
msgstr "SPIELEN"

msgctxt "home.best_score"
msgid "SCORE {score}"
msgstr "PUNKTE {punkte}"

msgctxt "home.old"
msgid "OLD"
msgstr "ALT"
)");
    std::vector<std::string> errors;
    TextTable table = content.Load(errors);
    const std::string de = content.dir.File("lang/de.po");
    const std::vector<std::string> problems = table.Check();
    const std::vector<std::string> expected = {
        de + ": key \"home.play\" translates an old English text (msgid \"PLAY!\", now \"PLAY\")",
        de + ": key \"home.best_score\" drops the placeholder {score}",
        de + ": key \"home.best_score\" adds the placeholder {punkte}",
        de + ": key \"shop.more\" is missing",
        de + ": unknown key \"home.old\""};
    EXPECT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    for (const std::string& e : expected)
        EXPECT_NE(std::find(problems.begin(), problems.end(), e), problems.end()) << e;
    // The other eight languages have no file here: each is named.
    EXPECT_EQ(errors.size(), 8u);
    // Absent files are reported by the load, not by Check, whose list above has no line for them.
    EXPECT_NE(errors.front().find("not found"), std::string::npos) << errors.front();
}

// A game reads English and its language only; another is read when chosen, and the one
// before it is let go (English stays, the content's texts with it).
TEST(TextTableTest, AGameHoldsEnglishAndTheChosenLanguageAndReadsTheNextWhenChosen) {
    TwoLanguages content(kEnglish, "msgctxt \"home.play\"\nmsgid \"PLAY\"\nmsgstr \"SPIELEN\"\n");
    std::ofstream(content.dir.File("lang/fr.po")) << "msgctxt \"home.play\"\nmsgid \"PLAY\"\nmsgstr \"JOUER\"\n";
    // Had LoadFor read this file too, its missing quote would have put a line in errors and failed
    // the check for an empty list below.
    std::ofstream(content.dir.File("lang/it.po")) << "msgctxt \"home.play\"\nmsgid \"PLAY\n";  // broken, never chosen
    TextTable table;
    std::vector<std::string> errors;
    ASSERT_TRUE(table.LoadFor(disk, content.dir.path(), "de", errors));
    // Adds an English text that is in none of the .po files. Reading it back after the switch to
    // French shows that the English part was not rebuilt from disk.
    table.AddSource("Mother Earth");
    EXPECT_TRUE(errors.empty()) << "no word of the languages not read: " << ::testing::PrintToString(errors);
    // Use switches between languages already held and reads nothing; Choose is the call that goes
    // to the disk.
    EXPECT_EQ(table.Use("fr"), "en") << "French is not held yet";
    EXPECT_EQ(table.Use("de"), "de");
    EXPECT_EQ(table.Get("home.play"), "SPIELEN");

    EXPECT_EQ(table.Choose(disk, "fr", errors), "fr");
    EXPECT_EQ(table.Get("home.play"), "JOUER");
    const std::string fr = content.dir.File("lang/fr.po");
    EXPECT_NE(std::find(errors.begin(), errors.end(), fr + ": key \"shop.more\" is missing"), errors.end())
        << "the language read is checked: " << ::testing::PrintToString(errors);
    EXPECT_EQ(table.Get("shop.more"), "MORE KNIVES\nIN CHESTS") << "English where French lacks it";
    EXPECT_EQ(table.Get(TextTable::ContentKey("Mother Earth")), "Mother Earth") << "English kept whole";
    EXPECT_EQ(table.Use("de"), "en") << "German was let go";

    // Errors are appended to the list, so the French ones must go before the next count.
    errors.clear();
    EXPECT_EQ(table.Choose(disk, "pl", errors), "en") << "a language without a file falls back to English";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("pl.po: not found"), std::string::npos) << errors.front();
    // German was let go earlier, so this has to read its file again.
    EXPECT_EQ(table.Choose(disk, "de", errors), "de");
    EXPECT_EQ(table.Get("home.play"), "SPIELEN");
}

TEST(TextTableTest, TheShippedTablePassesInEveryLanguage) {
    TextTable table;
    std::vector<std::string> errors;
    ContentRecords records;
    ASSERT_TRUE(ContentLoader::Load(disk, testsupport::GameHarness::ShippedContent(), records, errors));
    ASSERT_TRUE(table.Load(disk, testsupport::GameHarness::ShippedContent(), errors));
    // Must come after both loads, since it hands the records' texts to the table, and before
    // Check, so that those texts are checked as well.
    ContentTexts::Register(records, table);
    table.Use("de");
    EXPECT_EQ(table.Upper(table.Get(TextTable::ContentKey("Mother Earth"))), "MUTTER ERDE") << "content texts are translated too";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    const std::vector<std::string> problems = table.Check();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // The name is compared with the code itself, so a language whose name came back as its bare
    // code would fail.
    for (const std::string& code : TextTable::Codes()) EXPECT_NE(table.NameOf(code), code) << code;
}

// The encoding after the dot and the modifier after the @ do not count, and a hyphen works like an
// underscore. The region does not have to match: pt_PT gets pt_BR, the one Portuguese on offer
// here.
TEST(TextTableTest, ALocaleOrALanguageTagNamesAShippedLanguage) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "de"}, {"de_AT@euro", "de"}, {"ru_RU.utf8", "ru"}, {"uk_UA", "uk"},
                 {"pt-BR", "pt_BR"},    {"pt_PT.UTF-8", "pt_BR"}, {"en_GB", "en"},  {"tr", "tr"},
                 {"C", ""},             {"POSIX", ""},          {"ja_JP.UTF-8", ""}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(TextTable::Match(c.locale), c.code) << c.locale;
}

#ifndef _WIN32  // the locale variables are how Linux names the language
// Saves and restores one environment variable around a test.
struct EnvVar {
    std::string name;
    std::optional<std::string> before;
    explicit EnvVar(const char* n) : name(n) {
        // Copies the value, because the pointer from getenv may no longer be good once the
        // variable is changed.
        if (const char* v = std::getenv(n)) before = v;
    }
    ~EnvVar() {
        // A variable that was not set before is removed again, not set to an empty value. As this
        // runs in the destructor, it also happens when a check ends the test early.
        if (before) setenv(name.c_str(), before->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

TEST(TextTableTest, TheFirstLocaleVariableSetDecides) {
    // All three are saved before the first change. LC_ALL goes before LC_MESSAGES, and that before
    // LANG, so the two stronger ones are cleared to let LANG decide first.
    EnvVar all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(TextTable::FromEnvironment(), "fr");
    setenv("LC_MESSAGES", "pl_PL.UTF-8", 1);
    EXPECT_EQ(TextTable::FromEnvironment(), "pl");
    // C is a real answer and ends the search: it does not fall through to the Polish set in
    // LC_MESSAGES.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(TextTable::FromEnvironment(), "") << "LC_ALL=C asks for no language of ours";
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(TextTable::FromEnvironment(), "pl") << "an empty variable counts as unset";
}
#endif

TEST(TextTableTest, CapitalsFollowTheLanguage) {
    TextTable table;
    std::vector<std::string> errors;
    ASSERT_TRUE(table.Load(disk, testsupport::GameHarness::ShippedContent(), errors));
    // The same word "istif" appears under Turkish and English: Turkish gives a dotted capital İ,
    // English a plain I. The German ß becomes two letters, so the result can have more characters
    // than the text.
    const struct {
        const char* code;
        const char* text;
        const char* upper;
    } cases[] = {{"de", "Schädelkönig Straße", "SCHÄDELKÖNIG STRASSE"}, {"fr", "cœur d’été", "CŒUR D’ÉTÉ"},
                 {"pl", "żółć źdźbło łąka", "ŻÓŁĆ ŹDŹBŁO ŁĄKA"},     {"tr", "istif ılık", "İSTİF ILIK"},
                 {"en", "istif", "ISTIF"},                         {"ru", "ёжик в тумане", "ЁЖИК В ТУМАНЕ"},
                 {"uk", "ґанок їжак є", "ҐАНОК ЇЖАК Є"}};
    for (const auto& c : cases) {
        table.Use(c.code);
        EXPECT_EQ(table.Upper(c.text), c.upper) << c.code;
    }
}

TEST(TextTableTest, NumbersAndDatesAreWrittenAsEachLanguageDoes) {
    TextTable table;
    std::vector<std::string> errors;
    ASSERT_TRUE(table.Load(disk, testsupport::GameHarness::ShippedContent(), errors));
    const std::string nbsp = "\u00a0";
    // German leaves 1234 whole and starts grouping at five digits, where English already groups
    // four. French and Polish use a space that does not break, so a number is not split across
    // lines. The minus sign is not counted as a digit.
    const struct {
        const char* code;
        long long number;
        std::string grouped;
        std::string date;  // 24 Dec 2026
    } cases[] = {
        {"en", 1234567, "1,234,567", "24 DEC 2026"}, {"en", 1234, "1,234", "24 DEC 2026"},
        {"de", 12345, "12.345", "24. DEZ 2026"},     {"de", 1234, "1234", "24. DEZ 2026"},
        {"fr", 12345, "12" + nbsp + "345", "24 DÉC. 2026"}, {"ru", 999, "999", "24 ДЕК 2026"},
        {"pl", -54321, "-54" + nbsp + "321", "24 GRU 2026"},
    };
    for (const auto& c : cases) {
        // Number and Date take no language argument; they follow the one in use, so it must be
        // switched before each pair of checks.
        table.Use(c.code);
        EXPECT_EQ(table.Number(c.number), c.grouped) << c.code;
        EXPECT_EQ(table.Date(2026, 12, 24), c.date) << c.code;
    }
}

}  // namespace

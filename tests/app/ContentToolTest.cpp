/*
 * Runs the content tool in-process through ContentTool::Run and judges it by exit code, captured
 * output and the files it leaves. Tests that edit content work on a ShippedCopy, a temporary copy
 * of the source content folder, so the shipped files stay as they are and can serve as the
 * expected result. The usual path is to break or change one piece of text with Replace, run check
 * or import on the copy, then compare messages and bytes. Exit code 0 means success, 1 rejected
 * content or a failed write, and 2 a command line mistake.
 */
#include "app/ContentTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/art/AppIcon.h"
#include "game/data/ContentLoader.h"
#include "game/data/TextTable.h"
#include "support/TempDir.h"
#ifdef WHIRLWOOD_HAS_SDL
#include <SDL_image.h>
#endif

namespace fs = std::filesystem;

namespace {

// The two streams stay apart because the tests depend on which one a message goes to: check lists
// its findings on `out`, while import explains its refusal on `err`.
struct RunResult {
    int code;
    std::string out;
    std::string err;
};

// The program name goes in first, as argv[0]. It must be inserted before the pointers are
// collected, since growing the vector could move the strings and leave argv pointing at old
// storage.
RunResult RunTool(std::vector<std::string> args) {
    args.insert(args.begin(), "whirlwood-content");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::ostringstream out, err;
    const int code = ContentTool::Run(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

// Binary mode keeps line ends as they are on disk, so comparisons are byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each instance copies the whole content folder, including subfolders such as lang, so edits in
// one test or case cannot reach another.
struct ShippedCopy {
    testsupport::TempDir dir;
    ShippedCopy() {
        for (const auto& entry : fs::directory_iterator(WHIRLWOOD_SOURCE_CONTENT_DIR))
            fs::copy(entry.path(), fs::path(dir.path()) / entry.path().filename(), fs::copy_options::recursive);
    }
    fs::path File(const std::string& name) const { return fs::path(dir.path()) / name; }
    // Changes the first match only, so `from` should hold enough context, such as the line ends
    // around a row, to hit the right place. If the text is not found, the assertion records a
    // failure and leaves this helper, but the calling test runs on.
    void Replace(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = ReadFile(File(name));
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        std::ofstream(File(name), std::ios::binary) << text.replace(at, from.size(), to);
    }
};

// No folder is passed, so this also covers the tool's default content folder.
TEST(ContentToolTest, ChecksTheShippedContent) {
    const RunResult result = RunTool({"check"});
    EXPECT_EQ(result.code, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("content OK: 140 knives"), std::string::npos) << result.out;
}

// In order: no command, an unknown command, an unknown option, and an option without its value.
TEST(ContentToolTest, CommandLineMistakesExitWithTwo) {
    EXPECT_EQ(RunTool({}).code, 2);
    EXPECT_EQ(RunTool({"sounds"}).code, 2);
    EXPECT_EQ(RunTool({"check", "--verbose"}).code, 2);
    EXPECT_EQ(RunTool({"check", "--content"}).code, 2);
    const RunResult help = RunTool({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const ContentTool::Command& command : ContentTool::Commands())
        EXPECT_NE(help.out.find(command.name), std::string::npos) << command.name;
}

// The files must match to the byte, so import has to reproduce the layout of the shipped JSON as
// well as its values.
TEST(ContentToolTest, ImportOfUnchangedTablesChangesNoFile) {
    ShippedCopy copy;
    const RunResult result = RunTool({"import", "--content", copy.dir.path()});
    EXPECT_EQ(result.code, 0) << result.err;
    for (const std::string& name : ContentLoader::FileNames())
        EXPECT_EQ(ReadFile(copy.File(name)), ReadFile(fs::path(WHIRLWOOD_SOURCE_CONTENT_DIR) / name)) << name;
}

// Walks one rename through the whole workflow: edit the table, see check fail, import, see check
// ask for translations, supply them, and see check pass. Both spellings of the option,
// `--content=dir` and `--content dir`, are used on the way.
TEST(ContentToolTest, CheckFlagsATableChangeUntilItIsImported) {
    ShippedCopy copy;
    copy.Replace("DataBoss.csv", "\n7,Magma Core\n", "\n7,Lady Lathe\n");
    const RunResult stale = RunTool({"check", "--content=" + copy.dir.path()});
    EXPECT_EQ(stale.code, 1);
    // The messages name the folder that was checked.
    const std::string dir = copy.dir.path();
    EXPECT_NE(stale.out.find(dir + "/bosses.json row 7: nameBoss \"Magma Core\" differs from " + dir +
                             "/DataBoss.csv (\"Lady Lathe\")"),
              std::string::npos)
        << stale.out;
    // Import succeeds although the new name has no translations yet; only the check that follows
    // reports them.
    EXPECT_EQ(RunTool({"import", "--content", copy.dir.path()}).code, 0);
    EXPECT_NE(ReadFile(copy.File("bosses.json")).find("\"nameBoss\": \"Lady Lathe\""), std::string::npos);
    // A new name needs its translations before the content passes.
    EXPECT_NE(RunTool({"check", "--content", copy.dir.path()}).out.find("de.po: key \"content.Lady Lathe\" is missing"),
              std::string::npos);
    // The key is made from the English name, so a rename changes both msgctxt and msgid in each
    // language. The source language is skipped, and the old msgstr stays, which is enough for the
    // check to pass.
    for (const std::string& code : TextTable::Codes())
        if (code != TextTable::kSource)
            copy.Replace("lang/" + code + ".po", "msgctxt \"content.Magma Core\"\nmsgid \"Magma Core\"",
                         "msgctxt \"content.Lady Lathe\"\nmsgid \"Lady Lathe\"");
    const RunResult fresh = RunTool({"check", "--content", copy.dir.path()});
    EXPECT_EQ(fresh.code, 0) << fresh.out;
}

// A translator's three slips, each named with its file and key; the English source stays
// the measure.
TEST(ContentToolTest, CheckFailsOnABrokenTranslation) {
    ShippedCopy copy;
    copy.Replace("lang/de.po", "msgctxt \"home.play\"\nmsgid \"PLAY\"\nmsgstr \"SPIELEN\"\n", "");
    copy.Replace("lang/ru.po", "msgstr \"ОЧКИ {score}\"", "msgstr \"ОЧКИ\"");
    copy.Replace("lang/fr.po", "msgstr \"NIVEAU {level}\"", "msgstr \"NIVEAU {level} {stage}\"");
    // Appends a misspelt key as an extra entry; the correct home.play entry stays, so only the
    // unknown key is reported for this file.
    std::ofstream(copy.File("lang/pl.po"), std::ios::app) << "\nmsgctxt \"home.plya\"\nmsgid \"PLAY\"\nmsgstr \"GRAJ\"\n";
    const RunResult result = RunTool({"check", "--content", copy.dir.path()});
    EXPECT_EQ(result.code, 1);
    const std::string lang = copy.dir.path() + "/lang/";
    for (const std::string& line : {lang + "de.po: key \"home.play\" is missing",
                                    lang + "ru.po: key \"home.best_score\" drops the placeholder {score}",
                                    lang + "fr.po: key \"common.level_n\" adds the placeholder {stage}",
                                    lang + "pl.po: unknown key \"home.plya\""})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
    // Four edits give exactly four violations, so no slip is reported twice and none causes a
    // follow-up error.
    EXPECT_NE(result.err.find("4 violations"), std::string::npos) << result.err;
}

TEST(ContentToolTest, ImportStopsAtABrokenRowAndWritesNothing) {
    ShippedCopy copy;
    copy.Replace("DataTarget.csv", ",steady cw,0\n", ",steady cw\n");
    const std::string before = ReadFile(copy.File("stages.json"));
    const RunResult result = RunTool({"import", "--content", copy.dir.path()});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("DataTarget line 2 (record 0): the row lacks column 8"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(copy.File("stages.json")), before);
}

// Rewrites a table with CRLF line ends, as a spreadsheet on another system would save it.
void ToCrlf(const fs::path& path) {
    const std::string text = ReadFile(path);
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(path, std::ios::binary) << out;
}

// Import writes only what the game would accept: a table that reads but holds a cell that
// is not a number, or a value the check refuses, writes nothing and exits non-zero.
TEST(ContentToolTest, ImportWritesNothingUnlessTheResultPassesTheCheck) {
    struct Case {
        const char* what;
        const char* table;
        std::string from, to;
        std::string message;
    };
    // Each case is refused for a different reason: the first cell is not a number, the second is
    // the largest 32-bit int, so it reads well but breaks the limit of 20, and the third reads
    // well but falls below the minimum.
    const Case cases[] = {
        {"a cell that is not a number", "DataTarget.csv", ",steady cw,0\n", ",steady cw,abc\n",
         "/DataTarget.csv line 2 column 9: \"abc\" is not a whole number"},
        {"a count the screen cannot show", "DataTarget.csv", "\nStage 1,5,", "\nStage 1,2147483647,",
         "stages.json row 0: countKnifeNextStage 2147483647 is above 20"},
        {"a level that costs nothing", "Level.csv", "\n0,100", "\n0,0", "Level.csv: line 2: expNextLevel 0 must be above 0"},
    };
    for (const Case& c : cases) {
        ShippedCopy copy;
        // The edit comes before ToCrlf because the search texts contain bare "\n" and would no
        // longer match afterwards.
        copy.Replace(c.table, c.from, c.to);
        // DataBoss.csv is converted along with the edited table, so a new case that edits
        // DataBoss.csv itself would convert it twice.
        for (const char* table : {"DataBoss.csv", c.table}) ToCrlf(copy.File(table));
        const RunResult result = RunTool({"import", "--content", copy.dir.path()});
        EXPECT_EQ(result.code, 1) << c.what;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << "\n" << result.err;
        EXPECT_NE(result.err.find("nothing was imported"), std::string::npos) << c.what;
        for (const std::string& name : ContentLoader::FileNames())
            EXPECT_EQ(ReadFile(copy.File(name)), ReadFile(fs::path(WHIRLWOOD_SOURCE_CONTENT_DIR) / name))
                << c.what << ": " << name;
    }
}

// The result must equal the shipped JSON, so no carriage return may survive in the last cell of a
// row.
TEST(ContentToolTest, ACrlfTableImportsLikeAnyOther) {
    ShippedCopy copy;
    for (const char* table : {"Level.csv", "DataKnife.csv", "DataBoss.csv", "DataTarget.csv"}) ToCrlf(copy.File(table));
    const RunResult result = RunTool({"import", "--content", copy.dir.path()});
    EXPECT_EQ(result.code, 0) << result.err;
    for (const std::string& name : ContentLoader::FileNames())
        EXPECT_EQ(ReadFile(copy.File(name)), ReadFile(fs::path(WHIRLWOOD_SOURCE_CONTENT_DIR) / name)) << name;
}

// A value of the wrong type is reported with file, record and field, and check exits with 1 like
// any other content failure.
TEST(ContentToolTest, CheckReportsRecordsThatDoNotLoad) {
    ShippedCopy copy;
    copy.Replace("levels.json", "\"expNextLevel\": 100", "\"expNextLevel\": \"lots\"");
    const RunResult result = RunTool({"check", "--content", copy.dir.path()});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.out.find("levels.json: record 0: field \"expNextLevel\": expected a number"), std::string::npos)
        << result.out;
}

}  // namespace

#ifdef WHIRLWOOD_HAS_SDL
// Loads each icon back through SDL_image, so a file with the right name but unreadable data fails.
// Width and height must both equal the size in the file name, and the pixel format must carry
// alpha.
TEST(ContentToolTest, IconsWritesEverySizeAsAPng) {
    testsupport::TempDir dir;
    const std::string icons = dir.File("share/icons");  // made with its parents
    const RunResult result = RunTool({"icons", icons});
    ASSERT_EQ(result.code, 0) << result.err;
    for (int size : art::AppIcon::kSizesPx) {
        const std::string path = icons + "/whirlwood-" + std::to_string(size) + ".png";
        SDL_Surface* picture = IMG_Load(path.c_str());
        ASSERT_NE(picture, nullptr) << path << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, size) << path;
        EXPECT_EQ(picture->h, size) << path;
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(picture->format->format)) << path;
        SDL_FreeSurface(picture);
    }
    // A file where the folder should be: one line naming it, and a failure.
    std::ofstream(dir.File("taken")) << "x";
    const RunResult blocked = RunTool({"icons", dir.File("taken")});
    EXPECT_EQ(blocked.code, 1);
    EXPECT_NE(blocked.err.find("icon folder " + dir.File("taken")), std::string::npos) << blocked.err;
}
#endif

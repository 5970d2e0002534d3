// Damaged content folders: the content tool's check and the game's start-up both refuse
// them with a message naming the file, quickly and with a short report, whatever the damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ContentTool.h"
#include "app/GameApp.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Runs the content tool and the game in-process against broken copies of the shipped content. A
// case copies that content into a fresh temporary folder, damages one file there and hands the
// folder to both programs through Capture, which gathers exit code, standard output and standard
// error into a Result. The tests then look for the expected message in that text. The damage has
// to be on the disk before either program starts.
struct Result {
    int code;
    std::string out, err;
};

// args is taken by value because argv points into its strings, which must stay alive and writable
// during the call. The buffers of std::cout and std::cerr must be put back before out and err go
// away, or the global streams would write into dead buffers.
Result Capture(int (*run)(int, char**), std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int code = run(int(argv.size()), argv.data());
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {code, out.str(), err.str()};
}

// Fits the tool to the two-argument function Capture takes. Capture has swapped the buffers by
// then, so the streams named here write into its Result.
int Tool(int argc, char** argv) { return ContentTool::Run(argc, argv, std::cout, std::cerr); }

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file is read whole before it is reopened, since opening it for writing empties it. The
// unnamed stream closes at the end of its statement, so the new text is there for the next reader.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json records = Json::parse(Slurp(file));
    edit(records);
    std::ofstream(file, std::ios::binary) << records.dump(1);
}

// Replaces the Level table's data rows (the header stays).
void LevelRows(const fs::path& dir, const std::string& rows) {
    std::ofstream(dir / "Level.csv", std::ios::binary) << "level,expNextLevel\n" << rows;
}

size_t Lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

TEST(DamagedContent, IsRefusedByTheCheckAndByTheGameWithAShortMessage) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        std::string message;
    };
    // Each message starts at the file name, and its numbers follow from the damage: the 17th
    // bracket is the first one past 16 levels, hence column 17, and j[3] is row 3 because rows
    // count from 0. The page range expects 2147483664 knives, more than a signed 32-bit int holds,
    // so the count must not wrap.
    const Case cases[] = {
        {"deep nesting", [](const fs::path& d) { std::ofstream(d / "stages.json") << std::string(200000, '['); },
         "stages.json: line 1, column 17: lists and objects nest deeper than 16 levels"},
        {"a huge knife count",
         [](const fs::path& d) { EditJson(d / "stages.json", [](Json& j) { j[3]["countKnifeNextStage"] = 2147483647; }); },
         "stages.json row 3: countKnifeNextStage 2147483647 is above 20"},
        {"a long list of angles",
         [](const fs::path& d) {
             EditJson(d / "stages.json", [](Json& j) {
                 Json angles = Json::array();
                 // The remainder keeps every angle within 0 to 359, so the length of the list is
                 // what stands out.
                 for (int i = 0; i < 100000; ++i) angles.push_back(i % 360);
                 j[2]["posApple1"] = angles;
             });
         },
         "stages.json row 2: posApple1 holds 100000 angles; the rim holds at most 18"},
        {"a number beyond the int range",
         [](const fs::path& d) { EditJson(d / "stages.json", [](Json& j) { j[4]["rotateID"] = 3000000000LL; }); },
         "stages.json: record 4: field \"rotateID\": 3000000000 is out of range for a whole number"},
        {"a carriage return in a name, shown",
         [](const fs::path& d) { EditJson(d / "knives.json", [](Json& j) { j[5]["spriteKnife"] = "knife_5\r"; }); },
         "knives.json row 5: spriteKnife \"knife_5\\r\" is not a known knife sprite"},
        {"a knife sprite the art does not draw",
         [](const fs::path& d) { EditJson(d / "knives.json", [](Json& j) { j[9]["spriteKnife"] = "junk"; }); },
         "knives.json row 9: spriteKnife \"junk\" is not a known knife sprite"},
        {"a page range that would overflow",
         [](const fs::path& d) { EditJson(d / "shop_pages.json", [](Json& j) { j[0]["idKnifeMin"] = -2147483647 - 1; }); },
         "shop_pages.json row 0: holds 2147483664 knives"},
        {"a record file that is a directory",
         [](const fs::path& d) {
             fs::remove(d / "challenges.json");
             fs::create_directory(d / "challenges.json");
         },
         "challenges.json: is a directory"},
        {"an empty level table", [](const fs::path& d) { std::ofstream(d / "Level.csv") << ""; },
         "Level.csv: has 0 data rows"},
        {"a short level table", [](const fs::path& d) { LevelRows(d, "0,100\n1,110\n"); }, "Level.csv: has 2 data rows"},
        {"a negative threshold", [](const fs::path& d) { LevelRows(d, "0,-5\n"); },
         "Level.csv: line 2: expNextLevel -5 must be above 0"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        const fs::path content = fs::path(dir.path()) / "content";
        fs::copy(testsupport::GameHarness::ShippedContent(), content, fs::copy_options::recursive);
        c.damage(content);

        const Result check = Capture(Tool, {"whirlwood-content", "check", "--content", content.string()});
        EXPECT_EQ(check.code, 1) << c.what;
        const std::string report = check.out + check.err;
        // Both sides get forward slashes, so a Windows path compares equal. The folder is part of
        // the text sought: the tool has to name the full path.
        EXPECT_NE(testsupport::ForwardSlashes(report).find(testsupport::ForwardSlashes(content.string() + "/" + c.message)), std::string::npos) << c.what << "\n" << report;
        EXPECT_LT(Lines(report), 120u) << c.what << ": one message per rule and list, and a cap";

        const Result game = Capture(GameApp::Run, {"whirlwood", "--headless", "--ticks", "5", "--data-dir", dir.path(),
                                               "--content", content.string()});
        EXPECT_EQ(game.code, 1) << c.what;
        EXPECT_NE(game.err.find(c.message), std::string::npos) << c.what << "\n" << game.err;
        EXPECT_LT(Lines(game.err), 120u) << c.what;
    }
}

// The Level table rows the game plays after its start-up check: every threshold it could
// loop on for ever, or that is not a number at all, stops the start with the same message.
TEST(DamagedContent, LevelRowsTheGameWouldPlayAreChecked) {
    for (const char* cell : {"-5", "nan", "abc", "0"}) {
        testsupport::TempDir dir;
        const fs::path content = fs::path(dir.path()) / "content";
        fs::copy(testsupport::GameHarness::ShippedContent(), content, fs::copy_options::recursive);
        std::string table = Slurp(content / "Level.csv");
        const std::string row = "\n7,";
        const size_t at = table.find(row) + row.size();
        // Replaces just the cell, from after the comma up to the line's end, leaving the other
        // rows valid.
        table.replace(at, table.find('\n', at) - at, cell);
        std::ofstream(content / "Level.csv", std::ios::binary) << table;

        const Result game = Capture(GameApp::Run, {"whirlwood", "--headless", "--ticks", "5", "--data-dir", dir.path(),
                                               "--content", content.string()});
        EXPECT_EQ(game.code, 1) << cell;
        EXPECT_NE(game.err.find("Level.csv: line 9: expNextLevel"), std::string::npos) << cell << "\n" << game.err;
        const Result check = Capture(Tool, {"whirlwood-content", "check", "--content", content.string()});
        EXPECT_NE(check.out.find("Level.csv: line 9: expNextLevel"), std::string::npos) << cell << "\n" << check.out;
    }
}

}  // namespace

// The save files on their own: what a file holds, the previous good copy kept beside it,
// bad files moved aside and never lost, failed writes that keep the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "game/data/Paths.h"
#include "game/data/SaveChallenge.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveLevel.h"
#include "game/data/SaveSystem.h"
#include "support/FailingFileStore.h"
#include "support/TempDir.h"

namespace {

using testsupport::FailingFileStore;
using testsupport::TempDir;

// Reads the raw bytes, so a test can look at a file without going through LoadData, which may move
// or restore it. A file that cannot be opened reads as an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes behind the save system's back to plant damage. The stream is a temporary, so the text is
// flushed and the file closed before the next statement runs.
void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Log lines with their level. NOTE: the engine's log cannot give back its default sink, so
// this one stays installed; it prints errors to stderr the way the test main has the
// default sink do.
std::vector<std::pair<engine::LogLevel, std::string>>& Lines() {
    // Static because the sink outlives the test that installed it: the lambda captures nothing and
    // reaches the list through this function, so it holds no pointer into a finished fixture.
    static std::vector<std::pair<engine::LogLevel, std::string>> lines;
    return lines;
}

// Clears the list before installing the sink, so calling this again in the middle of a test drops
// what was logged up to then.
void CaptureLog() {
    Lines().clear();
    engine::Log::SetSink([](engine::LogLevel level, const std::string& line) {
        Lines().emplace_back(level, line);
        if (level >= engine::LogLevel::Error) std::fprintf(stderr, "whirlwood error: %s\n", line.c_str());
    });
}

// True when a line of `level` contains every one of `parts`.
bool Logged(engine::LogLevel level, std::initializer_list<std::string> parts) {
    // The parts must sit together in one line of exactly this level. Their order within the line
    // is not checked.
    return std::any_of(Lines().begin(), Lines().end(), [&](const auto& entry) {
        return entry.first == level && std::all_of(parts.begin(), parts.end(), [&](const std::string& p) {
                   return entry.second.find(p) != std::string::npos;
               });
    });
}

bool LoggedAny(engine::LogLevel level) {
    return std::any_of(Lines().begin(), Lines().end(), [&](const auto& entry) { return entry.first == level; });
}

// Derives the other two fields from the apples so that records differ in more than one place: 5
// apples give countDola 1 and idKnifeSelect 5. The remainder takes the sign of a negative count.
SaveIventory Inventory(int apples) {
    SaveIventory s;
    s.countApple = apples;
    s.countDola = apples % 4;
    s.idKnifeSelect = apples % 7;
    return s;
}

// gtest builds a new fixture for each test, so no files carry over. The member order matters:
// saves is built from disk and path from dir, so disk and dir must be declared before them.
class SaveSystemTest : public ::testing::Test {
protected:
    TempDir dir;
    backend::NativeFileStore disk;
    SaveSystem saves{disk};
    std::string path = dir.File("iventory.fun");

    void SetUp() override { CaptureLog(); }
    // Loads through the save system on the real disk, with the effects a load has on a bad file.
    // The -1 means no record, so tests that use this helper must not store -1 apples.
    int Apples(const std::string& file) {
        auto s = saves.LoadData<SaveIventory>(file);
        return s ? s->countApple : -1;
    }
};

// The values sit at the edges of what a record can hold, since those are the ones a careless
// writer or reader would change. A failed save stops the test, because the loads below depend on
// it.
TEST_F(SaveSystemTest, EachRecordReadsBackExactlyAsWrittenWithItsTypeAndFieldNames) {
    SaveKnife knife;
    knife.unlock = {true, false, true};
    knife.cost = {0, 2, -1};
    SaveItem item;
    item.owenRate = {10, 0, 2147483647};
    item.unlock = {true, false, false};
    SaveChallenge challenge;
    challenge.levelBoss = {9, 0};
    challenge.idUnlock = {2, 0};
    challenge.levelUnlock = {7, 3};
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus is applied. Here countDola becomes 0 and idKnifeSelect -2.
    SaveIventory inventory = Inventory(-2147483647 - 1);
    SaveLevel level;
    // 0.1 has no exact binary form, so this catches a writer that prints too few digits. The same
    // goes for expNextLevel: with six digits, 123456.789 would come back as 123457.
    level.curentExp = 0.1f;
    level.level = 51;
    level.baseLevel = 5;
    level.expNextLevel = 123456.789f;

    ASSERT_TRUE(saves.SaveData(knife, dir.File("knife.fun")));
    ASSERT_TRUE(saves.SaveData(item, dir.File("items.fun")));
    ASSERT_TRUE(saves.SaveData(challenge, dir.File("challenge.fun")));
    ASSERT_TRUE(saves.SaveData(inventory, dir.File("iventory.fun")));
    ASSERT_TRUE(saves.SaveData(level, dir.File("level.fun")));

    auto k = saves.LoadData<SaveKnife>(dir.File("knife.fun"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->unlock, knife.unlock);
    EXPECT_EQ(k->cost, knife.cost);
    auto i = saves.LoadData<SaveItem>(dir.File("items.fun"));
    ASSERT_TRUE(i);
    EXPECT_EQ(i->owenRate, item.owenRate);
    EXPECT_EQ(i->unlock, item.unlock);
    auto c = saves.LoadData<SaveChallenge>(dir.File("challenge.fun"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->levelBoss, challenge.levelBoss);
    EXPECT_EQ(c->idUnlock, challenge.idUnlock);
    EXPECT_EQ(c->levelUnlock, challenge.levelUnlock);
    auto v = saves.LoadData<SaveIventory>(dir.File("iventory.fun"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->countApple, inventory.countApple);
    EXPECT_EQ(v->countDola, inventory.countDola);
    EXPECT_EQ(v->idKnifeSelect, inventory.idKnifeSelect);
    auto l = saves.LoadData<SaveLevel>(dir.File("level.fun"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->curentExp, level.curentExp) << "floats come back bit for bit";
    EXPECT_EQ(l->level, 51);
    EXPECT_EQ(l->baseLevel, 5);
    EXPECT_EQ(l->expNextLevel, level.expNextLevel);

    // The names as spelled, the type first and the fields in record order.
    const std::string text = Slurp(dir.File("level.fun"));
    // Searching backwards from position 0 can match at the very start alone, so this is a "starts
    // with" test. In the searches below, the quotes keep "level" from matching inside baseLevel or
    // the type name.
    EXPECT_EQ(text.rfind("{\"type\":\"SaveLevel\",\"curentExp\":", 0), 0u) << text;
    EXPECT_LT(text.find("\"level\""), text.find("\"baseLevel\""));
    EXPECT_LT(text.find("\"baseLevel\""), text.find("\"expNextLevel\""));
    EXPECT_NE(Slurp(dir.File("items.fun")).find("{\"type\":\"SaveItem\",\"owenRate\":[10,0,2147483647],\"unlock\":"),
              std::string::npos);
    EXPECT_NE(Slurp(dir.File("iventory.fun")).find("\"countApple\":-2147483648,\"countDola\":"), std::string::npos);
    EXPECT_FALSE(LoggedAny(engine::LogLevel::Warning)) << "nothing to complain about";
}

TEST_F(SaveSystemTest, AMissingFileIsReportedAndGivesNoRecord) {
    EXPECT_FALSE(saves.HasData(path));
    EXPECT_FALSE(saves.LoadData<SaveIventory>(path));
    // The message runs straight into the path with no space, and the test joins them the same way.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {"Save file not found in" + path}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "looking creates nothing";
}

// The copy trails by one differing record. After saves of 1, 2 and 3 the file holds 3 and the copy
// 2. Saving 3 again leaves the copy at 2, because replacing it with 3 would lose the last
// different record.
TEST_F(SaveSystemTest, EachSaveKeepsThePreviousRecordBeside) {
    const std::string backup = SaveSystem::BackupPath(path);
    EXPECT_EQ(backup, path + ".bak");
    saves.SaveData(Inventory(1), path);
    EXPECT_FALSE(Exists(backup)) << "nothing before the first save";
    saves.SaveData(Inventory(2), path);
    // The copy is an ordinary save file, so it can be loaded by its own path.
    EXPECT_EQ(Apples(backup), 1);
    saves.SaveData(Inventory(3), path);
    EXPECT_EQ(Apples(path), 3);
    EXPECT_EQ(Apples(backup), 2);
    saves.SaveData(Inventory(3), path);
    EXPECT_EQ(Apples(backup), 2) << "the same record again keeps the copy that differs";
}

TEST_F(SaveSystemTest, ABadFileIsMovedAsideAndThePreviousCopyRestoredAndPutBack) {
    saves.SaveData(Inventory(1), path);
    saves.SaveData(Inventory(2), path);
    // Stops in the middle of the object, as an interrupted write would. Record 2 is gone from here
    // on, so the load can bring back no more than record 1 from the copy.
    Put(path, "{\"type\":\"SaveIventory\",\"countApple\":");

    auto loaded = saves.LoadData<SaveIventory>(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->countApple, 1) << "the previous good copy";
    EXPECT_EQ(Slurp(path + ".corrupt"), "{\"type\":\"SaveIventory\",\"countApple\":");
    EXPECT_EQ(Slurp(path), Slurp(path + ".bak")) << "put back in place for the next start";
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {path, "not valid JSON", path + ".corrupt", "restored", path + ".bak"}));
}

// Each round finds the path free, because the load before it moved the damage aside, so no
// previous copy is made and there is nothing to restore. The names asked for are .corrupt, then
// .corrupt.1, then .corrupt.2.
TEST_F(SaveSystemTest, MovedAsideFilesAreNeverOverwritten) {
    for (int round = 0; round < 3; ++round) {
        saves.SaveData(Inventory(round), path);
        Put(path, "damage " + std::to_string(round));
        saves.LoadData<SaveIventory>(path);
    }
    EXPECT_EQ(Slurp(path + ".corrupt"), "damage 0");
    EXPECT_EQ(Slurp(path + ".corrupt.1"), "damage 1");
    EXPECT_EQ(Slurp(path + ".corrupt.2"), "damage 2");
}

TEST_F(SaveSystemTest, WithoutAGoodPreviousCopyTheStartingValuesStand) {
    saves.SaveData(Inventory(1), path);
    saves.SaveData(Inventory(2), path);
    Put(path, "");
    // The copy is damaged as well, in a different way from the main file, so the test can tell
    // which of the two ended up under which name. Both are kept, each beside its own original
    // name.
    Put(path + ".bak", "[1,2");
    EXPECT_FALSE(saves.LoadData<SaveIventory>(path));
    EXPECT_EQ(Slurp(path + ".corrupt"), "");
    EXPECT_EQ(Slurp(path + ".bak.corrupt"), "[1,2");
    EXPECT_FALSE(Exists(path)) << "a restart is a first start";
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {path, "empty", "damaged too", "starting values kept"}));
}

TEST_F(SaveSystemTest, OnlyThePreviousCopyLeftIsStillLoaded) {
    saves.SaveData(Inventory(1), path);
    saves.SaveData(Inventory(2), path);
    std::filesystem::remove(path);
    // HasData counts the copy too. A caller that asks HasData before loading would otherwise treat
    // this player as new.
    EXPECT_TRUE(saves.HasData(path));
    auto loaded = saves.LoadData<SaveIventory>(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->countApple, 1);
    EXPECT_EQ(Slurp(path), Slurp(path + ".bak")) << "put back in place";
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {path, "missing", "restored"}));
}

// A record that parses as JSON but is not what the game wrote is as bad as a torn file.
TEST_F(SaveSystemTest, RecordsThatAreNotTheGamesAreBad) {
    // The text is both what is planted and what must be found in the moved file. The problem is a
    // piece of the expected warning, and `what` names the row when a check fails.
    struct Row {
        const char* what;
        std::string text;
        std::string problem;
    };
    // The "no type" row has the right fields, which shows that fields alone do not make a record.
    // 4294967296 is 2 to the power 32 and would turn into 0 if cut down to 32 bits, so the range
    // must be checked before converting.
    const Row rows[] = {
        {"a list", "[1,2,3]", "not a save record"},
        {"no type", "{\"countApple\":1,\"countDola\":0,\"idKnifeSelect\":0}", "no record type"},
        {"another record", "{\"type\":\"SaveLevel\",\"curentExp\":1,\"level\":1,\"baseLevel\":0,\"expNextLevel\":5}",
         "holds a SaveLevel, not a SaveIventory"},
        {"missing field", "{\"type\":\"SaveIventory\",\"countApple\":1,\"countDola\":0}", "\"idKnifeSelect\" is missing"},
        {"text for a count", "{\"type\":\"SaveIventory\",\"countApple\":\"9\",\"countDola\":0,\"idKnifeSelect\":0}",
         "\"countApple\" is not a whole number"},
        {"fraction for a count", "{\"type\":\"SaveIventory\",\"countApple\":1.5,\"countDola\":0,\"idKnifeSelect\":0}",
         "\"countApple\" is not a whole number"},
        {"count too big", "{\"type\":\"SaveIventory\",\"countApple\":4294967296,\"countDola\":0,\"idKnifeSelect\":0}",
         "\"countApple\" is not a whole number"},
    };
    for (const Row& row : rows) {
        // Starts each row in an empty folder. Otherwise the second row's file would go to
        // .corrupt.1 and the check of .corrupt would read the first row's text.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        // Several rows expect the same words about a whole number, so lines from earlier rows must
        // go, or they could satisfy a later check.
        CaptureLog();
        Put(path, row.text);
        EXPECT_FALSE(saves.LoadData<SaveIventory>(path)) << row.what;
        EXPECT_EQ(Slurp(path + ".corrupt"), row.text) << row.what;
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, {path, row.problem})) << row.what;
    }
    const std::string knife = dir.File("knife.fun");
    // Entries are counted from 0, so entry 1 is the second one. The number 1 is not taken as true.
    Put(knife, "{\"type\":\"SaveKnife\",\"unlock\":[true,1],\"cost\":[0,0]}");
    EXPECT_FALSE(saves.LoadData<SaveKnife>(knife));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {knife, "\"unlock\" entry 1 is not true or false"}));
    Put(knife, "{\"type\":\"SaveKnife\",\"unlock\":[true],\"cost\":7}");
    EXPECT_FALSE(saves.LoadData<SaveKnife>(knife));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {knife, "\"cost\" is not a list"}));
}

// Before the damage the file holds 2 and the copy 1. Saving 3 must not turn the scribble into the
// copy, since that would destroy record 1, the last readable one before the new save.
TEST_F(SaveSystemTest, SavingOverAFileDamagedSinceItWasLoadedMovesItAsideFirst) {
    saves.SaveData(Inventory(1), path);
    saves.SaveData(Inventory(2), path);
    Put(path, "scribbled over");
    ASSERT_TRUE(saves.SaveData(Inventory(3), path));
    EXPECT_EQ(Apples(path), 3);
    EXPECT_EQ(Slurp(path + ".corrupt"), "scribbled over");
    EXPECT_EQ(Apples(path + ".bak"), 1) << "a bad file never becomes the previous copy";
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {path, path + ".corrupt"}));
}

TEST_F(SaveSystemTest, AFailedWriteKeepsThePreviousFileAndSaysWhichFile) {
    // Passes calls on to the real disk until told to fail. The fixture's own `saves` reads that
    // disk directly, so Apples reports what is really there after the failure.
    FailingFileStore failing(disk);
    SaveSystem onFullDisk(failing);
    onFullDisk.SaveData(Inventory(1), path);
    failing.FailWrites(FailingFileStore::Failure::DiskFull);
    EXPECT_FALSE(onFullDisk.SaveData(Inventory(2), path));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {path, "No space left on device"}));
    failing.FailWrites(FailingFileStore::Failure::None);
    EXPECT_EQ(Apples(path), 1);
    EXPECT_TRUE(onFullDisk.SaveData(Inventory(3), path)) << "the next save writes again";
    EXPECT_EQ(Apples(path), 3);
}

// A disk that writes but cannot rename in place (a file with the immutable flag, say).
class NoRenameStore : public FailingFileStore {
public:
    using FailingFileStore::FailingFileStore;
    // Replaces the rename alone; other calls behave as in the base class. Callers may pass a null
    // error, so it is checked before the message is stored.
    bool Rename(const std::string& from, const std::string&, std::string* error) override {
        if (error) *error = "cannot rename " + from + ": Operation not permitted";
        return false;
    }
};

// The plain `saves` prepares the files, because its store can rename. Then `cannotMove` meets the
// torn file in the same folder.
TEST_F(SaveSystemTest, ABadFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    NoRenameStore stuck(disk);
    SaveSystem cannotMove(stuck);
    saves.SaveData(Inventory(1), path);
    saves.SaveData(Inventory(2), path);
    Put(path, "torn");

    auto loaded = cannotMove.LoadData<SaveIventory>(path);
    ASSERT_TRUE(loaded) << "the previous copy still serves this session";
    EXPECT_EQ(loaded->countApple, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {path, "could not be moved aside", "restored"}));
    EXPECT_EQ(Slurp(path), "torn");
    // Saving is refused because the torn file could not be kept under another name, so writing
    // would wipe out its contents. The refusal leaves the copy alone as well.
    EXPECT_FALSE(cannotMove.SaveData(Inventory(5), path));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {"Not saving " + path}));
    EXPECT_EQ(Slurp(path), "torn");
    EXPECT_EQ(Apples(path + ".bak"), 1);
}

TEST_F(SaveSystemTest, DeleteDataRemovesTheFileAndItsCopyButKeepsMovedAsideFiles) {
    saves.SaveData(Inventory(1), path);
    saves.SaveData(Inventory(2), path);
    // Planted by hand to stand for damage from an earlier session; deleting a save must leave it
    // in place.
    Put(path + ".corrupt", "old damage");
    EXPECT_TRUE(saves.DeleteData(path));
    EXPECT_FALSE(Exists(path));
    EXPECT_FALSE(Exists(path + ".bak"));
    EXPECT_TRUE(Exists(path + ".corrupt"));
    EXPECT_TRUE(saves.DeleteData(path)) << "already gone is fine";
}

TEST(PathsTest, NamesAreFormedInTheDataFolderAndFollowItWhenItChanges) {
    const Paths& a = Paths::For("/data/a");
    EXPECT_EQ(a.level, "/data/a/level.fun");
    EXPECT_EQ(a.challenge, "/data/a/challenge.fun");
    EXPECT_EQ(a.items, "/data/a/items.fun");
    EXPECT_EQ(a.knife, "/data/a/knife.fun");
    EXPECT_EQ(a.iventory, "/data/a/iventory.fun");
    // Compares addresses: asking for the same folder again gives the same object, not an equal
    // one. The test does not read `a` again after asking for another folder.
    EXPECT_EQ(&Paths::For("/data/a"), &a);
    EXPECT_EQ(Paths::For("/data/b").knife, "/data/b/knife.fun");
}

}  // namespace

// A restart on damaged save files: each bad file falls back to its previous good copy (or
// the authored values), is kept aside for a look, and costs nothing from the other files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SaveStatus.h"
#include "engine/WriteBehindFileStore.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/data/Keys.h"
#include "game/data/Paths.h"
#include "game/data/RecordBook.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveSystem.h"
#include "game/screens/UI.h"
#include "game/shop/ShopKnifeItem.h"
#include "game/shop/UIShop.h"
#include "support/FailingFileStore.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;
using testsupport::TempDir;

// One value per save file a launch can lose on its own; Name gives the file on disk and ExpectStep
// the values that belong to it.
enum class File { Knife, Items, Challenge, Iventory, Level };
// A value added to the enum has to go in here too, or the check that the other files kept their
// progress passes over it.
constexpr File kAllFiles[] = {File::Knife, File::Items, File::Challenge, File::Iventory, File::Level};

const char* Name(File f) {
    switch (f) {
        case File::Knife: return "knife.fun";
        case File::Items: return "items.fun";
        case File::Challenge: return "challenge.fun";
        case File::Iventory: return "iventory.fun";
        case File::Level: return "level.fun";
    }
    return "";
}

// Reads the bytes as they are, past the game's file store, so what it returns is what is on the
// disk. A file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are written before the next launch reads them.
void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// True when a single log line holds all the parts, in any order; parts spread over several lines
// do not count. Callers clear the history first, so lines from an earlier launch cannot match.
bool Logged(std::initializer_list<std::string> parts) {
    const auto& lines = engine::Log::History();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return line.find(p) != std::string::npos; });
    });
}

// Progress step 0 is the authored state of a fresh game; steps 1 and 2 are two later
// sessions. Each file's share of a step can be set and checked on its own.
void Apply(GameManager& gm, LevelSystem& levels, int step) {
    gm.dataKnife[5]->isUnlock = step >= 1;
    gm.dataKnife[6]->isUnlock = step >= 2;
    gm.dataKnife[7]->isUnlock = step >= 1;  // equipped from step 1 on: owned in every later copy
    // Counts down, 2, 1, 0, so the three steps differ. Step 0 has to equal the authored cost.
    gm.dataKnife[54]->cost = 2 - step;
    gm.dataItem[0]->ownedRate = 10 * step;
    gm.dataItem[0]->isUnlock = step >= 1;
    gm.dataChallenges[1]->levelBoss = step;
    gm.dataChallenges[1]->levelUnlock = 3 + 2 * step;
    gm.countApple = 100 * step;
    gm.countDola = step;
    // The equipped knife must be owned whichever file falls back. With knife.fun back at step 1
    // and iventory.fun at step 2, knife 5 is equipped and owned since step 1; the other way round
    // it is knife 7, still owned at step 2.
    gm.idKnifeSelect = (step == 0 ? 0 : step == 1 ? 7 : 5);
    // Multiples of 1.5 and 25.5 are exact in a float, so ExpectStep can compare them with plain
    // equality after a save and a load.
    levels.currentExp = 1.5f * float(step);
    levels.level = step;
    levels.baseLevel = step;
    levels.expNextLevel = 25.5f * float(step);  // 0 as authored
}

// Writes all five files. A second call turns the records of the first into the previous copies,
// which is what PlayTwoSessions relies on.
void SaveAll(GameManager& gm, LevelSystem& levels) {
    gm.SaveKnifes();
    gm.SaveItems();
    gm.SaveChallenge();
    gm.SaveIven();
    levels.Save();
}

// Checks the share of one file, so a test can expect different steps from different files in the
// same launch: after a damaged knife.fun, knives at step 1 beside 200 apples from step 2.
void ExpectStep(GameManager& gm, LevelSystem& levels, File file, int step, const std::string& what) {
    SCOPED_TRACE(what + ", " + Name(file) + " at step " + std::to_string(step));
    switch (file) {
        case File::Knife:
            EXPECT_EQ(gm.dataKnife[5]->isUnlock, step >= 1);
            EXPECT_EQ(gm.dataKnife[6]->isUnlock, step >= 2);
            EXPECT_EQ(gm.dataKnife[54]->cost, 2 - step);
            break;
        case File::Items:
            EXPECT_EQ(gm.dataItem[0]->ownedRate, 10 * step);
            EXPECT_EQ(gm.dataItem[0]->isUnlock, step >= 1);
            break;
        case File::Challenge:
            EXPECT_EQ(gm.dataChallenges[1]->levelBoss, step);
            EXPECT_EQ(gm.dataChallenges[1]->levelUnlock, 3 + 2 * step);
            break;
        case File::Iventory:
            EXPECT_EQ(gm.countApple, 100 * step);
            EXPECT_EQ(gm.countDola, step);
            EXPECT_EQ(gm.idKnifeSelect, (step == 0 ? 0 : step == 1 ? 7 : 5));
            break;
        case File::Level:
            EXPECT_EQ(levels.currentExp, 1.5f * float(step));
            EXPECT_EQ(levels.level, step);
            // A new player's first threshold is the level table's.
            EXPECT_EQ(levels.expNextLevel, step == 0 ? gm.dataLevel[0]->expNextLevel : 25.5f * float(step));
            break;
    }
}

class SaveDamageTest : public ::testing::Test {
protected:
    // Declared before the harness and so destroyed after it: the folder is still there when the
    // last game closes and its pending saves land.
    TempDir dir;
    // Null until the first Launch, so gm() and levels() need one before them. Each Launch replaces
    // the game, and references taken earlier must not be used after it.
    std::unique_ptr<GameHarness> h;

    void Launch() {
        // The old game has to be gone before the new one is built. Assigning alone would construct
        // the second game first, with both alive on the same folder and the same static instances.
        h.reset();
        h = std::make_unique<GameHarness>(1, dir.path());
        h->Run(1);
    }
    GameManager& gm() { return h->manager(); }
    LevelSystem& levels() { return *LevelSystem::ins; }
    std::string PathOf(File f) { return dir.File(Name(f)); }

    // Two sessions of play: every file holds step 2, its previous copy step 1.
    void PlayTwoSessions() {
        Launch();
        // The second round saves over the records of the first, which leaves step 1 as the
        // previous copy of each file.
        for (int step : {1, 2}) {
            Apply(gm(), levels(), step);
            SaveAll(gm(), levels());
        }
        h->host().FlushSaves();  // the files are damaged on the disk, behind the game's back
    }
};

// Each row starts from an empty folder, plays two sessions, spoils one file on the disk and
// launches twice: the first launch has to recover, the second has to find nothing left to recover.
TEST_F(SaveDamageTest, EachDamagedFileFallsBackAloneAndIsKeptAside) {
    struct Row {
        const char* what;
        File file;
        // Takes the good bytes of the step 2 file and returns the bad ones to put in their place.
        std::function<std::string(const std::string& good)> damage;
        // Decides the step expected after the launch: 1 from the previous copy, or 0, the authored
        // values, when that copy is removed as well.
        bool keepPreviousCopy;
    };
    // In the first "not JSON" row the literal is split because the E after \x7f is a hex digit and
    // would join the escape. Its length, 11, is given because the text holds a zero byte, where a
    // plain C string would end.
    const Row rows[] = {
        {"empty", File::Knife, [](const std::string&) { return std::string(); }, true},
        {"truncated", File::Knife, [](const std::string& g) { return g.substr(0, g.size() / 2); }, true},
        {"truncated", File::Iventory, [](const std::string& g) { return g.substr(0, g.size() - 3); }, true},
        {"not JSON", File::Items, [](const std::string&) { return std::string("\x7f" "ELF\x01\x00 junk", 11); }, true},
        {"not JSON", File::Level, [](const std::string&) { return std::string("curentExp=3"); }, true},
        {"wrong type", File::Challenge,
         [](const std::string&) { return std::string("{\"type\":\"SaveItem\",\"owenRate\":[1],\"unlock\":[true]}"); }, true},
        {"wrong type", File::Iventory,
         [](const std::string& g) {
             std::string s = g;
             // The 12 is the length of "SaveIventory". The rest of the record stays valid, so the
             // type name alone has to get the file refused. If the name were not found, replace
             // would throw.
             s.replace(s.find("SaveIventory"), 12, "SaveInventory");
             return s;
         },
         true},
        {"field of the wrong kind", File::Level,
         [](const std::string&) {
             // One bad field spoils the whole record: the level of 9 is readable, yet the launch
             // must show level 1 from the previous copy.
             return std::string("{\"type\":\"SaveLevel\",\"curentExp\":\"lots\",\"level\":9,\"baseLevel\":0,\"expNextLevel\":1}");
         },
         true},
        {"truncated, no previous copy", File::Items, [](const std::string& g) { return g.substr(0, 20); }, false},
        {"empty, no previous copy", File::Level, [](const std::string&) { return std::string(); }, false},
    };
    for (const Row& row : rows) {
        const std::string what = std::string(row.what) + " " + Name(row.file);
        h.reset();  // the last game's pending saves land before its folder is wiped
        // The folder is shared by all rows, so copies and .corrupt files of the row before must
        // go, or this row's checks would find them. remove_all takes the folder too, hence the
        // next line.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        PlayTwoSessions();
        const std::string path = PathOf(row.file);
        const std::string damaged = row.damage(Slurp(path));
        // The old game is still open here, but its saves were flushed, so closing it in Launch has
        // nothing pending to write over the damage.
        Put(path, damaged);
        if (!row.keepPreviousCopy) std::filesystem::remove(SaveSystem::BackupPath(path));
        engine::Log::ClearHistory();

        Launch();
        const int expected = row.keepPreviousCopy ? 1 : 0;
        ExpectStep(gm(), levels(), row.file, expected, what);
        for (File other : kAllFiles)
            if (other != row.file) ExpectStep(gm(), levels(), other, 2, what + ": nothing else is lost");
        // The file set aside must match byte for byte, so nothing of the damaged save is lost.
        EXPECT_EQ(Slurp(path + ".corrupt"), damaged) << what;
        EXPECT_TRUE(Logged({path, "damaged", path + ".corrupt"})) << what;
        h->host().FlushSaves();
        // Without a previous copy the game runs on authored values and the path stays empty, since
        // nothing has been saved yet.
        EXPECT_EQ(std::filesystem::exists(path), row.keepPreviousCopy) << what << ": restored copy put back";

        Launch();  // and once more: the recovery itself lasts
        ExpectStep(gm(), levels(), row.file, expected, what + ", again");
        // A numbered second copy would mean the restart found the file damaged again.
        EXPECT_FALSE(std::filesystem::exists(path + ".corrupt.1")) << what;
    }
}

// Content added or removed since a file was written: the entries both have come back, the
// rest keep their authored values, and the file is good as it is.
TEST_F(SaveDamageTest, ArraysShorterOrLongerThanTheRecordsRestoreWhatBothHave) {
    PlayTwoSessions();
    // Works on the store of the game running now, so it is used only before Launch replaces that
    // game. Both records are well formed; just their lengths are unusual.
    SaveSystem saves(h->host().files());
    SaveKnife shortKnife;
    shortKnife.unlock = {true, true, true, true, true, true, true, true};  // knives 0-7
    // Shorter than unlock on purpose: each list counts up to its own end. Knife 6 is unlocked by
    // the file but keeps its authored cost of 150.
    shortKnife.cost = {0, 1, 2, 3, 4, 5};                                // knives 0-5 only
    saves.SaveData(shortKnife, PathOf(File::Knife));
    SaveItem longItems;
    // Three entries more than the six power-ups. Entry 5 lands as 45, and 46 to 48 have no item to
    // go to.
    longItems.owenRate = {40, 41, 42, 43, 44, 45, 46, 47, 48};
    longItems.unlock = {true, true, true, true, true, true, true, true, true};
    saves.SaveData(longItems, PathOf(File::Items));
    engine::Log::ClearHistory();

    Launch();
    EXPECT_TRUE(gm().dataKnife[7]->isUnlock);
    EXPECT_FALSE(gm().dataKnife[8]->isUnlock) << "beyond the file: authored";
    EXPECT_EQ(gm().dataKnife[5]->cost, 5);
    EXPECT_EQ(gm().dataKnife[6]->cost, 150) << "beyond the file: authored";
    // The record saved before this one had cost 0 here, from step 2. Getting 2 shows that missing
    // entries come from the authored data, not from the previous copy.
    EXPECT_EQ(gm().dataKnife[54]->cost, 2);
    // Stops the test before index 5 is used on a shorter list.
    ASSERT_EQ(gm().dataItem.size(), 6u);
    EXPECT_EQ(gm().dataItem[5]->ownedRate, 45);
    EXPECT_TRUE(gm().dataItem[5]->isUnlock);
    ExpectStep(gm(), levels(), File::Iventory, 2, "untouched file");
    // Both knife lists are short, with 8 and 6 entries, yet they share one line, which names the
    // 8.
    EXPECT_TRUE(Logged({PathOf(File::Knife), "8 entries for 140 knives"}));
    EXPECT_TRUE(Logged({PathOf(File::Items), "9 entries for 6 power-ups"}));
    auto count = std::count_if(engine::Log::History().begin(), engine::Log::History().end(),
                               [&](const std::string& l) { return l.find("entries for") != std::string::npos; });
    EXPECT_EQ(count, 2) << "one line per file";
    EXPECT_FALSE(std::filesystem::exists(PathOf(File::Knife) + ".corrupt"));
}

// The main file is good and only its previous copy is unusable. The start has to clear the way, so
// that later saves can write a new copy there.
TEST(SaveAccessTest, ADamagedPreviousCopyIsSaidAtStartAndSetAsideNotFailedAtEverySave) {
    testsupport::TempDir dir;
    {
        testsupport::GameHarness h(1, dir.path());
        h.Run(1);
        h.manager().AddApple(30);
        h.host().FlushSaves();
    }
    const std::string backup = Paths::For(dir.path()).iventory + ".bak";
    // A regular file at this path would make create_directories fail. Removing one that does not
    // exist is no error.
    std::filesystem::remove(backup);
    std::filesystem::create_directories(backup);  // a folder in place of the copy
    engine::Log::ClearHistory();
    testsupport::GameHarness h(1, dir.path());
    h.Run(1);
    int said = 0;
    for (const std::string& line : engine::Log::History())
        said += line.find("The previous copy " + backup + " is damaged") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(std::filesystem::is_directory(backup + ".corrupt"));
    // Flushing in every round makes each save reach the disk by itself, so the previous copy has
    // to be writable several times over.
    for (int n = 0; n < 3; ++n) {
        h.manager().AddApple(1);
        h.host().FlushSaves();
    }
    // The history was last cleared before the launch, so this covers the start as well as the
    // three saves.
    for (const std::string& line : engine::Log::History())
        EXPECT_EQ(line.find("Could not"), std::string::npos) << line;
    EXPECT_TRUE(std::filesystem::is_regular_file(backup));
}

TEST(SaveAccessTest, SaveFilesTheDiskWillNotLetUsReadAreSaidAtStartAndNeverWrittenOver) {
    testsupport::TempDir dir;
    {
        testsupport::GameHarness h(1, dir.path());
        h.Run(1);
        h.manager().AddApple(3980);
        h.host().FlushSaves();
    }
    const std::string inventory = Paths::For(dir.path()).iventory;
    // Reads past the game's store, so the failing reads set up below do not affect it.
    auto onDisk = [&] {
        std::ifstream in(inventory, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string before = onDisk();
    // Makes sure there is real progress to protect; without this, the comparison at the end could
    // hold between two empty strings.
    ASSERT_NE(before.find("\"countApple\":3980"), std::string::npos);
    {
        // Each layer uses the one declared above it: the game writes to the store, the store to
        // the failing disk, that to the real one. Destruction runs in reverse, so the game closes
        // while its store still exists.
        backend::NativeFileStore real;
        testsupport::FailingFileStore disk(real);
        // Set before the game is built, so its very first read fails.
        disk.FailReads(true);
        engine::WriteBehindFileStore store(disk);
        engine::Log::ClearHistory();
        testsupport::GameHarness h(1, dir.path(), "", std::nullopt, true, [&](engine::EngineServices& s) { s.files = &store; });
        h.Run(1);
        bool said = false;
        // The file and the reason must stand in the same line.
        for (const std::string& line : engine::Log::History())
            said = said || (line.find("Save file " + inventory + " cannot be read") != std::string::npos &&
                            line.find("Input/output error") != std::string::npos);
        EXPECT_TRUE(said) << "the start names the file and the reason";
        EXPECT_EQ(engine::SaveStatus::Notice(), "Progress can't be saved: a save file can't be read");
        h.manager().AddApple(5);  // the game plays on
        // Gives a wrongly queued save the chance to reach the disk before the file is compared.
        store.Flush();
    }
    EXPECT_EQ(onDisk(), before) << "the file the game could not read is never written over";
    testsupport::GameHarness h(1, dir.path());
    h.Run(1);
    // Exactly 3980: the 5 apples of the session that could not read the file are not in it.
    EXPECT_EQ(h.manager().countApple, 3980) << "the next start that can read it has it all";
}

// The disk lets the game read its files again while it runs: the disk's progress comes back
// with this session's added to it, and saving resumes (its own copy kept as the previous).
TEST(SaveAccessTest, FilesThatCanBeReadAgainAreTakenBackWithTheSessionsProgress) {
    testsupport::TempDir dir;
    {
        testsupport::GameHarness h(1, dir.path());
        h.Run(1);
        h.manager().AddApple(3980);
        h.manager().UnlockKnife(5);
        // Set directly on the field, so it needs its own Save; the calls around it save by
        // themselves.
        LevelSystem::ins->level = 34;
        LevelSystem::ins->Save();
        RecordBook::ins->BossBeaten();
        RecordBook::ins->BossBeaten();
        h.host().engine().prefs().SetInt(Keys::HighScore, 2242);
        h.host().FlushSaves();
    }
    const Paths paths = Paths::For(dir.path());
    backend::NativeFileStore real;
    testsupport::FailingFileStore disk(real);
    disk.FailReads(true);
    engine::WriteBehindFileStore store(disk);
    // On the same failing store, so the preferences become unreadable and readable together with
    // the save files.
    engine::Preferences prefsOnDisk(store, dir.path());
    testsupport::GameHarness h(1, dir.path(), "", std::nullopt, true, [&](engine::EngineServices& s) {
        s.files = &store;
        s.prefs = &prefsOnDisk;
    });
    h.Run(1);
    // Confirms that the reads failed. Had the game loaded its files, the sums below would prove
    // nothing about the merge.
    ASSERT_EQ(h.manager().countApple, 0) << "plays on from the start values";
    ASSERT_EQ(h.manager().highScore, 0);
    // The session's own changes, chosen to differ from what is on the disk: 5 apples, another
    // knife, a third boss and the sound off.
    h.manager().AddApple(5);
    h.manager().UnlockKnife(6);
    RecordBook::ins->BossBeaten();
    h.host().engine().prefs().SetInt(Keys::Sound, 0);
    h.RunSeconds(2);
    EXPECT_EQ(Slurp(paths.iventory).find("\"countApple\":5"), std::string::npos) << "still not written over";

    engine::Log::ClearHistory();
    disk.FailReads(false);
    // The test gives the game no signal; it has to notice by itself, while running, that the files
    // can be read.
    h.RunSeconds(1.5);
    EXPECT_TRUE(Logged({"Save file " + paths.iventory + " can be read again"}));
    // The disk's 3980 plus the 5 earned since the start from 0.
    EXPECT_EQ(h.manager().countApple, 3985);
    EXPECT_TRUE(h.manager().dataKnife[5]->isUnlock);
    EXPECT_TRUE(h.manager().dataKnife[6]->isUnlock);
    ASSERT_TRUE(UI::ins && UI::ins->shop && UI::ins->shop->shopKnife.size() > 5);
    EXPECT_TRUE(UI::ins->shop->shopKnife[5]->unlock) << "the shop shows it owned: no paying twice";
    EXPECT_EQ(LevelSystem::ins->level, 34);
    EXPECT_EQ(RecordBook::ins->data().bossesBeaten, 3);
    EXPECT_EQ(h.manager().highScore, 2242);
    // The fallback is 1, so a 0 can only come from the value set in the session.
    EXPECT_EQ(h.host().engine().prefs().GetInt(Keys::Sound, 1), 0);
    EXPECT_EQ(engine::SaveStatus::Notice(), "");
    // One more save shows both copies: 3986 in the file, and 3985 in the previous copy, which
    // proves the merged record had itself been saved.
    h.manager().AddApple(1);
    store.Flush();
    EXPECT_NE(Slurp(paths.iventory).find("\"countApple\":3986"), std::string::npos) << Slurp(paths.iventory);
    EXPECT_NE(Slurp(paths.iventory + ".bak").find("\"countApple\":3985"), std::string::npos);
    EXPECT_NE(Slurp(paths.level).find("\"level\":34"), std::string::npos);
    EXPECT_NE(Slurp(paths.records).find("\"bossesBeaten\":3"), std::string::npos);
    const std::string prefs = Slurp(dir.File("prefs.txt"));
    // The line break is part of the search, so a longer number starting with the same digits does
    // not match.
    EXPECT_NE(prefs.find("i HighScore 2242\n"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("i Sound 0\n"), std::string::npos) << prefs;
}

}  // namespace

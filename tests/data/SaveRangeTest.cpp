// Save files that parse but hold values the game cannot use: each value is mended on load
// with a warning naming the file, the field and the value, nothing is saved that would
// fail the next load, and the game then plays without a fault.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/LevelSystem.h"
#include "game/data/SaveCheck.h"
#include "game/data/SaveSystem.h"
#include "game/play/ControlGame.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;
using testsupport::TempDir;
using Json = nlohmann::ordered_json;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Logged(std::initializer_list<std::string> parts) {
    const auto& lines = engine::Log::History();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return line.find(p) != std::string::npos; });
    });
}

// Every value the game reads from the saves, in the range the game can use.
void ExpectUsable(GameManager& gm, LevelSystem& levels, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_GE(gm.countApple, 0);
    EXPECT_LE(gm.countApple, SaveCheck::kMaxAppleCount);
    EXPECT_GE(gm.countDola, 0);
    EXPECT_LE(gm.countDola, 3);
    ASSERT_GE(gm.idKnifeSelect, 0);
    ASSERT_LT(gm.idKnifeSelect, int(gm.dataKnife.size()));
    EXPECT_TRUE(gm.dataKnife[gm.idKnifeSelect]->isUnlock);
    EXPECT_TRUE(gm.dataKnife[0]->isUnlock);
    for (const auto& knife : gm.dataKnife) EXPECT_GE(knife->cost, 0);
    for (const auto& item : gm.dataItem) {
        EXPECT_GE(item->ownedRate, 0);
        EXPECT_LE(item->ownedRate, SaveCheck::kMaxOwnedRate);
    }
    for (const auto& c : gm.dataChallenges) {
        EXPECT_GE(c->levelBoss, 0);
        EXPECT_LE(c->levelBoss, 9);
        EXPECT_GE(c->idUnlock, 0);
        EXPECT_LE(c->idUnlock, int(c->knifeUnlock.size()));
        if (c->idUnlock == int(c->knifeUnlock.size())) {
            EXPECT_GT(c->levelUnlock, 9) << "every reward given: no reward rung left in reach";
        }
        EXPECT_GE(c->levelUnlock, 3);
    }
    EXPECT_GE(levels.level, 0);
    EXPECT_GE(levels.baseLevel, 0);
    EXPECT_LE(levels.baseLevel, 6);
    EXPECT_GE(levels.currentExp, 0.0f);
    EXPECT_GE(levels.expNextLevel, 0.0f);
    EXPECT_GE(gm.highScore, 0);
    EXPECT_GE(gm.highStage, 1);
}

// A run with a press every few ticks, a restart after each end: long enough to collect
// coins, cut apples and clear stages on the values just loaded.
void Play(GameHarness& h, int ticks) {
    h.StartRun();
    for (int t = 0; t < ticks; ++t) {
        if (t % 9 == 0) h.host().PressNext();
        h.host().Tick();
        if (h.game().gameStatus == GameStatus::None || h.game().gameStatus == GameStatus::EndGame) {
            h.Run(200);
            h.game().modePlay = ModePlay::Normal;
            h.game().RestartGame();
        }
    }
}

class SaveRangeTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<GameHarness> h;

    void Launch() {
        h.reset();
        h = std::make_unique<GameHarness>(7, dir.path());
        h->Run(1);
    }
    GameManager& gm() { return h->manager(); }
    std::string PathOf(const std::string& name) { return dir.File(name); }

    // A played profile: every file written once, with values mid-way through the game.
    void WriteGoodFiles() {
        Launch();
        gm().dataKnife[3]->isUnlock = true;
        gm().idKnifeSelect = 3;
        gm().countDola = 1;
        gm().dataItem[3]->ownedRate = 20;
        gm().dataItem[3]->isUnlock = true;
        gm().dataChallenges[1]->levelBoss = 4;
        LevelSystem::ins->level = 3;
        LevelSystem::ins->expNextLevel = 40;
        gm().SaveKnifes();
        gm().SaveItems();
        gm().SaveChallenge();
        gm().AddApple(250);
        LevelSystem::ins->Save();
        h->engine().prefs().SetInt(Keys::HighScore, 42);
        h->engine().prefs().SetInt(Keys::HighStage, 7);
        h.reset();
    }
};

// Every field of every file, one at a time: below its range, far above it, and of the
// wrong kind. A value out of range is mended where it is read; a wrong kind makes the file
// damaged (kept aside, the previous copy restored). Either way the game plays on.
TEST_F(SaveRangeTest, EveryFieldOutOfRangeOrOfTheWrongKindIsMendedAndPlays) {
    struct Field {
        const char* file;
        const char* name;
        int entry;  // -1: a plain field, else the entry of a list
    };
    const Field fields[] = {
        {"iventory.fun", "countApple", -1}, {"iventory.fun", "countDola", -1}, {"iventory.fun", "idKnifeSelect", -1},
        {"knife.fun", "unlock", 0},         {"knife.fun", "cost", 5},          {"items.fun", "owenRate", 3},
        {"items.fun", "unlock", 3},         {"challenge.fun", "levelBoss", 1}, {"challenge.fun", "idUnlock", 1},
        {"challenge.fun", "levelUnlock", 1}, {"level.fun", "curentExp", -1},   {"level.fun", "level", -1},
        {"level.fun", "baseLevel", -1},     {"level.fun", "expNextLevel", -1},
    };
    const Json values[] = {-1, INT_MAX, "many"};
    for (const Field& field : fields) {
        for (const Json& value : values) {
            const std::string path = PathOf(field.file);
            const std::string what = std::string(field.file) + " " + field.name + " = " + value.dump();
            h.reset();  // the last game's pending saves land before its folder is wiped
            std::filesystem::remove_all(dir.path());
            std::filesystem::create_directories(dir.path());
            WriteGoodFiles();
            Json record = Json::parse(Slurp(path));
            Json& slot = field.entry < 0 ? record[field.name] : record[field.name][std::size_t(field.entry)];
            // A true/false list takes no number: any number there is of the wrong kind too.
            const bool wrongKind = value.is_string() || slot.is_boolean();
            slot = value;
            std::ofstream(path, std::ios::binary) << record.dump();
            engine::Log::ClearHistory();

            Launch();
            ExpectUsable(gm(), *LevelSystem::ins, what + ", loaded");
            if (wrongKind) {
                EXPECT_TRUE(Logged({path, "damaged"})) << what;
                EXPECT_TRUE(std::filesystem::exists(path + ".corrupt")) << what;
            } else {
                // Experience is a real number: INT_MAX reads back as the nearest float.
                const std::string shown = value == INT_MAX && std::string(field.file) == "level.fun" &&
                                                  std::string(field.name).find("xp") != std::string::npos
                                              ? "2147483648"
                                              : value.dump();
                EXPECT_TRUE(Logged({path, field.name, shown})) << what << ": names file, field and value";
                EXPECT_FALSE(std::filesystem::exists(path + ".corrupt")) << what << ": mended, not set aside";
            }
            Play(*h, 900);
            ExpectUsable(gm(), *LevelSystem::ins, what + ", after play");
        }
    }
}

TEST_F(SaveRangeTest, ApplesSaturateAndNoBadValueReachesAFileOrItsPreviousCopy) {
    Launch();
    gm().AddApple(SaveCheck::kMaxAppleCount - 1);
    gm().AddApple(2);
    EXPECT_EQ(gm().countApple, SaveCheck::kMaxAppleCount);
    gm().AddApple(INT_MAX);
    EXPECT_EQ(gm().countApple, SaveCheck::kMaxAppleCount);
    gm().AddApple(-5);
    EXPECT_EQ(gm().countApple, SaveCheck::kMaxAppleCount - 5);

    // A bug elsewhere leaves a value the load check refuses: the file gets the mended one.
    gm().countDola = 7;
    gm().SaveIven();
    gm().countDola = -2;
    gm().SaveIven();
    h->host().FlushSaves();
    const std::string path = PathOf("iventory.fun");
    for (const std::string& file : {path, SaveSystem::BackupPath(path)}) {
        Json saved = Json::parse(Slurp(file));
        EXPECT_GE(saved["countDola"].get<int>(), 0) << file;
        EXPECT_LE(saved["countDola"].get<int>(), 3) << file;
        EXPECT_GE(saved["countApple"].get<int>(), 0) << file;
    }
    Launch();
    EXPECT_EQ(gm().countApple, SaveCheck::kMaxAppleCount - 5);
}

TEST_F(SaveRangeTest, BestScoreAndStageBelowTheirStartReadAsTheStart) {
    Launch();
    h->engine().prefs().SetInt(Keys::HighScore, -4);
    h->engine().prefs().SetInt(Keys::HighStage, -3);
    engine::Log::ClearHistory();
    Launch();
    EXPECT_EQ(gm().highScore, 0);
    EXPECT_EQ(gm().highStage, 1);
    EXPECT_TRUE(Logged({"prefs.txt", "HighStage", "-3"}));
}

#ifndef _WIN32
// Something that is not a regular file where a save or the preferences belong (a FIFO
// would block a plain open for ever) is set aside like a damaged file. POSIX only: a
// Windows folder cannot hold a FIFO.
TEST_F(SaveRangeTest, AFifoInPlaceOfASaveOrThePreferencesIsSetAside) {
    WriteGoodFiles();
    for (const char* name : {"iventory.fun", "prefs.txt"}) {
        std::filesystem::remove(PathOf(name));
        ASSERT_EQ(mkfifo(PathOf(name).c_str(), 0600), 0);
    }
    engine::Log::ClearHistory();
    Launch();
    h->host().FlushSaves();
    EXPECT_TRUE(Logged({PathOf("iventory.fun"), "not a regular file"}));
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("iventory.fun.corrupt")));
    EXPECT_TRUE(std::filesystem::is_fifo(PathOf("prefs.txt.corrupt")));
    EXPECT_TRUE(std::filesystem::is_regular_file(PathOf("iventory.fun")));
}
#endif

}  // namespace

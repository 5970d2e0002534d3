/*
 * Checks reading the content records from JSON files and writing them back. The shipped folder is
 * only read: tests that need damage edit a temporary copy, and saves go to temporary folders.
 * Loading is expected to go on past an error, keeping what it can and naming the file, record and
 * field, while saving must refuse records it cannot express before it touches the disk. Challenges
 * hold shared pointers to bosses and knives in memory but plain indexes in the files, which is why
 * the order of records and the identity of the objects matter in many of these tests.
 */
#include "game/data/ContentLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/NativeFileStore.h"
#include "support/FailingFileStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

backend::NativeFileStore disk;  // the real disk, as the game and the tool read it

const std::string kShipped = WHIRLWOOD_SOURCE_CONTENT_DIR;

// Binary mode keeps line endings as they are, so two files can be compared byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The temporary stream is closed at the end of the statement, so the text is in the file when this
// returns.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A copy of the shipped records files to break one at a time.
struct ContentCopy {
    testsupport::TempDir dir;
    // Copies just the files the loader lists, so a file added to that list is picked up here too.
    ContentCopy() {
        for (const std::string& name : ContentLoader::FileNames())
            fs::copy_file(fs::path(kShipped) / name, dir.File(name));
    }
    // Parses the file, lets the callback change the data and writes the whole file again. The
    // parser throws on malformed text, so cases that need broken syntax use WriteFile instead. The
    // json type sorts object keys, so the fields of an edited file come out in a different order
    // from the shipped one.
    void Edit(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json records = nlohmann::json::parse(ReadFile(dir.File(name)));
        edit(records);
        WriteFile(dir.File(name), records.dump(2));
    }
};

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(ContentLoaderTest, LoadsTheShippedRecordsWithSharedChallengeReferences) {
    ContentRecords records;
    std::vector<std::string> errors;
    ASSERT_TRUE(ContentLoader::Load(disk, kShipped, records, errors)) << Join(errors);
    EXPECT_EQ(records.dataKnife.size(), 140u);
    EXPECT_EQ(records.dataTarget.size(), 50u);
    EXPECT_EQ(records.pageScrolls.size(), 10u);
    const DataChallenge& first = *records.dataChallenges[0];
    // References are the very records of the arrays, so progress written through one is seen by all.
    EXPECT_EQ(first.idBoss[0].get(), records.dataBosses[3].get());
    // Compares addresses, not contents: an equal copy of knife 120 would fail.
    EXPECT_EQ(first.knifeUnlock[0].get(), records.dataKnife[120].get());
}

TEST(ContentLoaderTest, SavingWritesTheSameTextItRead) {
    ContentRecords records;
    std::vector<std::string> errors;
    ASSERT_TRUE(ContentLoader::Load(disk, kShipped, records, errors)) << Join(errors);
    testsupport::TempDir out;
    ASSERT_TRUE(ContentLoader::Save(disk, out.path(), records, errors)) << Join(errors);
    // Compares bytes, so spacing, field order and number format in the shipped files must be just
    // what Save produces.
    for (const std::string& name : ContentLoader::FileNames())
        EXPECT_EQ(ReadFile(out.File(name)), ReadFile(kShipped + "/" + name)) << name;
}

TEST(ContentLoaderTest, FractionalNumbersSurviveARoundTrip) {
    ContentRecords records;
    records.dataTarget.push_back(std::make_shared<DataTarget>());
    // 0.1f has no exact binary form and widens to about 0.100000001 as a double. The text must
    // still show 0.1, and reading that must give back the same float.
    records.dataTarget[0]->speed = 0.1f;
    records.dataTarget[0]->posApple1 = {12.5f, 90.0f};
    records.dataLevel.push_back(std::make_shared<LevelData>(LevelData{0, 1234.75f}));
    std::vector<std::string> errors;
    const std::string text = ContentLoader::ToText(records, ContentLoader::kStagesFile, errors);
    EXPECT_NE(text.find("\"speed\": 0.1,"), std::string::npos) << text;
    // Whole numbers are written without a decimal part, so 90.0f becomes 90.
    EXPECT_NE(text.find("\"posApple1\": [12.5, 90],"), std::string::npos) << text;
    testsupport::TempDir out;
    ASSERT_TRUE(ContentLoader::Save(disk, out.path(), records, errors)) << Join(errors);
    ContentRecords back;
    ContentLoader::Load(disk, out.path(), back, errors);
    EXPECT_FLOAT_EQ(back.dataTarget[0]->speed, 0.1f);
    EXPECT_EQ(back.dataTarget[0]->posApple1, records.dataTarget[0]->posApple1);
    EXPECT_FLOAT_EQ(back.dataLevel[0]->expNextLevel, 1234.75f);
}

// The message starts with the file name, because the test puts the folder in front of it before
// searching.
struct LoadErrorCase {
    const char* name;
    std::function<void(ContentCopy&)> breakIt;
    const char* message;  // part of one error line
};

TEST(ContentLoaderTest, EveryErrorNamesFileRecordAndFieldAndLosesNothingElse) {
    const std::vector<LoadErrorCase> cases = {
        {"bad JSON", [](ContentCopy& c) { WriteFile(c.dir.File("knives.json"), "[\n  {\"id\": 0,,\n]"); },
         "knives.json: line 2, column 12: syntax error"},
        {"missing file", [](ContentCopy& c) { fs::remove(c.dir.File("items.json")); }, "items.json: file not found"},
        {"not a list", [](ContentCopy& c) { WriteFile(c.dir.File("levels.json"), "{}"); },
         "levels.json: expected a list of records, found object"},
        {"missing field", [](ContentCopy& c) { c.Edit("stages.json", [](auto& j) { j[1].erase("rotateID"); }); },
         "stages.json: record 1: field \"rotateID\" is missing"},
        {"wrong type", [](ContentCopy& c) { c.Edit("bosses.json", [](auto& j) { j[2]["id"] = "two"; }); },
         "bosses.json: record 2: field \"id\": expected an integer, found \"two\""},
        {"fraction for an integer", [](ContentCopy& c) { c.Edit("knives.json", [](auto& j) { j[4]["cost"] = 1.5; }); },
         "knives.json: record 4: field \"cost\": expected an integer, found 1.5"},
        {"wrong list entry",
         [](ContentCopy& c) { c.Edit("stages.json", [](auto& j) {
                                  // Entry 0 is a valid number, so the error has to point at entry
                                  // 1 and not just at the list.
                                  j[6]["posApple3"] = {10, "x"};
                              }); },
         "stages.json: record 6: field \"posApple3\" entry 1: expected a number, found \"x\""},
        {"unknown route", [](ContentCopy& c) { c.Edit("knives.json", [](auto& j) { j[3]["typeKnife"] = "Gold"; }); },
         "knives.json: record 3: field \"typeKnife\": expected one of \"Apple\", \"Video\", \"Chest\", \"Challenge\", "
         "\"Owned\", found \"Gold\""},
        {"unknown field", [](ContentCopy& c) { c.Edit("items.json", [](auto& j) { j[5]["rate"] = 3; }); },
         "items.json: record 5: unknown field \"rate\""},
        {"boss index out of range",
         [](ContentCopy& c) { c.Edit("challenges.json", [](auto& j) { j[0]["idBoss"][9] = 45; }); },
         "challenges.json: record 0: field \"idBoss\" entry 9: index 45 is out of range (bosses.json has 40 records)"},
        {"knife index out of range",
         [](ContentCopy& c) { c.Edit("challenges.json", [](auto& j) { j[2]["knifeUnlock"][1] = -1; }); },
         "challenges.json: record 2: field \"knifeUnlock\" entry 1: index -1 is out of range"},
    };
    for (const LoadErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps the damage of one from showing up in the next.
        ContentCopy copy;
        c.breakIt(copy);
        ContentRecords records;
        std::vector<std::string> errors;
        EXPECT_FALSE(ContentLoader::Load(disk, copy.dir.path(), records, errors));
        const std::string text = Join(errors);
        // Both sides are brought to forward slashes, since the separators in a path depend on the
        // platform.
        EXPECT_NE(testsupport::ForwardSlashes(text).find(testsupport::ForwardSlashes(copy.dir.path() + "/" + c.message)), std::string::npos) << text;
        // The other files, and the other records of a damaged file, still load.
        EXPECT_EQ(records.dataBosses.size(), 40u);
        // These counts hold even for the cases that damage this file, because a bad field does not
        // remove its record. The knives, items and levels are not counted here, since some cases
        // make those files unreadable as a whole.
        EXPECT_EQ(records.dataTarget.size(), 50u);
        EXPECT_EQ(records.dataChallenges.size(), 4u);
        EXPECT_EQ(records.pageScrolls.size(), 10u);
    }
}

TEST(ContentLoaderTest, DamagedRecordKeepsItsOtherFieldsAndItsPlace) {
    ContentCopy copy;
    copy.Edit("bosses.json", [](auto& j) { j[2]["id"] = "two"; });
    copy.Edit("challenges.json", [](auto& j) { j[0]["idBoss"][4] = 99; });
    ContentRecords records;
    std::vector<std::string> errors;
    EXPECT_FALSE(ContentLoader::Load(disk, copy.dir.path(), records, errors));
    EXPECT_EQ(records.dataBosses[2]->nameBoss, "Birch Round");
    // Record 3 is still at index 3. Had the damaged record 2 been removed, later ones would move
    // down and the indexes in challenges.json would point at the wrong bosses.
    EXPECT_EQ(records.dataBosses[3]->id, 3);
    // A reference out of range is dropped rather than left dangling.
    EXPECT_EQ(records.dataChallenges[0]->idBoss.size(), 9u);
    // Only the list with the bad reference gets shorter, so after such a load idBoss and idStage
    // differ in length.
    EXPECT_EQ(records.dataChallenges[0]->idStage.size(), 10u);
}

TEST(ContentLoaderTest, FileThatDoesNotParseLeavesItsArrayAsItWas) {
    ContentCopy copy;
    WriteFile(copy.dir.File("levels.json"), "[");
    ContentRecords records;
    // A marker value that the test can recognise after the failed load.
    records.dataLevel.push_back(std::make_shared<LevelData>(LevelData{0, 55.0f}));
    std::vector<std::string> errors;
    EXPECT_FALSE(ContentLoader::Load(disk, copy.dir.path(), records, errors));
    ASSERT_EQ(records.dataLevel.size(), 1u);
    EXPECT_FLOAT_EQ(records.dataLevel[0]->expNextLevel, 55.0f);
}

TEST(ContentLoaderTest, SaveWritesNothingWhenAReferenceIsOutsideTheArrays) {
    ContentRecords records;
    std::vector<std::string> errors;
    ASSERT_TRUE(ContentLoader::Load(disk, kShipped, records, errors)) << Join(errors);
    // This boss belongs to the challenge but not to dataBosses, so there is no index that could be
    // written for it.
    records.dataChallenges[1]->idBoss[3] = std::make_shared<DataBoss>();
    testsupport::TempDir out;
    EXPECT_FALSE(ContentLoader::Save(disk, out.path(), records, errors));
    EXPECT_NE(
        Join(errors).find("challenges.json: record 1: field \"idBoss\" entry 3: refers to a record that is not in "
                          "its array"),
        std::string::npos)
        << Join(errors);
    // The folder stays empty although just one file is affected, so the references have to be
    // checked before the first file is written.
    EXPECT_TRUE(fs::is_empty(out.path()));
}

// The records go through the store's whole-file write: a disk that refuses it leaves every
// file as it was, leaves no stray file beside them, and each failure names its file.
TEST(ContentLoaderTest, ARefusedWriteNamesTheFileAndLeavesTheOldOne) {
    ContentRecords records;
    std::vector<std::string> errors;
    ASSERT_TRUE(ContentLoader::Load(disk, kShipped, records, errors)) << Join(errors);
    testsupport::TempDir out;
    // An older file that must come through the failed save unchanged.
    WriteFile(out.File(ContentLoader::kItemsFile), "[]\n");
    testsupport::FailingFileStore full(disk);
    full.FailWrites(testsupport::FailingFileStore::Failure::DiskFull);
    EXPECT_FALSE(ContentLoader::Save(full, out.path(), records, errors));
    EXPECT_NE(Join(errors).find(out.File(ContentLoader::kItemsFile) + ": could not be written (cannot write"),
              std::string::npos)
        << Join(errors);
    // One error for each file shows that Save goes on after the first refusal. The count works
    // because the successful load left errors empty.
    EXPECT_EQ(errors.size(), ContentLoader::FileNames().size());
    EXPECT_EQ(ReadFile(out.File(ContentLoader::kItemsFile)), "[]\n");
    // The older file must be the sole entry, so neither a partial nor a temporary file may remain.
    EXPECT_EQ(disk.List(out.path()), std::vector<std::string>{ContentLoader::kItemsFile});
}

}  // namespace

/*
 * Feeds small CSV texts to the table readers and checks which record fields they fill, which they
 * leave alone and what they report. Records are created beforehand with recognisable values,
 * because the readers fill existing records in row order and do not add any. Two kinds of trouble
 * are kept apart throughout: a row with a missing column or malformed sprite name stops the
 * reading and returns false, while a cell that does not parse stores 0 and reading goes on. Tests
 * that count log lines clear the log history first.
 */
#include "game/data/ContentTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

// Marks a field no reader has written. The rows in these tests never contain -7, and it converts
// exactly between float and int, so it also serves for the integer level.
constexpr float kUntouched = -7.0f;

// Every element is a separate copy of the prototype. Filling the vector with one shared pointer
// would make all records the same object, and a write to one row would show up in the rest.
template <typename T>
std::vector<std::shared_ptr<T>> MakeRecords(size_t count, const T& prototype) {
    std::vector<std::shared_ptr<T>> records;
    for (size_t i = 0; i < count; ++i) records.push_back(std::make_shared<T>(prototype));
    return records;
}

std::vector<std::shared_ptr<LevelData>> UntouchedLevels(size_t count) {
    return MakeRecords(count, LevelData{static_cast<int>(kUntouched), kUntouched});
}

// The history outlives a single test, so a test has to clear it before the call whose lines it
// wants to count.
int CountLinesContaining(const std::string& part) {
    const auto& lines = engine::Log::History();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// The tutorial: a "Level" table fills one record per data row, in order, and logs its line count.
TEST(ContentTablesTest, LevelTableFillsRecordsInOrder) {
    engine::Log::ClearHistory();
    auto levels = UntouchedLevels(2);
    EXPECT_TRUE(ContentTables::ReadLevel("level,expNextLevel\n0,100\n1,112.5\n", levels));
    EXPECT_EQ(levels[0]->level, 0);
    EXPECT_FLOAT_EQ(levels[0]->expNextLevel, 100.0f);
    EXPECT_EQ(levels[1]->level, 1);
    EXPECT_FLOAT_EQ(levels[1]->expNextLevel, 112.5f);
    const auto& log = engine::Log::History();
    EXPECT_NE(std::find(log.begin(), log.end(), "4"), log.end());  // header, two rows, the empty remainder
}

// How lines become rows, probed with the simplest reader: which records each text fills.
struct LinesCase {
    // Doubles as the name of the test through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    std::string text;
    std::vector<float> expected;  // expNextLevel per record; kUntouched = kept its value
    // The expected return value. It is false when reading stopped early; cells that do not parse,
    // or fewer rows than records, leave it true.
    bool readAll;
    const char* errorPart;  // part of the one error line, or nullptr
};

class ContentTablesLines : public testing::TestWithParam<LinesCase> {};

TEST_P(ContentTablesLines, FillsTheExpectedRecords) {
    const LinesCase& c = GetParam();
    engine::Log::ClearHistory();
    auto levels = UntouchedLevels(c.expected.size());
    std::string error;
    EXPECT_EQ(ContentTables::ReadLevel(c.text, levels, &error), c.readAll);
    for (size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_FLOAT_EQ(levels[i]->expNextLevel, c.expected[i]) << "record " << i;
    // A failure must reach both places, the caller's error string and the log, and the log exactly
    // once.
    if (c.errorPart) {
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(CountLinesContaining("Level line"), 1);
    } else {
        EXPECT_EQ(error, "");
        EXPECT_EQ(CountLinesContaining("Level line"), 0);
    }
}

const float U = kUntouched;
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTablesLines,
    testing::Values(
        LinesCase{"NoLineFeed", "level,expNextLevel", {U, U}, true, nullptr},
        LinesCase{"HeaderAndOneLineWithoutFinalLineFeed", "level,expNextLevel\n0,100", {100, U}, true, nullptr},
        LinesCase{"LastRowWithoutLineFeedIsRead", "h\n0,100\n1,200", {100, 200, U}, true, nullptr},
        LinesCase{"CrlfLineEnds", "h\r\n0,100\r\n1,200\r\n", {100, 200}, true, nullptr},
        LinesCase{"BlankLinesAtTheEndAreNoRows", "h\n0,100\n\n\r\n", {100}, true, nullptr},
        LinesCase{"EveryRowEndsWithLineFeed", "h\n0,100\n1,200\n2,300\n", {100, 200, 300}, true, nullptr},
        LinesCase{"CarriageReturnAndSpacesAroundNumbers", "h\r\n 0 ,\t100\r\n1, 200 \r\n", {100, 200}, true, nullptr},
        LinesCase{"CellThatDoesNotParseStoresZero", "h\n0,abc\n1,\n2,1e3x\n", {0, 0, 0}, true, nullptr},
        LinesCase{"FloatForms", "h\n0,12.5\n1,+7\n2,1e2\n", {12.5f, 7, 100}, true, nullptr},
        LinesCase{"MissingColumnStopsAndKeepsEarlierRows",
                  "h\n0,100\n1\n2,300\n",
                  {100, U, U},
                  false,
                  "Level line 3 (record 1): the row lacks column 1 (it has 1 column)"},
        LinesCase{"BlankLineInsideStops", "h\n0,100\n\n2,300\n", {100, U, U}, false, "Level line 3 (record 1)"},
        LinesCase{"MoreRowsThanRecords",
                  "h\n0,1\n1,2\n2,3\n3,4\n",
                  {1, 2, 3},
                  false,
                  "Level line 5 (record 3): more data rows than the 3 records"}),
    [](const testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

// The whole cell has to be a number once surrounding spaces and a carriage return are gone.
// Nothing is cut short or clamped: "1.5" gives 0 rather than 1, "12a" gives 0 rather than 12, and
// 99999999999, too large for an int, gives 0 as well. For floats, "nan" and "inf" also give 0.
TEST(ContentTablesTest, NumberCellsParseAsWholeDecimalsOrGiveZero) {
    const std::pair<const char*, int> ints[] = {{"12", 12}, {" 12 ", 12}, {"12\r", 12},       {"-3", -3},
                                                {"+4", 4},  {"1.5", 0},   {"abc", 0},         {"", 0},
                                                {"12a", 0}, {"+-3", 0},   {"99999999999", 0}, {"0x10", 0}};
    for (const auto& [cell, value] : ints) EXPECT_EQ(ContentTables::ParseIntCell(cell), value) << "\"" << cell << "\"";
    const std::pair<const char*, float> floats[] = {{"1.5", 1.5f}, {" 2.25\r", 2.25f}, {"1e2", 100.0f},
                                                    {"nan", 0.0f}, {"inf", 0.0f},      {"x", 0.0f}};
    for (const auto& [cell, value] : floats) EXPECT_FLOAT_EQ(ContentTables::ParseFloatCell(cell), value) << cell;
}

// A "DataTarget" list cell and the list it gives.
struct ListCase {
    const char* name;
    const char* cell;
    std::vector<float> expected;
};

class ContentTablesLists : public testing::TestWithParam<ListCase> {};

TEST_P(ContentTablesLists, ParsesTheCell) {
    const ListCase& c = GetParam();
    DataTarget before;
    // The lists start out filled, so an expected empty list proves the reader cleared them and did
    // not merely skip the cell.
    before.posKnifeInTarget = {1, 2, 3};
    before.posApple2 = {4};
    auto stages = MakeRecords(1, before);
    // The cell under test goes into column 2 for the knives and column 4 for posApple2, counted
    // from 0, so both must parse alike. Column 3 is fixed at null and has to leave posApple1
    // empty.
    const std::string row = std::string("s,7,") + c.cell + ",null," + c.cell + ",90-200,10,note,12\n";
    ASSERT_TRUE(ContentTables::ReadStage("label,count,knives,a1,a2,a3,a4,note,rotate\n" + row, stages));
    EXPECT_EQ(stages[0]->posKnifeInTarget, c.expected);
    EXPECT_EQ(stages[0]->posApple2, c.expected);  // lists are cleared before they are filled
    EXPECT_TRUE(stages[0]->posApple1.empty());
}

// The dash only separates, so a negative angle cannot be written: "-30" is an empty part and 30,
// giving {0, 30}. "null" empties the list only as the first part; later on it is just a part that
// does not parse and becomes 0. Each part must be a whole number, which is why "12.5" gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTablesLists,
    testing::Values(ListCase{"Null", "null", {}}, ListCase{"NullFirstPartWhateverFollows", "null-30", {}},
                    ListCase{"LaterNullPartIsZero", "30-null", {30, 0}},
                    ListCase{"LeadingDashGivesZeroEntry", "-30", {0, 30}}, ListCase{"SingleNumber", "45", {45}},
                    ListCase{"SpacesAroundParts", " 30 - 60 ", {30, 60}},
                    ListCase{"EmptyPartIsZero", "30--60", {30, 0, 60}}, ListCase{"EmptyCellIsOneZero", "", {0}},
                    ListCase{"NullIsCaseSensitive", "Null", {0}}, ListCase{"FractionIsNotAnInteger", "12.5", {0}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

// Counted from 0, column 1 is the knife count, columns 2 to 6 are the knife list and the four
// apple lists, and column 8 is the rotation. The final cell here ends in a carriage return and
// must still read as 12.
TEST(ContentTablesTest, StageRowFillsCountRotationAndLists) {
    DataTarget before;
    before.typeTarget = TypeTarget::Boss;
    before.speed = 3.0f;
    auto stages = MakeRecords(2, before);
    ASSERT_TRUE(ContentTables::ReadStage("h\nStage 1,7,30-150,270,null,90-200,10,note,12\r\n", stages));
    const DataTarget& s = *stages[0];
    EXPECT_EQ(s.countKnifeNextStage, 7);
    EXPECT_EQ(s.rotateID, 12);
    EXPECT_EQ(s.posKnifeInTarget, (std::vector<float>{30, 150}));
    EXPECT_EQ(s.posApple1, (std::vector<float>{270}));
    EXPECT_EQ(s.posApple3, (std::vector<float>{90, 200}));
    EXPECT_EQ(s.posApple4, (std::vector<float>{10}));
    EXPECT_EQ(s.typeTarget, TypeTarget::Boss);  // the table does not set it
    EXPECT_FLOAT_EQ(s.speed, 3.0f);
}

// The width of a row is checked before anything is stored. Record 1 keeps its 99 although the 8 in
// its row would have parsed, and the third row, complete as it is, is not read because reading has
// stopped. Column 8 counts from 0, so a row with 8 columns lacks it.
TEST(ContentTablesTest, StageRowWithoutColumnEightLeavesItsRecordAlone) {
    engine::Log::ClearHistory();
    DataTarget before;
    before.countKnifeNextStage = 99;
    before.posKnifeInTarget = {5};
    auto stages = MakeRecords(3, before);
    std::string error;
    EXPECT_FALSE(ContentTables::ReadStage(
        "h\ns,7,30,270,null,90,10,note,3\ns,8,40,270,null,90,10,note\ns,9,null,1,2,3,4,n,5\n", stages, &error));
    EXPECT_EQ(stages[0]->countKnifeNextStage, 7);
    EXPECT_EQ(stages[1]->countKnifeNextStage, 99);
    EXPECT_EQ(stages[1]->posKnifeInTarget, (std::vector<float>{5}));
    EXPECT_EQ(stages[2]->countKnifeNextStage, 99);
    EXPECT_NE(error.find("DataTarget line 3 (record 1): the row lacks column 8 (it has 8 columns)"), std::string::npos)
        << error;
    EXPECT_EQ(CountLinesContaining("DataTarget line"), 1);
}

struct KnifeFixture {
    // "knife_1" is listed twice on purpose, to show that a duplicate name does no harm.
    std::vector<std::string> sprites = {"knife_0", "knife_1", "knife_12_gold", "knife_1"};
    std::vector<std::string> shadows = {"knife_shadow_0", "knife_shadow_1", "knife_shadow_12"};
    // An id and cost of -1 and the sprites "old" and "oldShadow" occur in no test row, so they
    // reveal which fields a reader left alone.
    std::vector<std::shared_ptr<KnifeData>> knives =
        MakeRecords(3, KnifeData{-1, 0, "old", "oldShadow", false, -1, 0, 0, TypeKnife::Apple});
};

// The shadow name is built from the part after the first underscore: "knife_12_gold" leads to
// "knife_shadow_12". An unknown sprite such as "knife_99" is not an error, so the call still
// returns true.
TEST(ContentTablesTest, KnifeRowsMatchSpritesByName) {
    KnifeFixture f;
    ASSERT_TRUE(ContentTables::ReadKnife("id,sprite,cost\n0,knife_1,150\n1,knife_12_gold,300\n2,knife_99,5\n", f.knives,
                                         f.sprites, f.shadows));
    // A duplicate name in the list lands on the same name: the later entry wins, harmlessly.
    EXPECT_EQ(f.knives[0]->spriteKnife, "knife_1");
    EXPECT_EQ(f.knives[0]->spriteShadowKnife, "knife_shadow_1");
    EXPECT_EQ(f.knives[0]->cost, 150);
    // Parts after the second "_" are dropped from the shadow name.
    EXPECT_EQ(f.knives[1]->spriteKnife, "knife_12_gold");
    EXPECT_EQ(f.knives[1]->spriteShadowKnife, "knife_shadow_12");
    // A name that matches no sprite keeps the previous sprites; the numbers are still read.
    EXPECT_EQ(f.knives[2]->spriteKnife, "old");
    EXPECT_EQ(f.knives[2]->spriteShadowKnife, "oldShadow");
    EXPECT_EQ(f.knives[2]->id, 2);
    EXPECT_EQ(f.knives[2]->cost, 5);
}

// The sprite name is checked before the row stores anything: id and cost of record 1 stay at -1
// even though both cells hold proper numbers. Unlike an unknown name, a name without an underscore
// ends the reading, so record 2 is left alone too.
TEST(ContentTablesTest, KnifeNameWithoutUnderscoreStopsAtItsRow) {
    engine::Log::ClearHistory();
    KnifeFixture f;
    std::string error;
    EXPECT_FALSE(ContentTables::ReadKnife("h\n0,knife_0,0\n1,knife1,100\n2,knife_1,7\n", f.knives, f.sprites, f.shadows,
                                          &error));
    EXPECT_EQ(f.knives[0]->spriteKnife, "knife_0");
    EXPECT_EQ(f.knives[1]->id, -1);
    EXPECT_EQ(f.knives[1]->cost, -1);
    EXPECT_EQ(f.knives[1]->spriteKnife, "old");
    EXPECT_EQ(f.knives[2]->cost, -1);
    EXPECT_NE(error.find("DataKnife line 3 (record 1): the sprite name \"knife1\" has no \"_\""), std::string::npos)
        << error;
    EXPECT_EQ(CountLinesContaining("DataKnife line"), 1);
}

// The missing cost is noticed before the sprite is assigned, so the record is not left half
// filled.
TEST(ContentTablesTest, KnifeRowWithoutCostColumnStops) {
    KnifeFixture f;
    std::string error;
    EXPECT_FALSE(ContentTables::ReadKnife("h\n0,knife_0\n", f.knives, f.sprites, f.shadows, &error));
    EXPECT_EQ(f.knives[0]->spriteKnife, "old");
    EXPECT_NE(error.find("DataKnife line 2 (record 0): the row lacks column 2"), std::string::npos) << error;
}

TEST(ContentTablesTest, BossNamesOfACrlfTableEndWithoutACarriageReturn) {
    auto bosses = MakeRecords(3, DataBoss{true, -1, "shadow", "old"});
    std::string error;
    // The last row is "5" with only a line end after it, so it has one column, and its id must not
    // be stored either.
    EXPECT_FALSE(ContentTables::ReadBoss("id,name\r\n3, Old Oak\r\n4,Mossback\r\n5\r\n", bosses, &error));
    EXPECT_EQ(bosses[0]->id, 3);
    EXPECT_EQ(bosses[0]->nameBoss, " Old Oak");  // text as it stands, the line end aside
    EXPECT_EQ(bosses[1]->nameBoss, "Mossback");
    EXPECT_EQ(bosses[2]->id, -1);
    EXPECT_EQ(bosses[2]->shadowSprite, "shadow");
    EXPECT_NE(error.find("DataBoss line 4 (record 2): the row lacks column 1"), std::string::npos) << error;
}

// Cells that do not parse still store 0, and are named with line, column and a visible text
// for whoever asks (the import tool, the game's start-up check).
TEST(ContentTablesTest, CellsThatDoNotParseAreReportedWithLineAndColumn) {
    auto stages = MakeRecords(2, DataTarget{});
    std::vector<std::string> bad;
    // Columns in these messages count from 1, unlike the "lacks column" errors, which count from
    // 0. The empty eighth cell is not reported because it is the note, not a number, and "5"
    // followed by a tab parses once trimmed.
    EXPECT_TRUE(ContentTables::ReadStage("h\nA,abc,10-x,null,20,30,40,,3000000000\nB,2,null,null,null,null,5\t,,1\n",
                                         stages, nullptr, &bad));
    EXPECT_EQ(stages[0]->countKnifeNextStage, 0);
    EXPECT_EQ(stages[0]->posKnifeInTarget, (std::vector<float>{10, 0}));
    EXPECT_EQ(stages[1]->posApple4, (std::vector<float>{5}));
    // The order is that of reading, not of the columns: the count and the rotation in columns 2
    // and 9 come before the lists. For a list the whole cell is quoted, "10-x" rather than just
    // "x". 3000000000 exceeds the largest 32-bit int and gets its own wording.
    const std::vector<std::string> expected = {
        "DataTarget.csv line 2 column 2: \"abc\" is not a whole number",
        "DataTarget.csv line 2 column 9: \"3000000000\" is out of range for a whole number",
        "DataTarget.csv line 2 column 3: \"10-x\" is not a whole number",
    };
    EXPECT_EQ(bad, expected);
    bad.clear();
    auto levels = UntouchedLevels(1);
    // A control character would be invisible in a message, so it has to be spelled out as an
    // escape.
    ContentTables::ReadLevel("h\n0,\x01\n", levels, nullptr, &bad);
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0], "Level.csv line 2 column 2: \"\\x01\" is not a number");
}

TEST(ContentTablesTest, ShadowMatcherKeysOnTheIdBeforeTheFirstUnderscore) {
    std::vector<std::shared_ptr<DataBoss>> bosses = {std::make_shared<DataBoss>(DataBoss{false, 17, "keep", ""}),
                                                     std::make_shared<DataBoss>(DataBoss{false, 3, "keep", ""}),
                                                     std::make_shared<DataBoss>(DataBoss{false, 5, "keep", ""})};
    // Only the text before the first underscore is compared with the boss id, and it must match
    // completely: "170_shadow" gives 170 and "x17_shadow" gives x17, so neither fits 17.
    // "17_shadow" matches first and "17_shadow_big" then replaces it. The id counts here, not the
    // position in the list.
    ContentTables::GetSpriteShadow(bosses, {"17_shadow", "3_shadow", "170_shadow", "x17_shadow", "17_shadow_big"});
    EXPECT_EQ(bosses[0]->shadowSprite, "17_shadow_big");  // the last match wins
    EXPECT_EQ(bosses[1]->shadowSprite, "3_shadow");
    EXPECT_EQ(bosses[2]->shadowSprite, "keep");  // no match keeps the previous sprite
}

}  // namespace

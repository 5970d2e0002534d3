/*
 * Runs the content rules over the shipped records, which must pass, and over copies broken in one
 * known way, which must be reported. The shipped records are loaded once and shared by the tests,
 * so a test that changes them works on a deep copy. Check judges the records by themselves, while
 * CheckTables compares them with the CSV texts they are imported from. Further tests assert
 * properties of the shipped stages, skins and challenges directly, and one pins down the text of a
 * formatted violation.
 */
#include "game/data/ContentCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ContentTool.h"
#include "backend/NativeFileStore.h"
#include "game/data/ContentFolder.h"
#include "game/data/ContentLoader.h"

namespace {

backend::NativeFileStore disk;  // the real disk, as the game and the tool read it

// The static is filled on the first call and shared from then on, so load errors show up as
// failures of whichever test asks first. Callers get a const reference, but the records inside are
// held by shared pointers: take DeepCopy() before editing.
const ContentRecords& Shipped() {
    static const ContentRecords records = [] {
        ContentRecords loaded;
        std::vector<std::string> errors;
        ContentLoader::Load(disk, WHIRLWOOD_SOURCE_CONTENT_DIR, loaded, errors);
        for (const std::string& error : errors) ADD_FAILURE() << error;
        return loaded;
    }();
    return records;
}

// The braces fill TableTexts by position, so the order here must follow its fields. A table that
// cannot be read arrives as an empty optional, which a caller has to check before dereferencing.
ContentCheck::TableTexts ShippedTables() {
    const std::string dir = WHIRLWOOD_SOURCE_CONTENT_DIR;
    return {ContentFolder::LoadText(disk, dir, "Level"), ContentFolder::LoadText(disk, dir, "DataKnife"),
            ContentFolder::LoadText(disk, dir, "DataBoss"), ContentFolder::LoadText(disk, dir, "DataTarget")};
}

// Puts one formatted violation on each line, for use as the message of a failed expectation.
std::string Describe(const std::vector<ContentCheck::Violation>& violations) {
    std::string text;
    for (const auto& v : violations) text += ContentCheck::FormatViolation(v) + "\n";
    return text;
}

TEST(ContentCheckTest, ShippedContentPassesEveryRule) {
    const ContentCheck::SpriteNames sprites = ContentTool::SpriteNameLists();
    // The sprite lists are an optional argument, passed by pointer. The broken-copy test leaves
    // them out and checks the records without them.
    const auto violations = ContentCheck::Check(Shipped(), &sprites);
    EXPECT_TRUE(violations.empty()) << Describe(violations);
    const auto tableViolations = ContentCheck::CheckTables(Shipped(), ShippedTables(), sprites);
    EXPECT_TRUE(tableViolations.empty()) << Describe(tableViolations);
}

TEST(ContentCheckTest, ShippedStagesPutABossOnEveryFifthRowAndGetHarder) {
    const auto& stages = Shipped().dataTarget;
    ASSERT_EQ(stages.size(), 50u);
    for (size_t row = 0; row < stages.size(); ++row) {
        // Compares both ways: rows 4, 9, 14 and so on up to 49 must be Boss rows, and the rows
        // between must not be.
        EXPECT_EQ(stages[row]->typeTarget == TypeTarget::Boss, row % 5 == 4) << "row " << row;
        if (row <= 5) {
            EXPECT_LE(stages[row]->rotateID, 5) << "early rows spin steadily, row " << row;
        }
    }
    // Each stretch of five asks for at least as many knives as the one before.
    for (size_t start = 5; start < stages.size(); start += 5) {
        // Difficulty is the knives to throw plus the knives already stuck in the target, summed
        // over five rows. The first pass compares rows 0..4 with rows 5..9 and the last compares
        // rows 40..44 with rows 45..49. Equal sums are accepted.
        int before = 0, now = 0;
        for (size_t i = 0; i < 5; ++i) {
            before += stages[start - 5 + i]->countKnifeNextStage +
                      static_cast<int>(stages[start - 5 + i]->posKnifeInTarget.size());
            now +=
                stages[start + i]->countKnifeNextStage + static_cast<int>(stages[start + i]->posKnifeInTarget.size());
        }
        EXPECT_GE(now, before) << "stretch from row " << start;
    }
}

TEST(ContentCheckTest, ShippedSkinsCoverOrdinaryChallengeAndBossRanges) {
    const auto& bosses = Shipped().dataBosses;
    // Asserted rather than expected, because the loop below indexes up to 39.
    ASSERT_GE(bosses.size(), 40u);
    for (int id = 0; id < 40; ++id) {
        EXPECT_EQ(bosses[id]->id, id);
        EXPECT_EQ(bosses[id]->shadowSprite, std::to_string(id) + "_shadow");
        EXPECT_FALSE(bosses[id]->nameBoss.empty()) << "skin " << id;
    }
    const auto& knives = Shipped().dataKnife;
    // Both ends of the range belong to the chest, hence <=.
    for (int id = ContentCheck::kChestKnifeMin; id <= ContentCheck::kChestKnifeMax; ++id)
        EXPECT_EQ(knives[id]->typeKnife, TypeKnife::Chest) << "knife " << id;
}

// Plays every ladder through the challenge-win bookkeeping: each rung's rows exist, and each
// reward rung (3, 5, 7, 9) finds its Challenge knife.
TEST(ContentCheckTest, ShippedChallengeStepsReachValidRowsAndRewards) {
    const ContentRecords& r = Shipped();
    ASSERT_GE(r.dataChallenges.size(), 4u);
    for (const auto& challenge : r.dataChallenges) {
        SCOPED_TRACE(challenge->nameChallenge);
        // Local copies stand in for the saved progress, so walking a ladder leaves the shared
        // records untouched.
        int levelUnlock = challenge->levelUnlock, idUnlock = challenge->idUnlock, rewards = 0;
        for (int rung = 0; rung < 10; ++rung) {
            ASSERT_LT(static_cast<size_t>(rung), challenge->idBoss.size());
            // The cast turns a negative index into a huge number, so this one comparison rejects
            // values below 0 as well as those past the end.
            ASSERT_LT(static_cast<size_t>(challenge->idStage[rung]), r.dataTarget.size());
            ASSERT_LT(static_cast<size_t>(challenge->idRolling[rung]), r.dataTarget.size());
            EXPECT_GE(challenge->idBoss[rung]->id, 3) << "rung " << rung << " fights a boss skin";
            EXPECT_GT(challenge->exp[rung], 0);
            // Starting at levelUnlock 3 and idUnlock 0, the rungs 3, 5, 7 and 9 hand out rewards
            // 0, 1, 2 and 3. A start at 5 would reach only 5, 7 and 9 and fail the count of 4
            // below.
            if (rung == levelUnlock) {
                ASSERT_LT(static_cast<size_t>(idUnlock), challenge->knifeUnlock.size());
                EXPECT_EQ(challenge->knifeUnlock[idUnlock]->typeKnife, TypeKnife::Challenge);
                levelUnlock += 2;
                ++idUnlock;
                ++rewards;
            }
        }
        EXPECT_EQ(rewards, 4);
    }
}

TEST(ContentCheckTest, FormatViolationNamesFileRowAndRule) {
    EXPECT_EQ(ContentCheck::FormatViolation({"content/stages.json", 12, "rotateID 31 is outside 0..28"}),
              "content/stages.json row 12: rotateID 31 is outside 0..28");
    // Row -1 marks a violation of the file as a whole, and the text then leaves the row out.
    EXPECT_EQ(ContentCheck::FormatViolation({"content/items.json", -1, "has 5 power-ups"}),
              "content/items.json: has 5 power-ups");
}

// One way to damage the records and the violation it must cause. The row is -1 where the rule
// concerns the whole file.
struct BrokenCase {
    const char* name;
    std::function<void(ContentRecords&)> breakIt;
    const char* file;
    int row;
    // A fragment of the rule text, searched for inside the violation, so the rest of the wording
    // may change freely.
    const char* rulePart;
};

// The edits address fixed rows of the shipped content and rely on what is there: row 20, for
// example, must have a knife in its target. The reported row may differ from the edited one:
// making row 49 Normal is reported at row 45, where the last stretch starts. One edit may also
// appear twice, as when putting an Apple knife in a reward slot is wrong for the challenge and
// also leaves knife 126 with no way to win it.
const std::vector<BrokenCase>& BrokenCases() {
    static const std::vector<BrokenCase> cases = {
        {"rotation out of range", [](ContentRecords& r) { r.dataTarget[12]->rotateID = 31; }, "content/stages.json", 12,
         "rotateID 31 is outside 0..28"},
        {"no knives to land", [](ContentRecords& r) { r.dataTarget[3]->countKnifeNextStage = 0; },
         "content/stages.json", 3, "at least one knife"},
        {"no coin anchor", [](ContentRecords& r) { r.dataTarget[7]->posApple4.clear(); }, "content/stages.json", 7,
         "posApple4 is empty"},
        {"angle past the rim", [](ContentRecords& r) { r.dataTarget[8]->posApple2 = {400}; }, "content/stages.json", 8,
         "angle 400 is outside 0..359"},
        {"apple on a knife",
         [](ContentRecords& r) { r.dataTarget[20]->posApple2 = {r.dataTarget[20]->posKnifeInTarget[0] + 5}; },
         "content/stages.json", 20, "5 degrees apart; keep at least 20"},
        {"coin on a knife",
         [](ContentRecords& r) {
             const float knife = r.dataTarget[10]->posKnifeInTarget[0];
             // With the other three lists emptied, the position in posApple4 is the one left to
             // judge on this row.
             r.dataTarget[10]->posApple1.clear();
             r.dataTarget[10]->posApple2.clear();
             r.dataTarget[10]->posApple3.clear();
             // Places the coin 30 degrees before the knife and wraps below zero: a knife at 50
             // gives 20, a knife at 10 gives 340. The result stays within 0..359, so the angle
             // rule is not what fails. The gap is wider than the 20 degrees quoted for apples, yet
             // a violation about the coin is still expected.
             r.dataTarget[10]->posApple4 = {knife >= 30 ? knife - 30 : knife + 330};
         },
         "content/stages.json", 10, "the bonus coin"},
        {"last stretch finds no boss", [](ContentRecords& r) { r.dataTarget[49]->typeTarget = TypeTarget::Normal; },
         "content/stages.json", 45, "reaches no Boss row"},
        {"too few stage rows", [](ContentRecords& r) { r.dataTarget.resize(45); }, "content/stages.json", -1,
         "needs at least 46"},
        {"challenge layout rows", [](ContentRecords& r) { r.dataTarget.resize(30); }, "content/stages.json", -1,
         "needs at least 31"},
        {"knife id", [](ContentRecords& r) { r.dataKnife[7]->id = 8; }, "content/knives.json", 7,
         "id 8 differs from its index"},
        {"starting knife locked", [](ContentRecords& r) { r.dataKnife[0]->isUnlock = false; }, "content/knives.json", 0,
         "knife 0 is the starting knife"},
        {"chest draws a video knife", [](ContentRecords& r) { r.dataKnife[85]->typeKnife = TypeKnife::Video; },
         "content/knives.json", 85, "must be a Chest knife, not Video"},
        {"video knife on an apple page", [](ContentRecords& r) { r.dataKnife[20]->typeKnife = TypeKnife::Video; },
         "content/knives.json", 20, "apple pages hold Apple knives only"},
        {"knife on the wrong page", [](ContentRecords& r) { r.dataKnife[50]->indexPage = 2; }, "content/knives.json",
         50, "page 2 shows knives 32..47"},
        {"owned knife locked", [](ContentRecords& r) { r.dataKnife[137]->isUnlock = false; }, "content/knives.json",
         137, "owned from the start"},
        {"too few owned knives", [](ContentRecords& r) { r.dataKnife.resize(139); }, "content/knives.json", -1,
         "at least 4 Owned"},
        {"page ranges", [](ContentRecords& r) { r.pageScrolls[3].idKnifeMin = 50; }, "content/shop_pages.json", 3,
         "idKnifeMin 50 must be 48"},
        {"no page 9", [](ContentRecords& r) { r.pageScrolls.resize(9); }, "content/shop_pages.json", -1,
         "needs at least 10"},
        {"skin name from a CRLF table", [](ContentRecords& r) { r.dataBosses[17]->nameBoss += "\r"; },
         "content/bosses.json", 17, "carriage return"},
        {"shadow of another skin", [](ContentRecords& r) { r.dataBosses[4]->shadowSprite = "3_shadow"; },
         "content/bosses.json", 4, "does not start with the skin id 4"},
        {"too few skins", [](ContentRecords& r) { r.dataBosses.resize(39); }, "content/bosses.json", -1,
         "needs at least 40"},
        {"five power-ups", [](ContentRecords& r) { r.dataItem.pop_back(); }, "content/items.json", -1,
         "needs exactly 6"},
        {"free level", [](ContentRecords& r) { r.dataLevel[30]->expNextLevel = 0; }, "content/levels.json", 30,
         "must be above 0"},
        {"rung layout row", [](ContentRecords& r) { r.dataChallenges[2]->idStage[4] = 60; }, "content/challenges.json",
         2, "idStage entry 4: row 60 is not a stage row (0..49)"},
        {"rung rotation row", [](ContentRecords& r) { r.dataChallenges[0]->idRolling[9] = -1; },
         "content/challenges.json", 0, "idRolling entry 9"},
        {"nine bosses", [](ContentRecords& r) { r.dataChallenges[1]->idBoss.pop_back(); }, "content/challenges.json", 1,
         "idBoss has 9 entries"},
        {"three rewards", [](ContentRecords& r) { r.dataChallenges[3]->knifeUnlock.pop_back(); },
         "content/challenges.json", 3, "rungs 3, 5, 7 and 9 need 4"},
        {"reward is an apple knife", [](ContentRecords& r) { r.dataChallenges[1]->knifeUnlock[2] = r.dataKnife[5]; },
         "content/challenges.json", 1, "knife 5 is Apple; reward knives are Challenge knives"},
        {"unrewarded challenge knife", [](ContentRecords& r) { r.dataChallenges[1]->knifeUnlock[2] = r.dataKnife[5]; },
         "content/knives.json", 126, "can never be won"},
        {"reward rung moved", [](ContentRecords& r) { r.dataChallenges[0]->levelUnlock = 5; },
         "content/challenges.json", 0, "levelUnlock starts at 5"},
    };
    return cases;
}

TEST(ContentCheckTest, BrokenCopyNamesFileRowAndRule) {
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh deep copy. A plain copy would share the records, and the
        // damage would leak into later cases and tests.
        ContentRecords broken = Shipped().DeepCopy();
        c.breakIt(broken);
        const auto violations = ContentCheck::Check(broken);
        bool found = false;
        for (const auto& v : violations) {
            // Looks for one match among the violations, since an edit may break several rules:
            // cutting the stages to 30 rows also falls short of the 46 that another rule needs.
            found = found || (v.file == c.file && v.row == c.row && v.rule.find(c.rulePart) != std::string::npos);
        }
        EXPECT_TRUE(found) << "expected " << c.file << " row " << c.row << ": ..." << c.rulePart << "...\ngot:\n"
                           << Describe(violations);
    }
}

TEST(ContentCheckTest, UnknownSpriteNamesAreReported) {
    ContentRecords broken = Shipped().DeepCopy();
    broken.dataKnife[9]->spriteKnife = "knife_900";
    const ContentCheck::SpriteNames sprites = ContentTool::SpriteNameLists();
    const auto violations = ContentCheck::Check(broken, &sprites);
    // One wrong name must give exactly one violation, and the assertion guards the index below.
    ASSERT_EQ(violations.size(), 1u) << Describe(violations);
    EXPECT_EQ(ContentCheck::FormatViolation(violations[0]),
              "content/knives.json row 9: spriteKnife \"knife_900\" is not a known knife sprite");
}

TEST(ContentCheckTest, TablesThatDisagreeWithTheRecordsAreReported) {
    ContentCheck::TableTexts tables = ShippedTables();
    // Both texts are dereferenced and edited below, so a table that could not be read has to stop
    // the test here.
    ASSERT_TRUE(tables.knife && tables.stage);
    // A price changed in the table but never imported, and a table row lost.
    const std::string row = "\n5,knife_5,140,";
    // The leading newline ties the match to the start of a row, so the id 5 cannot be found at the
    // end of a longer one such as 15.
    const size_t at = tables.knife->find(row);
    ASSERT_NE(at, std::string::npos);
    tables.knife->replace(at, row.size(), "\n5,knife_5,175,");
    // Drops the last row. The search starts before the final newline and finds the one that ends
    // the previous row; everything after that is erased. For "a\nb\n" it starts at index 2, finds
    // index 1 and leaves "a\n".
    tables.stage->erase(tables.stage->rfind('\n', tables.stage->size() - 2) + 1);
    const auto violations = ContentCheck::CheckTables(Shipped(), tables, ContentTool::SpriteNameLists());
    const std::string text = Describe(violations);
    // The record's value comes first and the table's second: 140 was left in the records, 175 was
    // written into the table.
    EXPECT_NE(text.find("content/knives.json row 5: cost 140 differs from content/DataKnife.csv (175); run "
                        "\"whirlwood-content import\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("content/DataTarget.csv: has 49 data rows but content/stages.json has 50 records"),
              std::string::npos)
        << text;
}

}  // namespace

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/data/ContentRecords.h"

// Validates loaded content against the index conventions and minimum sizes the game relies
// on. Each violation names the file, the row (array index) and the rule it breaks; the check
// never stops at the first one.
class ContentCheck {
public:
    struct Violation {
        std::string file;  // e.g. "content/stages.json"
        int row = -1;      // array index or table line; -1 for the file as a whole
        std::string rule;
    };

    // Sprite names the art module provides. An empty list skips the membership test of its kind.
    struct SpriteNames {
        std::vector<std::string> knives;        // "knife_<id>"
        std::vector<std::string> knifeShadows;  // "knife_shadow_<id>"
        std::vector<std::string> bossShadows;   // "<skin id>_shadow"
        std::vector<std::string> items;         // "item_<n>"
        std::vector<std::string> challenges;    // "challenge_<n>"
    };

    // The four text tables; a table that could not be loaded is left empty.
    struct TableTexts {
        std::optional<std::string> level;
        std::optional<std::string> knife;
        std::optional<std::string> boss;
        std::optional<std::string> stage;
    };

    // Pre-stuck knives, apples and the bonus coin of a stage row keep at least this much rim
    // between them: an apple is about 14 degrees wide on the rim and a knife blade about 7, so
    // 20 degrees keeps them visibly apart and leaves room to cut an apple without touching a knife.
    static constexpr float kMinRimGapDegrees = 20.0f;
    // The bonus coin sits this many degrees past the first angle of posApple4.
    static constexpr int kCoinOffsetMinDegrees = 20;
    static constexpr int kCoinOffsetMaxDegrees = 24;

    static constexpr int kPageKnifeCount = 136;  // knives 0..135 live on the shop pages
    static constexpr int kKnifePageCount = 9;    // pages 0..8 hold them
    static constexpr int kApplePageCount = 3;    // pages 0..2 sell for apples
    static constexpr int kPageCells = 16;        // a page's grid
    static constexpr int kMinOwnedKnives = 4;
    static constexpr int kChestKnifeMin = 80;  // the chest draws ids 80..119
    static constexpr int kChestKnifeMax = 119;
    static constexpr int kMinSkins = 40;  // 0..1 ordinary, 2 challenge, 3..39 bosses
    static constexpr int kAuthoredStageRows = 50;
    static constexpr int kMinStretchStageRows = 46;    // stretches start at rows up to 45
    static constexpr int kMinChallengeStageRows = 31;  // challenge targets draw layout rows 0..30
    static constexpr int kRotateIdCount = 29;          // rotation routines 0..28
    static constexpr int kPowerUpCount = 6;
    static constexpr int kMinLevels = 50;  // levels 0..49 are read
    static constexpr int kMinChallenges = 4;
    static constexpr int kChallengeRungs = 10;
    static constexpr int kFirstRewardRung = 3;  // levelUnlock after a data reset
    static constexpr int kRewardRungStep = 2;
    // The most the game can show and play; anything beyond is a broken file, not content.
    static constexpr int kMaxRecords = 10000;          // records of one kind
    static constexpr int kMaxKnivesPerStage = 20;      // knife icons the stage's column shows
    static constexpr int kMaxRimEntries = 18;          // angles of one list, 20 degrees apart
    static constexpr int kMaxPrice = 999'999'999;      // the most apples the game keeps
    static constexpr int kMaxRate = 10000;             // a power-up's base rate or upgrade step
    static constexpr int kMaxBossExperience = 1'000'000;
    static constexpr float kMaxLevelExperience = 1.0e9f;
    static constexpr size_t kMaxNameLength = 32;       // names and short texts shown on one line
    static constexpr size_t kMaxTextLength = 200;      // a power-up's long description
    // The sprites the art module draws.
    static constexpr int kKnifeSpriteCount = 140;
    static constexpr int kBossShadowCount = 40;
    static constexpr int kItemIconCount = 6;
    static constexpr int kChallengeLogoCount = 4;
    // Messages shown for one check; the rest are counted.
    static constexpr size_t kMaxReportedViolations = 100;

    // Rows where an endless stretch may start.
    static const std::vector<int>& StretchStartRows();

    // Every rule on the records. With `sprites`, sprite names must also be known to the art module.
    // Messages name the files as "content/<file>", or inside `folder` when given.
    static std::vector<Violation> Check(const ContentRecords& records, const SpriteNames* sprites = nullptr);
    static std::vector<Violation> Check(const ContentRecords& records, const SpriteNames* sprites,
                                        const std::string& folder);

    // The Level table as the game reads it at every start (over the level records): it must
    // read to its end, hold one row per level record and give every level a usable threshold.
    // The same rules, with the same messages, are part of CheckTables.
    static std::vector<Violation> CheckLevelTable(const ContentRecords& records, const std::optional<std::string>& level,
                                                  const std::string& folder);

    // The sprite names the art module provides ("knife_<id>", "knife_shadow_<id>",
    // "<skin id>_shadow", "item_<n>", "challenge_<n>"): what the game and the tool check against.
    static SpriteNames GameSpriteNames();

    // The records against the tables: runs the table readers and the shadow matcher on a copy
    // and reports every table-filled field that the records do not hold yet (a missed import),
    // a table whose row count differs from its records, and a table the readers stop on.
    static std::vector<Violation> CheckTables(const ContentRecords& records, const TableTexts& tables,
                                              const SpriteNames& sprites);
    static std::vector<Violation> CheckTables(const ContentRecords& records, const TableTexts& tables,
                                              const SpriteNames& sprites, const std::string& folder);

    // The level records' own rules on `levels`, the messages naming `file` and counting rows
    // from `firstRow` (the Level table's rows are checked with them too).
    static std::vector<Violation> CheckLevelValues(const std::vector<std::shared_ptr<LevelData>>& levels,
                                                   const std::string& file, int firstRow);
    // A number and a text as every message shows them.
    static std::string Number(float value);
    static std::string Quoted(const std::string& text);

    // One line: "content/stages.json row 12: rotateID 31 is outside 0..28".
    static std::string FormatViolation(const Violation& violation);
    // At most `maxLines` formatted violations, then one line counting the rest.
    static std::vector<std::string> Report(const std::vector<Violation>& violations,
                                           size_t maxLines = kMaxReportedViolations);
};

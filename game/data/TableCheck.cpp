/*
 * Checks that the game's records still say what the CSV tables say, by importing the tables again
 * into a copy of the records and comparing the two field by field. Problems with a table itself
 * (not loaded, not readable, wrong row count, bad level values) are gathered first, then the
 * differences record by record. Nothing stops at the first problem: violations pile up in one
 * list, which the caller gets whole. The records passed in are only read; the imports write to the
 * copy.
 */
#include "game/data/TableCheck.h"

#include <algorithm>
#include <utility>

#include "game/data/ContentLoader.h"
#include "game/data/ContentTables.h"

namespace {

using Violations = std::vector<ContentCheck::Violation>;

// `text` must hold a value, as it is dereferenced unchecked: callers rule out a missing table
// first. Row -1 marks a violation about the table as a whole rather than one record.
template <typename T>
void CompareCount(const std::string& table, const std::optional<std::string>& text,
                  const std::vector<std::shared_ptr<T>>& records, const std::string& file, Violations& out) {
    const size_t rows = ContentTables::DataRowCount(*text);
    if (rows != records.size())
        out.push_back({table, -1,
                       "has " + std::to_string(rows) + " data rows but " + file + " has " +
                           std::to_string(records.size()) + " records"});
}

// Files the violation under the records file and the record's index from 0; the table appears only
// in the text. A held level of 4 against a wanted 5 reads "level 4 differs from", the table, then
// "(5)".
void Differs(Violations& out, const std::string& file, int row, const std::string& field, const std::string& held,
             const std::string& table, const std::string& wanted) {
    out.push_back(
        {file, row,
         field + " " + held + " differs from " + table + " (" + wanted + "); run \"whirlwood-content import\""});
}

// Keeps messages short: a list of 23 entries shows the first 20, then ", ... 23 entries]". One of
// exactly 20 is shown whole, and an empty one gives "[]".
std::string ListText(const std::vector<float>& list) {
    constexpr size_t kShownEntries = 20;
    std::string text = "[";
    for (size_t i = 0; i < list.size() && i < kShownEntries; ++i)
        text += (i ? ", " : "") + ContentCheck::Number(list[i]);
    if (list.size() > kShownEntries) text += ", ... " + std::to_string(list.size()) + " entries";
    return text + "]";
}

}  // namespace

// `imported` comes in holding the copied records and is read over in place, so the caller can
// compare it afterwards. Without text it returns before touching that list.
TableCheck::Violations TableCheck::LevelTable(const ContentRecords& records, const std::optional<std::string>& text,
                                              std::vector<std::shared_ptr<LevelData>>& imported) const {
    Violations out;
    const std::string table = File("Level.csv");
    if (!text) {
        out.push_back({table, -1, "the table could not be loaded"});
        return out;
    }
    std::string error;
    // A failed read does not end the check: the row count and the level values are still looked
    // at, so one run reports them together.
    if (!ContentTables::ReadLevel(*text, imported, &error)) out.push_back({table, -1, error});
    CompareCount(table, text, records.dataLevel, File(ContentLoader::kLevelsFile), out);
    // The table's rows as the game reads them; line 2 holds record 0.
    const size_t rows = std::min(ContentTables::DataRowCount(*text), imported.size());
    // Entries past the table's last row did not come from the table, so they are left out: with 30
    // rows and 40 entries only the first 30 are checked. The smaller of the two counts also keeps
    // the end iterator inside the list.
    const std::vector<std::shared_ptr<LevelData>> read(imported.begin(), imported.begin() + long(rows));
    Violations values = ContentCheck::CheckLevelValues(read, table, 2);
    for (auto& v : values) {
        v.rule = "line " + std::to_string(v.row) + ": " + v.rule;
        v.row = -1;
        out.push_back(std::move(v));
    }
    return out;
}

TableCheck::Violations TableCheck::Tables(const ContentRecords& records, const ContentCheck::TableTexts& tables,
                                          const ContentCheck::SpriteNames& sprites) const {
    Violations out;
    const std::string level = File("Level.csv"), knife = File("DataKnife.csv"), boss = File("DataBoss.csv"),
                      stage = File("DataTarget.csv");
    const std::string levelRecords = File(ContentLoader::kLevelsFile), knifeRecords = File(ContentLoader::kKnivesFile),
                      bossRecords = File(ContentLoader::kBossesFile), stageRecords = File(ContentLoader::kStagesFile);
    // Has to be a deep copy: the lists hold shared pointers, so reading into a shallow one would
    // change the very records being checked.
    ContentRecords imported = records.DeepCopy();
    std::string error;
    // False only when there is no text, which keeps CompareCount from dereferencing nothing. A
    // reader that fails still gives true, so its row count is compared too; the readers put their
    // message in the shared `error`, which is copied out at once.
    auto read = [&](const std::string& table, const std::optional<std::string>& text, auto&& reader) {
        if (!text) {
            out.push_back({table, -1, "the table could not be loaded"});
            return false;
        }
        if (!reader(*text)) out.push_back({table, -1, error});
        return true;
    };
    // Must run before the comparisons below, since it also fills `imported.dataLevel`.
    for (auto& v : LevelTable(records, tables.level, imported.dataLevel)) out.push_back(std::move(v));
    if (read(knife, tables.knife, [&](const std::string& t) {
            return ContentTables::ReadKnife(t, imported.dataKnife, sprites.knives, sprites.knifeShadows, &error);
        }))
        CompareCount(knife, tables.knife, records.dataKnife, knifeRecords, out);
    if (read(boss, tables.boss,
             [&](const std::string& t) { return ContentTables::ReadBoss(t, imported.dataBosses, &error); }))
        CompareCount(boss, tables.boss, records.dataBosses, bossRecords, out);
    if (read(stage, tables.stage,
             [&](const std::string& t) { return ContentTables::ReadStage(t, imported.dataTarget, &error); }))
        CompareCount(stage, tables.stage, records.dataTarget, stageRecords, out);
    // Comes after the boss table is read, as it works on the imported bosses, and runs even when
    // that table is missing.
    ContentTables::GetSpriteShadow(imported.dataBosses, sprites.bossShadows);

    // Both lists are indexed by the record's position, so an import must not leave its list
    // shorter than the records or with a null where a record is held. Empty record slots are
    // skipped.
    for (size_t i = 0; i < records.dataLevel.size(); ++i) {
        const auto &held = records.dataLevel[i], &want = imported.dataLevel[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->level != want->level)
            Differs(out, levelRecords, row, "level", std::to_string(held->level), level, std::to_string(want->level));
        if (held->expNextLevel != want->expNextLevel)
            Differs(out, levelRecords, row, "expNextLevel", ContentCheck::Number(held->expNextLevel), level,
                    ContentCheck::Number(want->expNextLevel));
    }
    for (size_t i = 0; i < records.dataKnife.size(); ++i) {
        const auto &held = records.dataKnife[i], &want = imported.dataKnife[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->id != want->id)
            Differs(out, knifeRecords, row, "id", std::to_string(held->id), knife, std::to_string(want->id));
        if (held->cost != want->cost)
            Differs(out, knifeRecords, row, "cost", std::to_string(held->cost), knife, std::to_string(want->cost));
        if (held->spriteKnife != want->spriteKnife)
            Differs(out, knifeRecords, row, "spriteKnife", ContentCheck::Quoted(held->spriteKnife), knife,
                    ContentCheck::Quoted(want->spriteKnife));
        if (held->spriteShadowKnife != want->spriteShadowKnife)
            Differs(out, knifeRecords, row, "spriteShadowKnife", ContentCheck::Quoted(held->spriteShadowKnife), knife,
                    ContentCheck::Quoted(want->spriteShadowKnife));
    }
    for (size_t i = 0; i < records.dataBosses.size(); ++i) {
        const auto &held = records.dataBosses[i], &want = imported.dataBosses[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->id != want->id)
            Differs(out, bossRecords, row, "id", std::to_string(held->id), boss, std::to_string(want->id));
        if (held->nameBoss != want->nameBoss)
            Differs(out, bossRecords, row, "nameBoss", ContentCheck::Quoted(held->nameBoss), boss,
                    ContentCheck::Quoted(want->nameBoss));
        // The wanted name was set from the sprite list, not from a column of the boss table, so
        // the message names that list as the source.
        if (held->shadowSprite != want->shadowSprite)
            Differs(out, bossRecords, row, "shadowSprite", ContentCheck::Quoted(held->shadowSprite),
                    "the boss shadow sprites", ContentCheck::Quoted(want->shadowSprite));
    }
    for (size_t i = 0; i < records.dataTarget.size(); ++i) {
        const auto &held = records.dataTarget[i], &want = imported.dataTarget[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->countKnifeNextStage != want->countKnifeNextStage)
            Differs(out, stageRecords, row, "countKnifeNextStage", std::to_string(held->countKnifeNextStage), stage,
                    std::to_string(want->countKnifeNextStage));
        if (held->rotateID != want->rotateID)
            Differs(out, stageRecords, row, "rotateID", std::to_string(held->rotateID), stage,
                    std::to_string(want->rotateID));
        // Member pointers let one loop compare the five lists under their own names; each list
        // that differs gets its own violation.
        const std::pair<const char*, std::vector<float> DataTarget::*> lists[] = {
            {"posKnifeInTarget", &DataTarget::posKnifeInTarget},
            {"posApple1", &DataTarget::posApple1},
            {"posApple2", &DataTarget::posApple2},
            {"posApple3", &DataTarget::posApple3},
            {"posApple4", &DataTarget::posApple4}};
        for (const auto& [name, member] : lists) {
            // An exact comparison of length, order and every float, with no tolerance. The pointer
            // is dereferenced first because shared_ptr has no ->* operator.
            if ((*held).*member != (*want).*member)
                Differs(out, stageRecords, row, name, ListText((*held).*member), stage, ListText((*want).*member));
        }
    }
    return out;
}

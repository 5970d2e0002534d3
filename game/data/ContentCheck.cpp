#include "game/data/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "game/data/ContentLoader.h"
#include "game/data/ContentTables.h"

namespace {

using Violations = std::vector<ContentCheck::Violation>;
using C = ContentCheck;

std::string File(const char* name) { return std::string("content/") + name; }

const std::string kKnives = File(ContentLoader::kKnivesFile);
const std::string kStages = File(ContentLoader::kStagesFile);
const std::string kBosses = File(ContentLoader::kBossesFile);
const std::string kItems = File(ContentLoader::kItemsFile);
const std::string kLevels = File(ContentLoader::kLevelsFile);
const std::string kChallenges = File(ContentLoader::kChallengesFile);
const std::string kPages = File(ContentLoader::kShopPagesFile);

const char* TypeName(TypeKnife type) {
    switch (type) {
        case TypeKnife::Apple:
            return "Apple";
        case TypeKnife::Video:
            return "Video";
        case TypeKnife::Chest:
            return "Chest";
        case TypeKnife::Challenge:
            return "Challenge";
        case TypeKnife::Owned:
            return "Owned";
    }
    return "?";
}

std::string Num(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Q(const std::string& text) { return "\"" + text + "\""; }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An empty list means the art module's names are not known here, so nothing is tested.
void CheckSprite(Violations& out, const std::string& file, int row, const char* field, const std::string& name,
                 const std::vector<std::string>* known, const char* kind) {
    if (name.empty())
        out.push_back({file, row, std::string(field) + " is empty"});
    else if (known && !known->empty() && !Contains(*known, name))
        out.push_back({file, row, std::string(field) + " " + Q(name) + " is not a known " + kind + " sprite"});
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Degrees between two rim angles, 0..180.
float RimGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// ---- knives and shop pages ----------------------------------------------------------------

void CheckPages(const ContentRecords& r, Violations& out) {
    const auto& pages = r.pageScrolls;
    if (pages.size() < static_cast<size_t>(C::kKnifePageCount + 1)) {
        out.push_back({kPages, -1,
                       "has " + std::to_string(pages.size()) + " pages; needs at least " +
                           std::to_string(C::kKnifePageCount + 1) +
                           ": pages 0..8 hold the knives and page 9 is the one the "
                           "get-more-knives button opens"});
    }
    int expectedMin = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        const PageScroll& page = pages[p];
        const int row = static_cast<int>(p);
        if (IsBlank(page.namePage)) out.push_back({kPages, row, "namePage is empty"});
        if (p >= static_cast<size_t>(C::kKnifePageCount)) {
            if (page.idKnifeMin != -1)
                out.push_back({kPages, row, "pages from 9 on hold no knives of their own: idKnifeMin must be -1"});
            continue;
        }
        const int size = page.idKnifeMax - page.idKnifeMin;
        if (page.idKnifeMin != expectedMin)
            out.push_back({kPages, row,
                           "idKnifeMin " + std::to_string(page.idKnifeMin) + " must be " + std::to_string(expectedMin) +
                               ", where the page before ends"});
        if (size < 1 || size > C::kPageCells)
            out.push_back(
                {kPages, row,
                 "holds " + std::to_string(size) + " knives; a page holds 1 to " + std::to_string(C::kPageCells)});
        const bool applePage = p < static_cast<size_t>(C::kApplePageCount);
        // With fewer cells the "more than 15 owned" test would never close a full apple page.
        if (applePage && size != C::kPageCells)
            out.push_back({kPages, row,
                           "an apple page holds exactly " + std::to_string(C::kPageCells) +
                               " knives, so that a fully owned page closes its random unlock"});
        if (applePage && page.countAppleRandom < 1)
            out.push_back({kPages, row, "an apple page needs a random unlock price (countAppleRandom >= 1)"});
        expectedMin = page.idKnifeMax;
    }
    if (pages.size() >= static_cast<size_t>(C::kKnifePageCount) && expectedMin != C::kPageKnifeCount)
        out.push_back({kPages, C::kKnifePageCount - 1,
                       "pages 0..8 must end at knife " + std::to_string(C::kPageKnifeCount) + " (idKnifeMax), not " +
                           std::to_string(expectedMin)});
}

void CheckPageKnife(const ContentRecords& r, const KnifeData& k, int row, Violations& out) {
    if (k.typeKnife == TypeKnife::Owned) {
        out.push_back({kKnives, row, "knives 0..135 are shop page knives and cannot be Owned"});
    }
    if (k.indexPage < 0 || k.indexPage >= C::kKnifePageCount) {
        out.push_back({kKnives, row, "indexPage " + std::to_string(k.indexPage) + " is not a knife page (0..8)"});
        return;
    }
    if (static_cast<size_t>(k.indexPage) < r.pageScrolls.size()) {
        const PageScroll& page = r.pageScrolls[k.indexPage];
        if (row < page.idKnifeMin || row >= page.idKnifeMax)
            out.push_back({kKnives, row,
                           "indexPage " + std::to_string(k.indexPage) + " but page " + std::to_string(k.indexPage) +
                               " shows knives " + std::to_string(page.idKnifeMin) + ".." +
                               std::to_string(page.idKnifeMax - 1)});
    }
    const bool applePage = k.indexPage < C::kApplePageCount;
    if (applePage && k.typeKnife != TypeKnife::Apple)
        out.push_back({kKnives, row,
                       std::string(TypeName(k.typeKnife)) + " knife on apple page " + std::to_string(k.indexPage) +
                           ": apple pages hold Apple knives only"});
    if (!applePage && k.typeKnife == TypeKnife::Apple)
        out.push_back({kKnives, row,
                       "Apple knife on progress page " + std::to_string(k.indexPage) +
                           ": progress pages hold Video, Chest or Challenge knives"});
}

void CheckKnives(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    const auto& knives = r.dataKnife;
    int owned = 0;
    for (const auto& k : knives) owned += k && k->typeKnife == TypeKnife::Owned;
    if (knives.size() < static_cast<size_t>(C::kPageKnifeCount + C::kMinOwnedKnives) || owned < C::kMinOwnedKnives)
        out.push_back({kKnives, -1,
                       "has " + std::to_string(knives.size()) + " knives, " + std::to_string(owned) +
                           " of them Owned; needs the 136 page knives 0..135 and at least 4 Owned "
                           "knives after them"});
    std::set<int> rewards;
    for (const auto& c : r.dataChallenges) {
        if (!c) continue;
        for (const auto& k : c->knifeUnlock) {
            if (k) rewards.insert(k->id);
        }
    }
    for (size_t i = 0; i < knives.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!knives[i]) {
            out.push_back({kKnives, row, "the record is missing"});
            continue;
        }
        const KnifeData& k = *knives[i];
        if (k.id != row) out.push_back({kKnives, row, "id " + std::to_string(k.id) + " differs from its index"});
        if (row < C::kPageKnifeCount) {
            CheckPageKnife(r, k, row, out);
        } else {
            if (k.typeKnife != TypeKnife::Owned)
                out.push_back(
                    {kKnives, row, std::string("knives from 136 on are Owned knives, not ") + TypeName(k.typeKnife)});
            if (k.indexPage < 0)
                out.push_back({kKnives, row, "indexPage of an Owned knife is its panel and cannot be negative"});
        }
        if (k.typeKnife == TypeKnife::Owned && !k.isUnlock)
            out.push_back({kKnives, row, "an Owned knife is owned from the start (isUnlock must be true)"});
        if (row == 0 && !k.isUnlock)
            out.push_back(
                {kKnives, row, "knife 0 is the starting knife and is owned from the start (isUnlock must be true)"});
        const bool chestRange = row >= C::kChestKnifeMin && row <= C::kChestKnifeMax;
        if (chestRange && k.typeKnife != TypeKnife::Chest)
            out.push_back({kKnives, row,
                           std::string("the chest draws ids 80..119, so this must be a Chest knife, not ") +
                               TypeName(k.typeKnife)});
        if (!chestRange && k.typeKnife == TypeKnife::Chest)
            out.push_back({kKnives, row, "a Chest knife outside 80..119 is never drawn by the chest"});
        if (k.typeKnife == TypeKnife::Challenge && !rewards.count(k.id))
            out.push_back({kKnives, row, "a Challenge knife that no challenge rewards (knifeUnlock) can never be won"});
        if (k.typeKnife == TypeKnife::Apple && !k.isUnlock && k.cost < 1)
            out.push_back({kKnives, row, "an Apple knife needs a price (cost >= 1)"});
        if (k.typeKnife == TypeKnife::Video && !k.isUnlock && k.cost < 1)
            out.push_back({kKnives, row, "a Video knife needs at least one video to watch (cost >= 1)"});
        CheckSprite(out, kKnives, row, "spriteKnife", k.spriteKnife, sprites ? &sprites->knives : nullptr, "knife");
        CheckSprite(out, kKnives, row, "spriteShadowKnife", k.spriteShadowKnife,
                    sprites ? &sprites->knifeShadows : nullptr, "knife shadow");
    }
}

// ---- skins ---------------------------------------------------------------------------------

void CheckBosses(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    const auto& bosses = r.dataBosses;
    if (bosses.size() < static_cast<size_t>(C::kMinSkins))
        out.push_back({kBosses, -1,
                       "has " + std::to_string(bosses.size()) +
                           " skins; needs at least 40 (0..1 ordinary, 2 challenge, 3..39 bosses)"});
    for (size_t i = 0; i < bosses.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!bosses[i]) {
            out.push_back({kBosses, row, "the record is missing"});
            continue;
        }
        const DataBoss& b = *bosses[i];
        if (b.id != row) out.push_back({kBosses, row, "id " + std::to_string(b.id) + " differs from its index"});
        if (IsBlank(b.nameBoss))
            out.push_back({kBosses, row, "nameBoss is empty"});
        else if (b.nameBoss.find_first_of("\r\n") != std::string::npos)
            out.push_back({kBosses, row, "nameBoss holds a line break or carriage return (from a CRLF table?)"});
        CheckSprite(out, kBosses, row, "shadowSprite", b.shadowSprite, sprites ? &sprites->bossShadows : nullptr,
                    "boss shadow");
        const std::string key = std::to_string(b.id);
        if (!b.shadowSprite.empty() && ContentTables::Split(b.shadowSprite, '_').front() != key)
            out.push_back({kBosses, row,
                           "shadowSprite " + Q(b.shadowSprite) + " does not start with the skin id " + key +
                               " and \"_\", so the shadow matcher would not pick it"});
    }
}

// ---- stage rows ----------------------------------------------------------------------------

void CheckAngles(const std::vector<float>& list, const char* field, int row, Violations& out) {
    for (float angle : list) {
        if (!(angle >= 0.0f && angle < 360.0f))
            out.push_back({kStages, row, std::string(field) + " angle " + Num(angle) + " is outside 0..359"});
    }
}

void CheckGap(float a, const std::string& aName, float b, const std::string& bName, int row, Violations& out) {
    const float gap = RimGap(a, b);
    if (gap < C::kMinRimGapDegrees)
        out.push_back({kStages, row,
                       aName + " at " + Num(a) + " and " + bName + " at " + Num(b) + " are " + Num(gap) +
                           " degrees apart; keep at least " + Num(C::kMinRimGapDegrees)});
}

void CheckRim(const DataTarget& t, int row, Violations& out) {
    const auto& knives = t.posKnifeInTarget;
    for (size_t i = 0; i < knives.size(); ++i) {
        for (size_t j = i + 1; j < knives.size(); ++j) CheckGap(knives[i], "knife", knives[j], "knife", row, out);
    }
    const std::vector<float>* layouts[] = {&t.posApple1, &t.posApple2, &t.posApple3, &t.posApple4};
    for (int l = 0; l < 4; ++l) {
        const auto& apples = *layouts[l];
        const std::string apple = "apple (posApple" + std::to_string(l + 1) + ")";
        for (size_t i = 0; i < apples.size(); ++i) {
            for (float knife : knives) CheckGap(knife, "knife", apples[i], apple, row, out);
            for (size_t j = i + 1; j < apples.size(); ++j) CheckGap(apples[i], apple, apples[j], apple, row, out);
        }
    }
    if (t.posApple4.empty()) return;
    // The coin lands anywhere in [first + 20, first + 24]; measure each knife to that arc.
    const float arcStart = t.posApple4.front() + C::kCoinOffsetMinDegrees;
    const float arcLength = static_cast<float>(C::kCoinOffsetMaxDegrees - C::kCoinOffsetMinDegrees);
    for (float knife : knives) {
        const float along = std::fmod(std::fmod(knife - arcStart, 360.0f) + 360.0f, 360.0f);
        const float gap =
            along <= arcLength ? 0.0f : std::min(RimGap(knife, arcStart), RimGap(knife, arcStart + arcLength));
        if (gap < C::kMinRimGapDegrees)
            out.push_back({kStages, row,
                           "the bonus coin (posApple4 first angle " + Num(t.posApple4.front()) +
                               " + 20..24) comes within " + Num(gap) + " degrees of the knife at " + Num(knife) +
                               "; keep at least " + Num(C::kMinRimGapDegrees)});
    }
}

void CheckStages(const ContentRecords& r, Violations& out) {
    const auto& stages = r.dataTarget;
    const int count = static_cast<int>(stages.size());
    if (count < C::kMinChallengeStageRows)
        out.push_back(
            {kStages, -1,
             "has " + std::to_string(count) + " rows; needs at least 31: challenge targets draw layout rows 0..30"});
    else if (count < C::kMinStretchStageRows)
        out.push_back(
            {kStages, -1,
             "has " + std::to_string(count) + " rows; needs at least 46: endless stretches start at rows up to 45"});
    else if (count < C::kAuthoredStageRows)
        out.push_back(
            {kStages, -1, "has " + std::to_string(count) + " rows; the game is authored for 50 (10 stretches of 5)"});
    for (int row = 0; row < count; ++row) {
        if (!stages[row]) {
            out.push_back({kStages, row, "the record is missing"});
            continue;
        }
        const DataTarget& t = *stages[row];
        if (t.rotateID < 0 || t.rotateID >= C::kRotateIdCount)
            out.push_back({kStages, row, "rotateID " + std::to_string(t.rotateID) + " is outside 0..28"});
        if (t.countKnifeNextStage < 1)
            out.push_back({kStages, row,
                           "countKnifeNextStage " + std::to_string(t.countKnifeNextStage) +
                               ": a stage needs at least one knife to land"});
        if (t.posApple4.empty())
            out.push_back({kStages, row, "posApple4 is empty; the bonus coin is anchored to its first angle"});
        CheckAngles(t.posKnifeInTarget, "posKnifeInTarget", row, out);
        CheckAngles(t.posApple1, "posApple1", row, out);
        CheckAngles(t.posApple2, "posApple2", row, out);
        CheckAngles(t.posApple3, "posApple3", row, out);
        CheckAngles(t.posApple4, "posApple4", row, out);
        CheckRim(t, row, out);
    }
    for (int start : C::StretchStartRows()) {
        if (start >= count) continue;  // already reported as too few rows
        bool reachesBoss = false;
        for (int row = start; row < count && !reachesBoss; ++row) {
            reachesBoss = stages[row] && stages[row]->typeTarget == TypeTarget::Boss;
        }
        if (!reachesBoss)
            out.push_back(
                {kStages, start, "an endless stretch starting at this row reaches no Boss row before the table ends"});
    }
}

// ---- power-ups, levels, challenges ---------------------------------------------------------

void CheckItems(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    const auto& items = r.dataItem;
    if (items.size() != static_cast<size_t>(C::kPowerUpCount))
        out.push_back({kItems, -1,
                       "has " + std::to_string(items.size()) +
                           " power-ups; needs exactly 6 (second chance, extra continue, double gift, "
                           "bonus coin, video apples, double experience)"});
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!items[i]) {
            out.push_back({kItems, row, "the record is missing"});
            continue;
        }
        const DataItem& item = *items[i];
        if (IsBlank(item.nameItem)) out.push_back({kItems, row, "nameItem is empty"});
        if (IsBlank(item.description)) out.push_back({kItems, row, "description is empty"});
        if (IsBlank(item.description2)) out.push_back({kItems, row, "description2 (the text after the rate) is empty"});
        if (item.baseRate < 1)
            out.push_back({kItems, row, "baseRate " + std::to_string(item.baseRate) + " must be at least 1"});
        if (item.rateUpgrade < 1)
            out.push_back({kItems, row, "rateUpgrade " + std::to_string(item.rateUpgrade) + " must be at least 1"});
        CheckSprite(out, kItems, row, "spriteItem", item.spriteItem, sprites ? &sprites->items : nullptr, "power-up");
    }
}

void CheckLevels(const ContentRecords& r, Violations& out) {
    const auto& levels = r.dataLevel;
    if (levels.size() < static_cast<size_t>(C::kMinLevels))
        out.push_back({kLevels, -1,
                       "has " + std::to_string(levels.size()) + " levels; needs at least 50 (levels 0..49 are read)"});
    for (size_t i = 0; i < levels.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!levels[i])
            out.push_back({kLevels, row, "the record is missing"});
        else if (!(levels[i]->expNextLevel > 0.0f) || !std::isfinite(levels[i]->expNextLevel))
            out.push_back({kLevels, row, "expNextLevel " + Num(levels[i]->expNextLevel) + " must be above 0"});
    }
}

template <typename T>
bool IsRecordOf(const std::shared_ptr<T>& record, const std::vector<std::shared_ptr<T>>& array) {
    return record && std::find(array.begin(), array.end(), record) != array.end();
}

void CheckRungList(const std::vector<int>& list, const char* field, int row, int stageCount, bool stageRows,
                   Violations& out) {
    if (list.size() < static_cast<size_t>(C::kChallengeRungs))
        out.push_back({kChallenges, row,
                       std::string(field) + " has " + std::to_string(list.size()) +
                           " entries; a ladder needs one per rung (10)"});
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = std::string(field) + " entry " + std::to_string(i);
        if (stageRows && (list[i] < 0 || list[i] >= stageCount))
            out.push_back({kChallenges, row,
                           entry + ": row " + std::to_string(list[i]) + " is not a stage row (0.." +
                               std::to_string(stageCount - 1) + ")"});
        if (!stageRows && list[i] <= 0)
            out.push_back(
                {kChallenges, row, entry + " is " + std::to_string(list[i]) + "; a rung's boss must pay experience"});
    }
}

void CheckChallenges(const ContentRecords& r, const C::SpriteNames* sprites, Violations& out) {
    const auto& challenges = r.dataChallenges;
    if (challenges.size() < static_cast<size_t>(C::kMinChallenges))
        out.push_back({kChallenges, -1, "has " + std::to_string(challenges.size()) + " challenges; needs at least 4"});
    int rewardRungs = 0;
    for (int rung = C::kFirstRewardRung; rung < C::kChallengeRungs; rung += C::kRewardRungStep) ++rewardRungs;
    const int stageCount = static_cast<int>(r.dataTarget.size());
    for (size_t i = 0; i < challenges.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!challenges[i]) {
            out.push_back({kChallenges, row, "the record is missing"});
            continue;
        }
        const DataChallenge& c = *challenges[i];
        if (IsBlank(c.nameChallenge)) out.push_back({kChallenges, row, "nameChallenge is empty"});
        CheckSprite(out, kChallenges, row, "spiteChallenge", c.spiteChallenge, sprites ? &sprites->challenges : nullptr,
                    "challenge logo");
        if (c.levelBoss != 0)
            out.push_back({kChallenges, row,
                           "levelBoss starts at " + std::to_string(c.levelBoss) + "; a ladder starts at rung 0"});
        if (c.idUnlock != 0)
            out.push_back(
                {kChallenges, row, "idUnlock starts at " + std::to_string(c.idUnlock) + "; rewards start at entry 0"});
        if (c.levelUnlock != C::kFirstRewardRung)
            out.push_back({kChallenges, row,
                           "levelUnlock starts at " + std::to_string(c.levelUnlock) +
                               "; it starts at 3, the value a data reset restores"});
        if (c.idBoss.size() < static_cast<size_t>(C::kChallengeRungs))
            out.push_back(
                {kChallenges, row,
                 "idBoss has " + std::to_string(c.idBoss.size()) + " entries; a ladder needs one per rung (10)"});
        for (size_t b = 0; b < c.idBoss.size(); ++b) {
            if (!IsRecordOf(c.idBoss[b], r.dataBosses))
                out.push_back(
                    {kChallenges, row, "idBoss entry " + std::to_string(b) + " is not one of the skin records"});
        }
        CheckRungList(c.idStage, "idStage", row, stageCount, true, out);
        CheckRungList(c.idRolling, "idRolling", row, stageCount, true, out);
        CheckRungList(c.exp, "exp", row, stageCount, false, out);
        if (c.knifeUnlock.size() < static_cast<size_t>(rewardRungs))
            out.push_back({kChallenges, row,
                           "knifeUnlock has " + std::to_string(c.knifeUnlock.size()) +
                               " entries; the rewards at rungs 3, 5, 7 and 9 need " + std::to_string(rewardRungs)});
        for (size_t k = 0; k < c.knifeUnlock.size(); ++k) {
            const auto& knife = c.knifeUnlock[k];
            const std::string entry = "knifeUnlock entry " + std::to_string(k);
            if (!IsRecordOf(knife, r.dataKnife))
                out.push_back({kChallenges, row, entry + " is not one of the knife records"});
            else if (knife->typeKnife != TypeKnife::Challenge)
                out.push_back({kChallenges, row,
                               entry + ": knife " + std::to_string(knife->id) + " is " + TypeName(knife->typeKnife) +
                                   "; reward knives are Challenge knives"});
        }
    }
}

// ---- records against tables ----------------------------------------------------------------

template <typename T>
void CompareCount(const std::string& table, const std::optional<std::string>& text,
                  const std::vector<std::shared_ptr<T>>& records, const std::string& file, Violations& out) {
    const size_t lines = ContentTables::Split(*text, '\n').size();
    const size_t rows = lines >= 2 ? lines - 2 : 0;
    if (rows != records.size())
        out.push_back({table, -1,
                       "has " + std::to_string(rows) + " data rows but " + file + " has " +
                           std::to_string(records.size()) + " records"});
}

void Differs(Violations& out, const std::string& file, int row, const std::string& field, const std::string& held,
             const std::string& table, const std::string& wanted) {
    out.push_back(
        {file, row,
         field + " " + held + " differs from " + table + " (" + wanted + "); run \"whirlwood-content import\""});
}

std::string ListText(const std::vector<float>& list) {
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + Num(list[i]);
    return text + "]";
}

}  // namespace

const std::vector<int>& ContentCheck::StretchStartRows() {
    static const std::vector<int> rows = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    return rows;
}

std::vector<ContentCheck::Violation> ContentCheck::Check(const ContentRecords& records, const SpriteNames* sprites) {
    Violations out;
    CheckKnives(records, sprites, out);
    CheckPages(records, out);
    CheckBosses(records, sprites, out);
    CheckStages(records, out);
    CheckItems(records, sprites, out);
    CheckLevels(records, out);
    CheckChallenges(records, sprites, out);
    return out;
}

std::vector<ContentCheck::Violation> ContentCheck::CheckTables(const ContentRecords& records, const TableTexts& tables,
                                                               const SpriteNames& sprites) {
    Violations out;
    const std::string level = "content/Level.csv", knife = "content/DataKnife.csv", boss = "content/DataBoss.csv",
                      stage = "content/DataTarget.csv";
    ContentRecords imported = records.DeepCopy();
    std::string error;
    auto read = [&](const std::string& table, const std::optional<std::string>& text, auto&& reader) {
        if (!text) {
            out.push_back({table, -1, "the table could not be loaded"});
            return false;
        }
        if (!reader(*text)) out.push_back({table, -1, error});
        return true;
    };
    if (read(level, tables.level,
             [&](const std::string& t) { return ContentTables::ReadLevel(t, imported.dataLevel, &error); }))
        CompareCount(level, tables.level, records.dataLevel, kLevels, out);
    if (read(knife, tables.knife, [&](const std::string& t) {
            return ContentTables::ReadKnife(t, imported.dataKnife, sprites.knives, sprites.knifeShadows, &error);
        }))
        CompareCount(knife, tables.knife, records.dataKnife, kKnives, out);
    if (read(boss, tables.boss,
             [&](const std::string& t) { return ContentTables::ReadBoss(t, imported.dataBosses, &error); }))
        CompareCount(boss, tables.boss, records.dataBosses, kBosses, out);
    if (read(stage, tables.stage,
             [&](const std::string& t) { return ContentTables::ReadStage(t, imported.dataTarget, &error); }))
        CompareCount(stage, tables.stage, records.dataTarget, kStages, out);
    ContentTables::GetSpriteShadow(imported.dataBosses, sprites.bossShadows);

    for (size_t i = 0; i < records.dataLevel.size(); ++i) {
        const auto &held = records.dataLevel[i], &want = imported.dataLevel[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->level != want->level)
            Differs(out, kLevels, row, "level", std::to_string(held->level), level, std::to_string(want->level));
        if (held->expNextLevel != want->expNextLevel)
            Differs(out, kLevels, row, "expNextLevel", Num(held->expNextLevel), level, Num(want->expNextLevel));
    }
    for (size_t i = 0; i < records.dataKnife.size(); ++i) {
        const auto &held = records.dataKnife[i], &want = imported.dataKnife[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->id != want->id)
            Differs(out, kKnives, row, "id", std::to_string(held->id), knife, std::to_string(want->id));
        if (held->cost != want->cost)
            Differs(out, kKnives, row, "cost", std::to_string(held->cost), knife, std::to_string(want->cost));
        if (held->spriteKnife != want->spriteKnife)
            Differs(out, kKnives, row, "spriteKnife", Q(held->spriteKnife), knife, Q(want->spriteKnife));
        if (held->spriteShadowKnife != want->spriteShadowKnife)
            Differs(out, kKnives, row, "spriteShadowKnife", Q(held->spriteShadowKnife), knife,
                    Q(want->spriteShadowKnife));
    }
    for (size_t i = 0; i < records.dataBosses.size(); ++i) {
        const auto &held = records.dataBosses[i], &want = imported.dataBosses[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->id != want->id)
            Differs(out, kBosses, row, "id", std::to_string(held->id), boss, std::to_string(want->id));
        if (held->nameBoss != want->nameBoss)
            Differs(out, kBosses, row, "nameBoss", Q(held->nameBoss), boss, Q(want->nameBoss));
        if (held->shadowSprite != want->shadowSprite)
            Differs(out, kBosses, row, "shadowSprite", Q(held->shadowSprite), "the boss shadow sprites",
                    Q(want->shadowSprite));
    }
    for (size_t i = 0; i < records.dataTarget.size(); ++i) {
        const auto &held = records.dataTarget[i], &want = imported.dataTarget[i];
        if (!held) continue;
        const int row = static_cast<int>(i);
        if (held->countKnifeNextStage != want->countKnifeNextStage)
            Differs(out, kStages, row, "countKnifeNextStage", std::to_string(held->countKnifeNextStage), stage,
                    std::to_string(want->countKnifeNextStage));
        if (held->rotateID != want->rotateID)
            Differs(out, kStages, row, "rotateID", std::to_string(held->rotateID), stage,
                    std::to_string(want->rotateID));
        const std::pair<const char*, std::vector<float> DataTarget::*> lists[] = {
            {"posKnifeInTarget", &DataTarget::posKnifeInTarget},
            {"posApple1", &DataTarget::posApple1},
            {"posApple2", &DataTarget::posApple2},
            {"posApple3", &DataTarget::posApple3},
            {"posApple4", &DataTarget::posApple4}};
        for (const auto& [name, member] : lists) {
            if ((*held).*member != (*want).*member)
                Differs(out, kStages, row, name, ListText((*held).*member), stage, ListText((*want).*member));
        }
    }
    return out;
}

std::string ContentCheck::FormatViolation(const Violation& violation) {
    std::string line = violation.file;
    if (violation.row >= 0) line += " row " + std::to_string(violation.row);
    return line + ": " + violation.rule;
}

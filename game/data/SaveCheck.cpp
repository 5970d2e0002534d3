/*
 * Brings the values of a save record back into range before they are used or written. The record
 * methods work out limits from constants and GameManager's content and pass fields to Range, which
 * replaces a bad value and reports it through Mended. Mended counts per SaveCheck object, so one
 * object should serve one file. Within a method order matters, since some fields are checked
 * against others already mended.
 */
#include "game/data/SaveCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "game/data/GameManager.h"
#include "game/data/SaveChallenge.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveLevel.h"

namespace {

// A list of a hundred bad entries says the same thing a hundred times; the first few lines
// show what is wrong, one more line counts the rest.
constexpr int kMaxWarningsPerFile = 8;

std::string Text(float value) {
    // Whole numbers print without an exponent, 10000000000 rather than 1e+10. The size limit keeps
    // the cast within long long and sends infinity to snprintf; NaN goes there too, as it never
    // equals itself.
    if (value == std::trunc(value) && std::fabs(value) < 1e15f) return std::to_string((long long)value);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", double(value));
    return buffer;
}

std::string Entry(const char* field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// Power-up and level thresholds come from the content; a table without them gives 0.
float LastThreshold(const GameManager& manager) {
    // Searches from the end and skips zeros: 100, 120, 0 gives 120. With no positive entry the
    // result is 1, the lowest threshold Level accepts past the table.
    for (auto it = manager.dataLevel.rbegin(); it != manager.dataLevel.rend(); ++it)
        if ((*it)->expNextLevel > 0) return (*it)->expNextLevel;
    return 1.0f;
}

}  // namespace

void SaveCheck::Mended(const std::string& field, const std::string& value, const std::string& why,
                       const std::string& replacement) {
    ++mended_;
    // Counting goes on after the limit, so the ninth value prints the closing line and later ones
    // are mended silently.
    if (mended_ <= kMaxWarningsPerFile) {
        engine::Log::Warning("Save file " + path_ + ": " + field + " " + value + " " + why + "; " + verb_ + " " +
                             replacement);
    } else if (mended_ == kMaxWarningsPerFile + 1) {
        engine::Log::Warning("Save file " + path_ + ": more values out of range, mended the same way");
    }
}

bool SaveCheck::Range(const std::string& field, int& value, int lo, int hi, int fallback) {
    // Both limits are allowed values. The fallback is not checked, so the caller must pass one
    // that is within them.
    if (value >= lo && value <= hi) return false;
    const std::string was = std::to_string(value);
    value = fallback;
    Mended(field, was, "is outside " + std::to_string(lo) + ".." + std::to_string(hi), std::to_string(value));
    return true;
}

bool SaveCheck::Range(const std::string& field, float& value, float lo, float hi, float fallback) {
    if (value >= lo && value <= hi) return false;  // NaN fails both
    const std::string was = Text(value);
    value = fallback;
    Mended(field, was, "is outside " + Text(lo) + ".." + Text(hi), Text(value));
    return true;
}

void SaveCheck::Iventory(SaveIventory& record, const GameManager& manager) {
    // A value out of range moves to the nearer limit: -5 apples become 0, too many become the
    // maximum.
    Range("countApple", record.countApple, 0, kMaxAppleCount, record.countApple < 0 ? 0 : kMaxAppleCount);
    Range("countDola", record.countDola, 0, kMaxDolaCount, record.countDola < 0 ? 0 : kMaxDolaCount);
    const int knives = int(manager.dataKnife.size());
    // Range runs first so that the lookup below uses a valid index. Ownership comes from the
    // manager's knife records, so knife progress must be in them before this check. With no knives
    // the range is empty, the index becomes 0 and the lookup is skipped.
    if (!Range("idKnifeSelect", record.idKnifeSelect, 0, knives - 1, 0) && knives > 0 &&
        !manager.dataKnife[record.idKnifeSelect]->isUnlock) {
        Mended("idKnifeSelect", std::to_string(record.idKnifeSelect), "is a knife the player does not own",
               "knife 0");
        record.idKnifeSelect = 0;
    }
}

void SaveCheck::Knife(SaveKnife& record, const GameManager& manager) {
    for (std::size_t i = 0; i < record.cost.size() && i < manager.dataKnife.size(); ++i) {
        // The replacement is the cost the manager holds now, clamped so that it passes the same
        // check.
        const int authored = manager.dataKnife[i]->cost;
        Range(Entry("cost", i), record.cost[i], 0, kMaxAppleCount, std::clamp(authored, 0, kMaxAppleCount));
    }
    // The starting knife is what every other knife falls back to; it cannot be lost.
    if (!record.unlock.empty() && !record.unlock[0]) {
        Mended(Entry("unlock", 0), "false", "would take the starting knife away", "true");
        record.unlock[0] = true;
    }
}

void SaveCheck::Items(SaveItem& record) {
    for (std::size_t i = 0; i < record.owenRate.size(); ++i)
        Range(Entry("owenRate", i), record.owenRate[i], 0, kMaxOwnedRate, record.owenRate[i] < 0 ? 0 : kMaxOwnedRate);
}

void SaveCheck::Challenge(SaveChallenge& record, const GameManager& manager) {
    for (std::size_t i = 0; i < manager.dataChallenges.size(); ++i) {
        const int rewards = int(manager.dataChallenges[i]->knifeUnlock.size());
        // One step beyond the last reward: with 3 rewards at 0, 1 and 2 steps past the first
        // reward rung, this is 3 steps past it.
        const int lastRewardRung = kFirstRewardRung + kRewardRungStep * rewards;
        if (i < record.levelBoss.size()) {
            int& rung = record.levelBoss[i];
            Range(Entry("levelBoss", i), rung, 0, kChallengeRungs - 1, rung < 0 ? 0 : kChallengeRungs - 1);
        }
        // Mended before levelUnlock, whose final test compares this index with the number of
        // rewards.
        if (i < record.idUnlock.size()) {
            int& next = record.idUnlock[i];
            Range(Entry("idUnlock", i), next, 0, rewards, next < 0 ? 0 : rewards);
        }
        if (i < record.levelUnlock.size()) {
            int& rung = record.levelUnlock[i];
            Range(Entry("levelUnlock", i), rung, kFirstRewardRung, lastRewardRung,
                  rung < kFirstRewardRung ? kFirstRewardRung : lastRewardRung);
            // Every reward given: the next reward rung must be out of reach, or winning it
            // would look up a reward knife past the end of the list.
            if (i < record.idUnlock.size() && record.idUnlock[i] == rewards && rung < lastRewardRung) {
                Mended(Entry("levelUnlock", i), std::to_string(rung), "names a reward after the last one",
                       std::to_string(lastRewardRung));
                rung = lastRewardRung;
            }
        }
    }
}

void SaveCheck::Level(SaveLevel& record, const GameManager& manager) {
    Range("level", record.level, 0, kMaxPlayerLevel, record.level < 0 ? 0 : kMaxPlayerLevel);
    Range("baseLevel", record.baseLevel, 0, kMaxBaseLevel, 0);
    // Testing for above zero sends NaN to 0 along with negative values, while infinity becomes the
    // maximum.
    Range("curentExp", record.curentExp, 0, kMaxExperience, record.curentExp > 0 ? kMaxExperience : 0);
    // Past the table the threshold only grows from itself: it must be a real threshold.
    const float lowest = record.level >= int(manager.dataLevel.size()) ? 1.0f : 0.0f;
    // Too large a threshold is capped; one that is too low or NaN restarts from the last positive
    // threshold in the table.
    Range("expNextLevel", record.expNextLevel, lowest, kMaxExperience,
          record.expNextLevel > kMaxExperience ? kMaxExperience : LastThreshold(manager));
}

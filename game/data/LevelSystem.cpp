#include "game/data/LevelSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Slider.h"
#include "game/data/GameManager.h"
#include "game/data/LevelView.h"
#include "game/data/Paths.h"
#include "game/data/SaveCheck.h"
#include "game/data/SaveLevel.h"
#include "game/data/RunState.h"
#include "game/data/SaveMerge.h"
#include "game/data/SaveSystem.h"
#include "game/data/TextTable.h"

float LevelSystem::GrownThreshold(float previous) {
    // Single precision on purpose: saved thresholds were computed this way, and rint
    // rounds halves to the even neighbour under the default rounding mode.
    float grown = previous + previous * float(kGrowthPercent) / 100.0f;
    // The rounded result is the base of the next step, so rounding carries forward: 130 gives 135,
    // and 135 gives 140, where the unrounded 135.2 would have led to 141.
    return std::rint(grown);
}

void LevelSystem::DefeatBoss(std::function<void()> action) {
    if (view) view->ShowExp(true);
    int reward = kBossExp;
    const RunState* game = RunState::current;
    GameManager* gm = GameManager::ins;
    if (game && gm && game->RunMode() == ModePlay::Challenge && game->RunChallenge() >= 0 &&
        game->RunChallenge() < int(gm->dataChallenges.size())) {
        const DataChallenge& c = *gm->dataChallenges[game->RunChallenge()];
        // A finished ladder (step 10 or more) would read past its rungs; it pays the last.
        int step = std::clamp(c.levelBoss, 0, std::max(0, int(c.exp.size()) - 1));
        reward = c.exp.empty() ? 0 : c.exp[step];
    }
    int multiplier = gm ? gm->rewardMultiplier : 1;
    AddExp(reward * multiplier, std::move(action));
}

void LevelSystem::AddExp(int amount, std::function<void()> completeRunExp) {
    if (view) view->ClearRun();
    isDouble = false;
    StartCoroutine(RunExp(amount, std::move(completeRunExp)));
}

// One Fill: the threshold of the current level, then the bar grows towards the
// experience held (stopping at its maximum).
void LevelSystem::Fill() {
    GameManager* gm = GameManager::ins;
    if (level <= kLastTableLevel && gm && level >= 0 && level < int(gm->dataLevel.size())) {
        expNextLevel = gm->dataLevel[level]->expNextLevel;
        oldExpNextLevel = expNextLevel;
    }
    expFilling.Emit();
    if (!expFront) return;
    expFront->maxValue = expNextLevel;
    engine::Slider* bar = expFront;
    float to = std::min(currentExp, expNextLevel);
    engine().tweens().Float(&bar->gameObject(), bar->value, to, fillSeconds, [bar](float v) { bar->value = v; });
}

// The order of these steps is the point: keep them together.
engine::Sequence LevelSystem::RunExp(int amount, std::function<void()> completeRunExp) {
    bool isLevelUp = false;
    bool doubled = false;
    currentExp += float(amount);
    for (;;) {
        Fill();
        co_await engine::WaitSeconds(fillSeconds);
        // An experience equal to the threshold fills the bar.
        if (currentExp >= expNextLevel) {
            currentExp -= expNextLevel;
            // NOTE: the level and its threshold stop at the largest the level file keeps (a
            // save would mend them back at every level-up, and the threshold would reach
            // infinity); a full bar at the top still pays its power-up.
            level = std::min(level + 1, SaveCheck::kMaxPlayerLevel);
            if (expFront) expFront->value = 0;
            if (level >= kLastTableLevel) {
                oldExpNextLevel = std::min(GrownThreshold(oldExpNextLevel), SaveCheck::kMaxExperience);
                expNextLevel = oldExpNextLevel;
            }
            isLevelUp = true;
            continue;
        }
        if (!doubled) {
            doubled = true;
            int roll = engine().random().Range(1, 100);
            if (GameManager::ins) GameManager::ins->DoubleExp(roll, [this](bool hit) { isDouble = hit; });
        }
        if (isDouble) {
            expDoubled.Emit();
            isDouble = false;
            ShowBadge(true);
            currentExp += float(amount);  // the amount counts a second time
            continue;
        }
        if (isLevelUp) {
            if (view && view->BadgeShown()) {
                ShowBadge(false);
                co_await engine::WaitSeconds(badgeSeconds);
            }
            ActionLevelUp();
            Save();
            // The player continues with the panel's OK button.
            co_return;
        }
        co_await engine::WaitSeconds(endPauseSeconds);
        if (completeRunExp) completeRunExp();
        Save();
        co_return;
    }
}

void LevelSystem::ShowBadge(bool show) {
    if (view) view->ShowBadge(show, badgeSeconds);
}

void LevelSystem::ActionLevelUp() {
    GameManager* gm = GameManager::ins;
    if (baseLevel > kPowerUpCount - 1) baseLevel = 0;
    if (!gm || baseLevel < 0 || baseLevel >= int(gm->dataItem.size())) return;
    DataItem& item = *gm->dataItem[baseLevel];
    if (view) view->ShowLevelUp(item.spriteItem, badgeSeconds);
    levelGained.Emit();
    // NOTE: a fixed trace line, as recorded sessions hold it; do not reword it.
    engine::Log::Info("level Up");
    std::string title;
    if (item.isUnlock) {
        title = "exp.power_up_upgrade";
        item.Upgrade();
    } else {
        item.isUnlock = true;
        item.ownedRate = item.baseRate;
        title = "exp.power_up_unlock";
    }
    if (view) {
        std::string sign = baseLevel == kPlusSignPowerUp ? "+" : "";
        view->ShowPowerUp(Tr(title), sign + std::to_string(item.ownedRate) + ContentText(item.description2));
    }
    powerUpsChanged.Emit();
    baseLevel += 1;
    gm->SaveItems();
}

void LevelSystem::HidePopup() {
    if (view) view->ClosePopup();
}

void LevelSystem::OK() {
    RunState* game = RunState::current;
    if (!game) return;
    // Once the game has moved on, a second press (a key and a tap in one tick) must not
    // skip another stage.
    if (view && !view->ExpShown()) return;
    if (game->RunMode() == ModePlay::Normal) {
        game->AfterBoss();
        return;
    }
    // The challenge-win step leaves the popup open when the ladder is already finished;
    // after a level-up the panel must still go away.
    GameManager* gm = GameManager::ins;
    const int id = game->RunChallenge();
    bool finished = gm && id >= 0 && id < int(gm->dataChallenges.size()) && gm->dataChallenges[id]->levelBoss >= 10;
    if (finished) HidePopup();
    game->AfterChallengeBoss();
}

void LevelSystem::Load() {
    const std::string path = Paths::For(engine().dataFolder()).level;
    SaveSystem saves(engine().files());
    if (!saves.HasData(path)) return;
    Use(path, saves.LoadData<SaveLevel>(path));
    saves.PlayingFrom(path, SaveLevel(*this));
}

void LevelSystem::Reclaim() {
    const std::string path = Paths::For(engine().dataFolder()).level;
    auto back = SaveSystem(engine().files()).Reclaimed<SaveLevel>(path);
    if (!back) return;
    if (back->disk) Use(path, SaveMerge::Level(*back->disk, SaveLevel(*this)));
    Save();
}

void LevelSystem::Use(const std::string& path, std::optional<SaveLevel> save) {
    if (!save) return;
    if (GameManager::ins) SaveCheck(path, "using").Level(*save, *GameManager::ins);
    currentExp = save->curentExp;
    level = save->level;
    baseLevel = save->baseLevel;
    expNextLevel = save->expNextLevel;
    oldExpNextLevel = save->expNextLevel;
    if (expFront) {
        expFront->maxValue = expNextLevel;
        expFront->value = currentExp;
    }
}

void LevelSystem::Save() {
    const std::string path = Paths::For(engine().dataFolder()).level;
    SaveLevel record(*this);
    // Mending changes the record about to be written, not the live fields.
    if (GameManager::ins) SaveCheck(path, "saving").Level(record, *GameManager::ins);
    SaveSystem(engine().files()).SaveData(record, path);
}

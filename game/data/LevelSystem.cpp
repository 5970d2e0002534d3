#include "game/data/LevelSystem.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Slider.h"
#include "game/data/Paths.h"
#include "game/data/SaveLevel.h"
#include "game/data/SaveSystem.h"

void LevelSystem::DefeatBoss(std::function<void()> action) {
    Invoke("DefeatBoss", defeatPauseSeconds, [action] {
        if (action) action();
    });
}

void LevelSystem::Load() {
    const std::string path = Paths::For(engine().dataFolder()).level;
    SaveSystem saves(engine().files());
    if (!saves.HasData(path)) return;
    std::optional<SaveLevel> save = saves.LoadData<SaveLevel>(path);
    if (!save) return;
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
    SaveSystem(engine().files()).SaveData(SaveLevel(*this), Paths::For(engine().dataFolder()).level);
}

#include "game/data/LevelSystem.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Slider.h"
#include "game/data/GameManager.h"
#include "game/data/Paths.h"
#include "game/data/SaveCheck.h"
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
    if (GameManager::ins) SaveCheck(path, "saving").Level(record, *GameManager::ins);
    SaveSystem(engine().files()).SaveData(record, path);
}

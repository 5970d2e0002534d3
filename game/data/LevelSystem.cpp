#include "game/data/LevelSystem.h"

#include "engine/Engine.h"

void LevelSystem::DefeatBoss(std::function<void()> action) {
    Invoke("DefeatBoss", defeatPauseSeconds, [action] {
        if (action) action();
    });
}

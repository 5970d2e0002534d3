/*
 * Takes a snapshot of the level system's progress and carries it to and from JSON, with the two
 * experience values as floats and the two levels as whole numbers; the keys written must match the
 * keys read, spelling included.
 */
#include "game/data/SaveLevel.h"

#include <nlohmann/json.hpp>

#include "game/data/LevelSystem.h"
#include "game/data/SaveFields.h"

SaveLevel::SaveLevel(const LevelSystem& levels)
    : curentExp(levels.currentExp), level(levels.level), baseLevel(levels.baseLevel),
      expNextLevel(levels.expNextLevel) {}

void SaveLevel::ToJson(nlohmann::ordered_json& out) const {
    out["curentExp"] = curentExp;
    out["level"] = level;
    out["baseLevel"] = baseLevel;
    out["expNextLevel"] = expNextLevel;
}

bool SaveLevel::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    return SaveFields::Float(in, "curentExp", curentExp, error) && SaveFields::Int(in, "level", level, error) &&
           SaveFields::Int(in, "baseLevel", baseLevel, error) &&
           SaveFields::Float(in, "expNextLevel", expNextLevel, error);
}

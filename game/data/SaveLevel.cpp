/*
 * Takes a snapshot of the level system's four progress values and moves them to and from JSON
 * through one field list. Both experience values are floats and must be finite to load; the level
 * and baseLevel must be whole numbers.
 */
#include "game/data/SaveLevel.h"

#include <nlohmann/json.hpp>

#include "game/data/LevelSystem.h"
#include "game/data/SaveFields.h"

SaveLevel::SaveLevel(const LevelSystem& levels)
    : curentExp(levels.currentExp), level(levels.level), baseLevel(levels.baseLevel),
      expNextLevel(levels.expNextLevel) {}

// The fields in file order, for both ToJson and FromJson.
template <typename V, typename R>
bool SaveLevel::Fields(V& v, R& r) {
    return v.Float("curentExp", r.curentExp) && v.Int("level", r.level) && v.Int("baseLevel", r.baseLevel) &&
           v.Float("expNextLevel", r.expNextLevel);
}

void SaveLevel::ToJson(nlohmann::ordered_json& out) const {
    SaveFieldWriter writer(out);
    Fields(writer, *this);
}

bool SaveLevel::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    SaveFieldReader reader(in, error);
    return Fields(reader, *this);
}

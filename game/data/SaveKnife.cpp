/*
 * Copies unlock state and cost from the game's knives into two lists that share the knife's
 * position as index; reading does not compare the lengths of the two lists.
 */
#include "game/data/SaveKnife.h"

#include <nlohmann/json.hpp>

#include "game/data/GameManager.h"
#include "game/data/SaveFields.h"

SaveKnife::SaveKnife(const GameManager& manager) {
    for (const auto& knife : manager.dataKnife) {
        unlock.push_back(knife->isUnlock);
        cost.push_back(knife->cost);
    }
}

void SaveKnife::ToJson(nlohmann::ordered_json& out) const {
    out["unlock"] = unlock;
    out["cost"] = cost;
}

bool SaveKnife::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    return SaveFields::BoolArray(in, "unlock", unlock, error) && SaveFields::IntArray(in, "cost", cost, error);
}

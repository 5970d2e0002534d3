/*
 * Copies the rate and unlock state of the game's power-ups into two parallel lists, where one
 * index means the same item in both, and moves those lists to and from JSON.
 */
#include "game/data/SaveItem.h"

#include <nlohmann/json.hpp>

#include "game/data/GameManager.h"
#include "game/data/SaveFields.h"

SaveItem::SaveItem(const GameManager& manager) {
    for (const auto& item : manager.dataItem) {
        owenRate.push_back(item->ownedRate);
        unlock.push_back(item->isUnlock);
    }
}

void SaveItem::ToJson(nlohmann::ordered_json& out) const {
    out["owenRate"] = owenRate;
    out["unlock"] = unlock;
}

bool SaveItem::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    return SaveFields::IntArray(in, "owenRate", owenRate, error) && SaveFields::BoolArray(in, "unlock", unlock, error);
}

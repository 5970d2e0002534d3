/*
 * Takes a snapshot of three values from the game manager and carries them to and from JSON;
 * reading stops at the first bad field, so the fields before it may already have been replaced.
 */
#include "game/data/SaveIventory.h"

#include <nlohmann/json.hpp>

#include "game/data/GameManager.h"
#include "game/data/SaveFields.h"

SaveIventory::SaveIventory(const GameManager& manager)
    : countApple(manager.countApple), countDola(manager.countDola), idKnifeSelect(manager.idKnifeSelect) {}

void SaveIventory::ToJson(nlohmann::ordered_json& out) const {
    out["countApple"] = countApple;
    out["countDola"] = countDola;
    out["idKnifeSelect"] = idKnifeSelect;
}

bool SaveIventory::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    return SaveFields::Int(in, "countApple", countApple, error) && SaveFields::Int(in, "countDola", countDola, error) &&
           SaveFields::Int(in, "idKnifeSelect", idKnifeSelect, error);
}

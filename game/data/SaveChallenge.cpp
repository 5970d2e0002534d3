/*
 * Copies ladder progress from GameManager into three parallel lists and moves them to and from
 * JSON. Index i means the same challenge in all three, so they must be filled together and in the
 * manager's order.
 */
#include "game/data/SaveChallenge.h"

#include <nlohmann/json.hpp>

#include "game/data/GameManager.h"
#include "game/data/SaveFields.h"

SaveChallenge::SaveChallenge(const GameManager& manager) {
    for (const auto& challenge : manager.dataChallenges) {
        levelBoss.push_back(challenge->levelBoss);
        idUnlock.push_back(challenge->idUnlock);
        levelUnlock.push_back(challenge->levelUnlock);
    }
}

void SaveChallenge::ToJson(nlohmann::ordered_json& out) const {
    out["levelBoss"] = levelBoss;
    out["idUnlock"] = idUnlock;
    out["levelUnlock"] = levelUnlock;
}

bool SaveChallenge::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    // Stops at the first list that fails, leaving later ones untouched. The keys must match those
    // ToJson writes.
    return SaveFields::IntArray(in, "levelBoss", levelBoss, error) &&
           SaveFields::IntArray(in, "idUnlock", idUnlock, error) &&
           SaveFields::IntArray(in, "levelUnlock", levelUnlock, error);
}

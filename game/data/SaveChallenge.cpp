/*
 * Copies each challenge's three progress numbers from the game manager into parallel lists, where
 * one index means one challenge, and moves those lists to and from JSON through a single shared
 * field list. FromJson fills the record as it goes, so the record counts only when it returns
 * true.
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

// The fields in file order, for both ToJson and FromJson.
template <typename V, typename R>
bool SaveChallenge::Fields(V& v, R& r) {
    return v.IntArray("levelBoss", r.levelBoss) && v.IntArray("idUnlock", r.idUnlock) &&
           v.IntArray("levelUnlock", r.levelUnlock);
}

void SaveChallenge::ToJson(nlohmann::ordered_json& out) const {
    SaveFieldWriter writer(out);
    Fields(writer, *this);
}

bool SaveChallenge::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    SaveFieldReader reader(in, error);
    return Fields(reader, *this);
}

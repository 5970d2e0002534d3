/*
 * Copies each knife's owned flag and cost from the game manager into two lists that share the
 * knife's index, then saves or loads both through one field list. Loading stops at the first bad
 * field and returns false.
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

// The fields in file order, for both ToJson and FromJson.
template <typename V, typename R>
bool SaveKnife::Fields(V& v, R& r) {
    return v.BoolArray("unlock", r.unlock) && v.IntArray("cost", r.cost);
}

void SaveKnife::ToJson(nlohmann::ordered_json& out) const {
    SaveFieldWriter writer(out);
    Fields(writer, *this);
}

bool SaveKnife::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    SaveFieldReader reader(in, error);
    return Fields(reader, *this);
}

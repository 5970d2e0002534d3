/*
 * Copies each power-up's rate and unlocked flag from the game manager into two lists in the
 * manager's order, and passes both through one field list for saving and loading. A load that
 * returns false may have replaced the rates already.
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

// The fields in file order, for both ToJson and FromJson.
template <typename V, typename R>
bool SaveItem::Fields(V& v, R& r) {
    return v.IntArray("owenRate", r.owenRate) && v.BoolArray("unlock", r.unlock);
}

void SaveItem::ToJson(nlohmann::ordered_json& out) const {
    SaveFieldWriter writer(out);
    Fields(writer, *this);
}

bool SaveItem::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    SaveFieldReader reader(in, error);
    return Fields(reader, *this);
}

/*
 * Takes a snapshot of the apple count, bonus coins and equipped knife from the game manager, and
 * writes or reads the three as whole numbers. Reading checks only their kind, so a negative count
 * passes here; SaveCheck deals with ranges.
 */
#include "game/data/SaveIventory.h"

#include <nlohmann/json.hpp>

#include "game/data/GameManager.h"
#include "game/data/SaveFields.h"

SaveIventory::SaveIventory(const GameManager& manager)
    : countApple(manager.countApple), countDola(manager.countDola), idKnifeSelect(manager.idKnifeSelect) {}

// The fields in file order, for both ToJson and FromJson.
template <typename V, typename R>
bool SaveIventory::Fields(V& v, R& r) {
    return v.Int("countApple", r.countApple) && v.Int("countDola", r.countDola) &&
           v.Int("idKnifeSelect", r.idKnifeSelect);
}

void SaveIventory::ToJson(nlohmann::ordered_json& out) const {
    SaveFieldWriter writer(out);
    Fields(writer, *this);
}

bool SaveIventory::FromJson(const nlohmann::ordered_json& in, std::string& error) {
    SaveFieldReader reader(in, error);
    return Fields(reader, *this);
}

#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class GameManager;

// The knife file: per knife id, whether the player owns it and its remaining cost (apples,
// or videos still to watch).
class SaveKnife {
public:
    static constexpr const char* kTypeName = "SaveKnife";

    std::vector<bool> unlock;
    std::vector<int> cost;

    SaveKnife() = default;
    explicit SaveKnife(const GameManager& manager);

    void ToJson(nlohmann::ordered_json& out) const;
    bool FromJson(const nlohmann::ordered_json& in, std::string& error);

private:
    template <typename V, typename R>
    static bool Fields(V& v, R& r);
};

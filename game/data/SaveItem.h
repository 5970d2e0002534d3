#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class GameManager;

// The items file: per power-up (by its role index), its current rate and whether it is
// unlocked.
class SaveItem {
public:
    static constexpr const char* kTypeName = "SaveItem";

    std::vector<int> owenRate;
    std::vector<bool> unlock;

    SaveItem() = default;
    explicit SaveItem(const GameManager& manager);

    void ToJson(nlohmann::ordered_json& out) const;
    bool FromJson(const nlohmann::ordered_json& in, std::string& error);

private:
    template <typename V, typename R>
    static bool Fields(V& v, R& r);
};

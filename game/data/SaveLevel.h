#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

class LevelSystem;

// The level file: the experience gathered within the current level, the level, the next
// power-up a level-up grants, and the experience that completes the level.
class SaveLevel {
public:
    static constexpr const char* kTypeName = "SaveLevel";

    float curentExp = 0;
    int level = 0;
    int baseLevel = 0;
    float expNextLevel = 0;

    SaveLevel() = default;
    explicit SaveLevel(const LevelSystem& levels);

    void ToJson(nlohmann::ordered_json& out) const;
    bool FromJson(const nlohmann::ordered_json& in, std::string& error);

private:
    template <typename V, typename R>
    static bool Fields(V& v, R& r);
};

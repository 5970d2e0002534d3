#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class GameManager;

// The challenge file: per challenge ladder, its current rung, the index of its next reward
// knife and the rung that pays it.
class SaveChallenge {
public:
    static constexpr const char* kTypeName = "SaveChallenge";

    std::vector<int> levelBoss;
    std::vector<int> idUnlock;
    std::vector<int> levelUnlock;

    SaveChallenge() = default;
    explicit SaveChallenge(const GameManager& manager);

    void ToJson(nlohmann::ordered_json& out) const;
    bool FromJson(const nlohmann::ordered_json& in, std::string& error);

private:
    template <typename V, typename R>
    static bool Fields(V& v, R& r);
};

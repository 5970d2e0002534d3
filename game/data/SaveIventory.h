#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

class GameManager;

// The inventory file: apples, bonus coins held and the equipped knife. Written on every
// change of the apple count, so it is the most frequent save.
class SaveIventory {
public:
    static constexpr const char* kTypeName = "SaveIventory";

    int countApple = 0;
    int countDola = 0;
    int idKnifeSelect = 0;

    SaveIventory() = default;
    explicit SaveIventory(const GameManager& manager);

    void ToJson(nlohmann::ordered_json& out) const;
    bool FromJson(const nlohmann::ordered_json& in, std::string& error);

private:
    template <typename V, typename R>
    static bool Fields(V& v, R& r);
};

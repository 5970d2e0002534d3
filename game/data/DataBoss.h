#pragma once
#include <string>

// One target skin. The decimal text of `id` names the skeleton skin and keys the shadow sprite.
struct DataBoss {
    bool s = false;            // authored only
    int id = 0;
    std::string shadowSprite;  // sprite name, e.g. "17_shadow"
    std::string nameBoss;      // shown upper-cased after "BOSS " and before " DEFEATED!"
};

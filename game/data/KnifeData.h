#pragma once
#include <string>

#include "game/data/TypeKnife.h"

// One knife. Sprites are referenced by name ("knife_12", "knife_shadow_12"); the art module
// draws them. Shared: GameManager's array holds the one record every part reads and changes.
struct KnifeData {
    int id = 0;                     // equals the record's index in the knife array
    int indexPage = 0;              // shop page (page knives) or extra panel (Owned knives)
    std::string spriteKnife;        // thrown knife, shop cell, home screen, unlock popup
    std::string spriteShadowKnife;  // silhouette shown in the shop while locked
    bool isUnlock = false;          // progress: the player owns the knife (knife file)
    int cost = 0;                   // Apple: price in apples; Video: videos still to watch (knife file)
    int countVideo = 0;             // authored only
    int challengeBoss = 0;          // authored only
    TypeKnife typeKnife = TypeKnife::Apple;
};

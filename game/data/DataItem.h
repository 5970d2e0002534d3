#pragma once
#include <algorithm>
#include <string>

#include "game/data/SaveCheck.h"

// One power-up. Its role is fixed by its index in the power-up array (0 second chance,
// 1 extra continue, 2 double gift, 3 bonus-coin chance, 4 video apples, 5 double experience).
struct DataItem {
    std::string spriteItem;    // icon sprite name, e.g. "item_3"
    int id = 0;                // authored only; the screens use the array index
    int levelUnlock = 0;       // authored only
    int baseRate = 0;          // rate given when first unlocked
    int ownedRate = 0;         // progress: current rate (items file)
    int rateUpgrade = 0;       // added to ownedRate by each upgrade
    std::string nameItem;      // title, shown upper-cased
    std::string description;   // long text of the detail popup, shown upper-cased
    std::string description2;  // text shown right after the rate number
    std::string description3;  // authored only
    bool isUnlock = false;     // progress: unlocked (items file)

    // One upgrade. The rate stops at the largest one the items file keeps rather than pass
    // it (a save would mend it back, with a warning, at every upgrade).
    void Upgrade() {
        ownedRate = int(std::clamp<long long>((long long)ownedRate + rateUpgrade, 0, SaveCheck::kMaxOwnedRate));
    }
};

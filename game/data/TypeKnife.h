#pragma once

// How a knife is obtained. The values are stored in the content records, so they stay fixed.
enum class TypeKnife {
    Apple = 0,      // bought with apples
    Video = 1,      // unlocked by watching rewarded videos
    Chest = 2,      // won from the chest
    Challenge = 3,  // won on the challenge ladder
    Owned = 4,      // owned from the start; never offered, no price shown
};

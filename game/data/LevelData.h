#pragma once

// One step of the experience curve; records are addressed by the player level (0..49).
struct LevelData {
    int level = 0;              // as written in the table; not read by the game
    float expNextLevel = 0.0f;  // experience from this level to the next
};

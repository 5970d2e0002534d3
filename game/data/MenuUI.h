#pragma once

// Which full screen is shown. New screens take the next values, so a stored value keeps
// its meaning.
enum class MenuUI {
    None = 0,
    Home = 1,
    GamePlay = 2,
    EndGame = 3,
    Power = 4,
    Shop = 5,
    Chest = 6,
    Challenge = 7,
    Records = 8,
};

const char* MenuUIName(MenuUI menu);

#pragma once

// Which full screen is shown.
enum class MenuUI { None = 0, Home = 1, GamePlay = 2, EndGame = 3, Power = 4, Shop = 5, Chest = 6, Challenge = 7 };

const char* MenuUIName(MenuUI menu);

#pragma once
#include <string>
#include <vector>

// The names of every sound the game plays. Callers pass these constants to the audio
// manager, never a literal, so a misspelt name cannot slip in unnoticed.
// NOTE: these are ordinary static strings, initialised before main; do not read them from
// the static initialiser of another file.
class SoundName {
public:
    static const std::string AppleHit1;
    static const std::string AppleHit2;
    static const std::string KnifeHit1;
    static const std::string KnifeHit2;
    static const std::string TargetHit1;
    static const std::string TargetHit2;
    static const std::string LastHit;
    static const std::string LevelUp;
    static const std::string ShopSelect;
    static const std::string FightBoss;
    static const std::string SpawnTarget;
    static const std::string Buy;
    static const std::string Click;
    static const std::string RandomPower;
    static const std::string ExpFill;
    static const std::string DoubleExp;
    static const std::string SecondChance;
    static const std::string Extra;
    static const std::string GameOver;
    static const std::string CoolDown;
    static const std::string Chest;
    static const std::string OpenChest;
    static const std::string Theme;

    // Every name above, in catalogue order (the order the sound list is authored in).
    static const std::vector<std::string>& All();
};

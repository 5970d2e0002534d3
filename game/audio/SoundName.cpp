/*
 * Defines the string keys that join the authored sound list, the synthesiser's recipes and the
 * play calls. They are matched by exact, case-sensitive comparison, so changing a value here also
 * means changing it in the authored list. A new sound needs its constant here and an entry in the
 * list function below.
 */
#include "game/audio/SoundName.h"

const std::string SoundName::AppleHit1 = "AppleHit1";
const std::string SoundName::AppleHit2 = "AppleHit2";
const std::string SoundName::KnifeHit1 = "KnifeHit1";
const std::string SoundName::KnifeHit2 = "KnifeHit2";
const std::string SoundName::TargetHit1 = "TargetHit1";
const std::string SoundName::TargetHit2 = "TargetHit2";
const std::string SoundName::LastHit = "LastHit";
const std::string SoundName::LevelUp = "LevelUp";
const std::string SoundName::ShopSelect = "ShopSelect";
const std::string SoundName::FightBoss = "FightBoss";
const std::string SoundName::SpawnTarget = "SpawnTarget";
const std::string SoundName::Buy = "Buy";
const std::string SoundName::Click = "Click";
const std::string SoundName::RandomPower = "RandomPower";
const std::string SoundName::ExpFill = "ExpFill";
const std::string SoundName::DoubleExp = "DoubleExp";
const std::string SoundName::SecondChance = "SecondChance";
const std::string SoundName::Extra = "Extra";
const std::string SoundName::GameOver = "GameOver";
const std::string SoundName::CoolDown = "CoolDown";
const std::string SoundName::Chest = "Chest";
const std::string SoundName::OpenChest = "OpenChest";
const std::string SoundName::Theme = "Theme";

const std::vector<std::string>& SoundName::All() {
    // Built once, on the first call, from copies of the constants, so that call must come after
    // they are initialised. Later calls return the same vector, and the reference stays valid
    // until static destruction.
    static const std::vector<std::string> all = {
        AppleHit1, AppleHit2,   KnifeHit1,   KnifeHit2, TargetHit1,  TargetHit2,
        LastHit,   LevelUp,     ShopSelect,  FightBoss, SpawnTarget, Buy,
        Click,     RandomPower, ExpFill,     DoubleExp, SecondChance, Extra,
        GameOver,  CoolDown,    Chest,       OpenChest, Theme,
    };
    return all;
}

#pragma once

#include "game/audio/Synth.h"

// Recipes for the game's one-shot sounds, each built from the instrument toolkit with its
// own fixed seeds. Levels are left raw: the catalogue sets each clip's final loudness.
// Paired variants (1 and 2) differ in pitch, body and grain so repeats do not sound
// mechanical.
class SynthEffects {
public:
    using Buffer = Synth::Buffer;

    static Buffer AppleHit(int sampleRate, int variant);
    static Buffer KnifeHit(int sampleRate, int variant);
    static Buffer TargetHit(int sampleRate, int variant);
    static Buffer LastHit(int sampleRate);
    static Buffer LevelUp(int sampleRate);
    static Buffer ShopSelect(int sampleRate);
    static Buffer FightBoss(int sampleRate);
    static Buffer SpawnTarget(int sampleRate);
    static Buffer Buy(int sampleRate);
    static Buffer Click(int sampleRate);
    static Buffer RandomPower(int sampleRate);
    static Buffer ExpFill(int sampleRate);
    static Buffer DoubleExp(int sampleRate);
    static Buffer SecondChance(int sampleRate);
    static Buffer Extra(int sampleRate);
    static Buffer GameOver(int sampleRate);
    // Five ticks a second apart; the revive popup stops it when it closes.
    static Buffer CoolDown(int sampleRate);
    static Buffer Chest(int sampleRate);
    static Buffer OpenChest(int sampleRate);
};

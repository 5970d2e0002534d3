#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class Slider;
}

// STAND-IN until levels and experience are built: a beaten boss pauses briefly, then the
// run continues; no experience is paid yet. The level and experience already live here and
// survive a restart in the level file.
class LevelSystem : public engine::Component {
public:
    static inline LevelSystem* ins = nullptr;

    // Saved in the level file; starting values before any save are scene set-up.
    float currentExp = 0;      // experience gathered within the current level
    float expNextLevel = 0;    // experience that completes the current level
    float oldExpNextLevel = 0; // threshold the growth rule starts from
    int level = 0;             // player level; index into the level records
    int baseLevel = 0;         // power-up (0-5) the next level-up grants
    engine::Slider* expFront = nullptr;  // the experience bar; may be absent

    float defeatPauseSeconds = 0.8f;

    void Awake() override { ins = this; }
    void Start() override { Load(); }
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }
    void DefeatBoss(std::function<void()> action);

    // The level file: Load restores the four saved fields (nothing changes without a file),
    // Save writes them.
    void Load();
    void Save();
};

#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/Sequence.h"
#include "game/data/SaveLevel.h"

namespace engine {
class Slider;
}

class ExpPopup;
class LevelView;

// The player's level and experience. Beaten bosses pay experience; a run of experience
// fills the level bar over time, may cross several levels, rolls the double-experience
// power-up once, and a run that gains a level grants the next power-up in a fixed
// rotation (unlocking it the first time, upgrading it after).
class LevelSystem : public engine::Component {
public:
    static inline LevelSystem* ins = nullptr;

    // Saved in the level file; starting values before any save are scene set-up.
    float currentExp = 0;      // experience gathered within the current level
    float expNextLevel = 0;    // experience that completes the current level
    float oldExpNextLevel = 0; // threshold the growth rule starts from
    int level = 0;             // player level; index into the level records
    int baseLevel = 0;         // power-up (0-5) the next level-up grants
    engine::Slider* expBack = nullptr;   // background bar; nothing drives it
    engine::Slider* expFront = nullptr;  // the experience bar; may be absent
    bool isDouble = false;               // result of the double-experience roll
    ExpPopup* expPopup = nullptr;        // may be absent; the scene sets it with `view`
    LevelView* view = nullptr;           // the same popup as the run fills it; may be absent

    // What an experience run tells the rest of the game (sounds, the power-up screen),
    // raised at the step where it happens.
    engine::Signal<> expFilling;       // the bar starts a fill
    engine::Signal<> expDoubled;       // the double-experience roll hit
    engine::Signal<> levelGained;      // a level-up panel opens
    engine::Signal<> powerUpsChanged;  // a power-up was unlocked or upgraded

    // Scene values of the run's pacing, seconds.
    float fillSeconds = 0.5f;   // one tween of the bar
    float badgeSeconds = 0.3f;  // the double badge growing or shrinking; the panel growing
    float endPauseSeconds = 0.3f;

    void Awake() override { ins = this; }
    void Start() override { Load(); }
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }

    // Starts an experience run; `completeRunExp` (may be empty) runs at its end unless a
    // level was gained, in which case the popup's OK button continues the game.
    void AddExp(int amount, std::function<void()> completeRunExp);
    // Shows the experience popup and pays the reward of the boss just beaten.
    void DefeatBoss(std::function<void()> action);
    // Debug hook: experience without a continuation.
    void HackExp(int amount) { AddExp(amount, nullptr); }
    // The OK button of the level-up panel: continues the game as a run without a
    // level-up would have.
    void OK();
    // Grants the next power-up of the rotation and shows it on the level-up panel.
    void ActionLevelUp();

    // The level file: Load restores the four saved fields (nothing changes without a file),
    // Save writes them.
    void Load();
    void Save();
    // A level file the disk would not let the game read at start, tried again: once it
    // reads, the further along of it and this session stands, and saving resumes.
    void Reclaim();

    // Experience a boss pays in normal play, before the reward multiplier.
    static constexpr int kBossExp = 50;
    // Highest level whose threshold comes from the level table; beyond it each threshold
    // grows by kGrowthPercent over the previous one.
    static constexpr int kLastTableLevel = 49;
    static constexpr int kGrowthPercent = 4;
    static constexpr int kPowerUpCount = 6;
    static constexpr int kPlusSignPowerUp = 4;  // video apples: "+N EXTRA APPLES"

    // The threshold that follows `previous` past the table, rounded half to even.
    static float GrownThreshold(float previous);

private:
    void Use(const std::string& path, std::optional<SaveLevel> save);
    engine::Sequence RunExp(int amount, std::function<void()> completeRunExp);
    void Fill();
    void ShowBadge(bool show);
    void HidePopup();
};

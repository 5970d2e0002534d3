#pragma once
#include <functional>
#include <string>

#include "engine/Sequence.h"

// What the game controller shows of a run: the game-play HUD, the rescue offers, the end
// screen, the chest and the experience popup. The screens implement it and the scene hands
// it to ControlGame once built; the controller calls it at the step of the run where the
// screen changes, so each text changes in the same tick as the state behind it.
class PlayViews {
public:
    // --- the game-play HUD ---
    virtual void ShowGamePlayScreen() = 0;  // the screen switch moves to the HUD
    virtual void ShowGamePlay() = 0;        // the HUD shows itself over whatever is up
    virtual void SpawnCountKnife() = 0;     // a fresh row of knife icons for the stage
    virtual void NextIconDot() = 0;
    virtual void PaintKnifeIcon(int index) = 0;  // the icon of a knife thrown; none past the row
    virtual void ShowScore(const std::string& text) = 0;
    virtual void ShowStageTitle(const std::string& text) = 0;
    virtual void ShowDefeat(bool shown) = 0;  // the defeat caption
    virtual engine::Sequence AnimNextBoss(std::function<void()> action) = 0;
    virtual engine::Sequence SecondsChange() = 0;
    virtual engine::Sequence ExtraContinues() = 0;
    virtual void ShowRevive() = 0;  // the rescue offer over the HUD

    // --- the end of a run ---
    virtual void ShowChest() = 0;
    virtual void ShowEndGame() = 0;
    virtual void HideExpPopup() = 0;  // the experience popup and its badge close
    // The challenge-win step after a ladder's boss; true when the popup should close.
    virtual bool ChallengeWon() = 0;

    // --- the knives the shop holds (the spawner's use-all mode draws from them) ---
    virtual int OwnedKnifeCount() const = 0;
    virtual int OwnedKnifeId(int index) const = 0;

protected:
    PlayViews() = default;
    ~PlayViews() = default;
};

#pragma once
#include "engine/Component.h"
#include "game/play/PlayViews.h"

// The screens as the game controller sees a run: each call goes to the screen that shows
// it (the HUD, the end screen, the chest, the experience popup, the shop's knives), reached
// through the screen switch. Sits on the screen switch's object.
class PlayScreens : public engine::Component, public PlayViews {
public:
    void ShowGamePlayScreen() override;
    void ShowGamePlay() override;
    void SpawnCountKnife() override;
    void NextIconDot() override;
    void PaintKnifeIcon(int index) override;
    void ShowScore(const std::string& text) override;
    void ShowStageTitle(const std::string& text) override;
    void ShowDefeat(bool shown) override;
    engine::Sequence AnimNextBoss(std::function<void()> action) override;
    engine::Sequence SecondsChange() override;
    engine::Sequence ExtraContinues() override;
    void ShowRevive() override;
    void ShowChest() override;
    void ShowEndGame() override;
    void HideExpPopup() override;
    bool ChallengeWon() override;
    int OwnedKnifeCount() const override;
    int OwnedKnifeId(int index) const override;
};

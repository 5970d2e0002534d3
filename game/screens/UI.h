#pragma once
#include "engine/Component.h"
#include "game/data/MenuUI.h"

class UIGamePlay;
class UIEndGame;
class UIHome;
class UIPowerUp;
class UIShop;
class UIChest;
class UIPowerUp;
class UIBackGround;
class UIChallenge;
class UIAll;
class UIRecords;

// Switches the full screens: exactly one is shown at a time. The background and the
// overlay layers stay outside the switch.
class UI : public engine::Component {
public:
    static inline UI* ins = nullptr;

    UIGamePlay* gamePlay = nullptr;
    UIEndGame* endGame = nullptr;
    UIHome* home = nullptr;
    UIPowerUp* powerUp = nullptr;
    UIShop* shop = nullptr;
    UIChest* chest = nullptr;
    UIBackGround* backGround = nullptr;
    UIChallenge* challenge = nullptr;
    UIAll* all = nullptr;
    UIRecords* records = nullptr;

    // The screen last chosen (for the trace and for going back).
    MenuUI current = MenuUI::None;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeUI(MenuUI menu);
    void Click();
    // Opens the records screen: the best runs, the ladders and the lifetime figures.
    void ShowLeaderBoard();
};

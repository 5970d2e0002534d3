#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/screens/ControlUI.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

class GiftChest;

// One reward given by a chest, as the trace reports it.
struct ChestReward {
    int slot = 0;      // row of the reward table
    std::string kind;  // "apples", "powerUp", "coin" or "knife"
    int value = 0;     // apples paid, power-up record raised, knife id unlocked (0 for a coin)
};

// The chest screen: opened instead of the end screen when a run ends with three coins.
// Each coin opens one chest; each reward row can be won once per visit.
class UIChest : public ControlUI {
public:
    std::vector<GiftChest*> giftChests;
    std::vector<engine::RectTransform*> btn;  // [0] video for more coins, [1] no thanks
    engine::RectTransform* btnNext = nullptr;
    std::vector<int> rateItem;                // per reward row: 1 still available, 0 won
    std::vector<engine::UIImage*> dola;       // the screen's coin row, one per coin
    bool isWatchVideo = false;

    float buttonScaleSeconds = 0.2f;
    // Replaces the 0-100 draw of the reward row (tests force a row with it); empty means
    // the game's random numbers.
    std::function<float()> drawRoll;
    // The rewards opened in this visit, in order.
    std::vector<ChestReward> opened;

    static constexpr int kRewardRows = 9;
    static constexpr int kPowerUpRow = 4;
    static constexpr int kVideoCoins = 3;

    void Start() override { UpdateRate(); }
    void Show(bool value) override;
    void ShowChest();
    void UpdateRate();
    void ActiveButton();
    void WatchVideo();
    void NoThanks();
    void Next();

    // The row whose band of the 0-100 roll holds r.
    static int SlotFor(float r);
    // Rolls until an available row comes up (the power-up row needs player level 1) and
    // marks it won.
    int DrawSlot(int playerLevel);

private:
    void Leave();
    bool videoShowing_ = false;  // a video for more coins is on screen
};

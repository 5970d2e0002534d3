#pragma once
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

class UIChest;

// One chest of the chest screen. A tap spends a coin, rolls a reward, shows it and flips
// the cover away.
class GiftChest : public engine::Component {
public:
    engine::RectTransform* blue = nullptr;  // the closed cover; also the chest's tap target
    engine::GameObject* yellowApple = nullptr;
    engine::GameObject* yellowBG = nullptr;
    engine::UIImage* imageReward = nullptr;      // knife reward
    engine::UIImage* imageRewardItem = nullptr;  // power-up or coin reward
    engine::UIText* txtCountAplle = nullptr;

    UIChest* chest = nullptr;  // the screen this chest belongs to
    float flipSeconds = 0.2f;
    // Longest side of a reward picture after it takes its native size, in canvas units.
    float rewardPictureMax = 150.0f;
    float knifePictureMax = 190.0f;  // a knife lies across the window and may be longer

    void RewardGift();
    // Waits 0.5 s, then opens the revive popup; a hook kept for the scene, unused by the flow.
    engine::Sequence NextUI();
    // Back to closed for a new visit: cover shown, unturned and tappable again.
    void Close();

private:
    void GiveApples(int amount);
    void GivePowerUp();
    void GiveCoinBack(int coin);
    void GiveKnife(int firstId, int lastId);
    void ShowPicture(engine::UIImage* picture, const std::string& spriteName, float longestSide);
    void Record(int slot, const char* kind, int value);
    int slot_ = 0;
};

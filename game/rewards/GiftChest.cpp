#include "game/rewards/GiftChest.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SpriteCatalog.h"
#include "engine/TweenManager.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/play/ControlGame.h"
#include "game/rewards/UIChest.h"

namespace {

constexpr int kAppleRewards[] = {10, 30, 50, 70};  // reward rows 0-3
constexpr int kCoinRow = 5;
struct KnifeRange {
    int first, last;
};
// Knife ids, with both ends of a range included in the draw.
constexpr KnifeRange kKnifeRows[] = {{80, 95}, {96, 111}, {112, 119}};  // reward rows 6-8
constexpr int kPowerUpRoles = 6;

// Both overloads accept null, so a chest without one of its optional parts still works.
void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace

void GiftChest::Close() {
    // Last visit's reward goes too, so the next one arrives afresh under the cover.
    SetShown(yellowApple, false);
    SetShown(yellowBG, false);
    SetShown(imageReward, false);
    SetShown(imageRewardItem, false);
    if (!blue) return;
    blue->gameObject().SetActive(true);
    blue->transform().localRotation = 0;
    // The flip leaves the cover with a width of 0, so showing it again is not enough; its scale
    // has to be restored as well.
    blue->transform().localScale = engine::Vec3::One();
    if (auto* button = blue->gameObject().GetComponent<engine::Button>()) button->interactable = true;
}

void GiftChest::RewardGift() {
    GameManager* gm = GameManager::ins;
    // A tap without a coin stops here, before the cover is locked, so the chest can still be
    // opened later.
    if (!gm || gm->countDola < 1 || !chest) return;
    // The cover is the tap target: it stops taking taps at once, so a chest opens once
    // even while its cover is still turning away.
    if (blue)
        if (auto* button = blue->gameObject().GetComponent<engine::Button>()) button->interactable = false;

    gm->countDola -= 1;
    // The lowered count is also the index of the coin picture just spent: with 3 coins, the count
    // drops to 2 and picture 2, the last one lit, goes dark.
    const int coin = gm->countDola;
    if (coin < int(chest->dola.size())) SetShown(chest->dola[coin], false);
    if (coin < int(gm->imageDola.size())) SetShown(gm->imageDola[coin], false);
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::OpenChest);

    const int level = LevelSystem::ins ? LevelSystem::ins->level : 0;
    slot_ = chest->DrawSlot(level);
    // Rows 0-3 index the apple amounts directly, and knife rows start at 6: row 7 reads
    // kKnifeRows[1], ids 96 to 111. DrawSlot must therefore stay within the rows handled here.
    if (slot_ < 4) {
        GiveApples(kAppleRewards[slot_]);
    } else if (slot_ == UIChest::kPowerUpRow) {
        GivePowerUp();
    } else if (slot_ == kCoinRow) {
        GiveCoinBack(coin);
    } else {
        const KnifeRange& range = kKnifeRows[slot_ - 6];
        GiveKnife(range.first, range.last);
    }

    if (blue) {
        engine::Transform& cover = blue->transform();
        // The cover turns edge-on about its vertical axis; on a flat canvas that is its
        // width closing to nothing.
        engine().tweens()
            .Float(&blue->gameObject(), 1.0f, 0.0f, flipSeconds, [&cover](float x) { cover.localScale.x = x; })
            .OnComplete([this] {
                blue->gameObject().SetActive(false);
                if (GameManager::ins && GameManager::ins->countDola <= 0) chest->ActiveButton();
            });
    } else if (gm->countDola <= 0) {
        chest->ActiveButton();
    }
    // Comes after the reward, so a coin handed back by GiveCoinBack is already in the count.
    gm->SaveIven();
}

void GiftChest::GiveApples(int amount) {
    if (txtCountAplle) txtCountAplle->text = std::to_string(amount);
    GameManager::ins->AddApple(amount);
    SetShown(yellowApple, true);
    SetShown(yellowBG, false);
    Record(slot_, "apples", amount);
}

void GiftChest::GivePowerUp() {
    GameManager* gm = GameManager::ins;
    const int level = LevelSystem::ins ? LevelSystem::ins->level : 0;
    const int roles = std::min({level, kPowerUpRoles, int(gm->dataItem.size())});
    if (roles < 1) return;
    const int b = engine().random().Range(0, roles - 1);
    DataItem& item = *gm->dataItem[b];
    ShowPicture(imageRewardItem, item.spriteItem, rewardPictureMax);
    item.Upgrade();
    gm->SaveItems();
    SetShown(imageReward, false);
    SetShown(yellowApple, false);
    SetShown(yellowBG, true);
    Record(slot_, "powerUp", b);
}

void GiftChest::GiveCoinBack(int coin) {
    GameManager* gm = GameManager::ins;
    // NOTE: a fixed trace line, spelt as recorded sessions hold it; do not correct it.
    engine::Log::Info("DOla");
    ShowPicture(imageRewardItem, gm->spriteDola, rewardPictureMax);
    SetShown(yellowApple, false);
    SetShown(yellowBG, true);
    // Lights the same pictures RewardGift has just darkened. This index must be the count before
    // the increment below.
    if (coin < int(chest->dola.size())) SetShown(chest->dola[coin], true);
    if (coin < int(gm->imageDola.size())) SetShown(gm->imageDola[coin], true);
    gm->countDola += 1;
    SetShown(imageReward, false);
    Record(slot_, "coin", 0);
}

void GiftChest::GiveKnife(int firstId, int lastId) {
    GameManager* gm = GameManager::ins;
    const int id = engine().random().Range(firstId, lastId);
    SetShown(imageRewardItem, false);
    if (id < int(gm->dataKnife.size())) ShowPicture(imageReward, gm->dataKnife[id]->spriteKnife, knifePictureMax);
    // A knife already owned is unlocked again and nothing else is given.
    gm->UnlockKnife(id);
    SetShown(yellowApple, false);
    SetShown(yellowBG, true);
    Record(slot_, "knife", id);
}

void GiftChest::ShowPicture(engine::UIImage* picture, const std::string& spriteName, float longestSide) {
    if (!picture) return;
    picture->gameObject().SetActive(true);
    picture->sprite = engine().sprites().Find(spriteName);
    // Must follow the sprite change, as it takes its size from the new sprite. It also undoes the
    // shrinking from an earlier reward, so the fit below starts afresh.
    picture->SetNativeSize();
    // Native pixel sizes differ a lot between knives, icons and the coin; fit them to the
    // chest's window.
    auto* rt = picture->gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return;
    const float longest = std::max(rt->sizeDelta.x, rt->sizeDelta.y);
    // Shrinks but never enlarges, and keeps the proportions: 300 by 100 with a limit of 150
    // becomes 150 by 50, while 80 by 40 stays as it is.
    if (longest > longestSide) rt->sizeDelta = rt->sizeDelta * (longestSide / longest);
}

void GiftChest::Record(int slot, const char* kind, int value) { chest->opened.push_back({slot, kind, value}); }

engine::Sequence GiftChest::NextUI() {
    co_await engine::WaitSeconds(0.5);
    if (ControlGame::ins) ControlGame::ins->UIRevive();
}

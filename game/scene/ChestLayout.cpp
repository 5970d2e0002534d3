#include "game/scene/ChestLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/rewards/GiftChest.h"
#include "game/rewards/RewardPop.h"
#include "game/rewards/UIChest.h"
#include "game/scene/UiBuilder.h"

namespace {

// A visit opens at most seven chests (three coins, one coin back, three from the video).
constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr engine::Vec2 kCellSize{206, 196};
constexpr float kCellStepX = 222;
constexpr float kCellStepY = 212;
constexpr float kGridTopY = 196;
constexpr float kCoinRowY = 340;
constexpr float kCoinSize = 66;

const engine::Color kGold = UiBuilder::Hex(0xffc940);
const engine::Color kBackdrop = UiBuilder::Hex(0x121628, 0.97f);
const engine::Color kGreen = UiBuilder::Hex(0x3fbf5f);
const engine::Color kGrey = UiBuilder::Hex(0x5d6478);

constexpr float kGlowSpin = 40;  // degrees per second

void Pop(engine::GameObject* obj, float spin) { obj->AddComponent<RewardPop>()->spinDegreesPerSecond = spin; }

GiftChest* BuildChest(UiBuilder& b, engine::GameObject* parent, UIChest* screen, int index) {
    const int col = index % kColumns, row = index / kColumns;
    engine::Vec2 pos{(col - 1) * kCellStepX, kGridTopY - row * kCellStepY};
    auto* root = b.Rect(parent, "GiftChest" + std::to_string(index), pos, kCellSize);
    auto* gift = root->AddComponent<GiftChest>();
    gift->chest = screen;

    // The open chest's window: a rim, a dark well, the glow behind anything won.
    b.Image(root, "Well", "ui_chest_slot", {0, 0}, kCellSize);
    gift->yellowBG = &b.Image(root, "yellowBG", "reward_glow", {0, 0}, {200, 200})->gameObject();
    Pop(gift->yellowBG, kGlowSpin);
    gift->yellowBG->SetActive(false);

    auto* apples = b.Rect(root, "yellowApple", {0, 0}, kCellSize);
    Pop(&b.Image(apples, "Glow", "reward_glow", {0, 8}, {200, 200})->gameObject(), kGlowSpin);
    Pop(apples, 0);
    b.Image(apples, "Apple", "apple", {0, 26}, {92, 92});
    gift->txtCountAplle = b.Text(apples, "txtCountAplle", "", {0, -56}, 46, kGold);
    gift->yellowApple = apples;
    apples->SetActive(false);

    gift->imageReward = b.Image(root, "imageReward", "", {0, 0}, {40, 150});
    gift->imageReward->preserveAspect = true;
    Pop(&gift->imageReward->gameObject(), 0);
    gift->imageReward->gameObject().SetActive(false);
    gift->imageRewardItem = b.Image(root, "imageRewardItem", "", {0, 0}, {110, 110});
    gift->imageRewardItem->preserveAspect = true;
    Pop(&gift->imageRewardItem->gameObject(), 0);
    gift->imageRewardItem->gameObject().SetActive(false);

    // The cover on top takes the tap and turns away.
    auto* cover = b.Image(root, "btnChest" + std::to_string(index), "chest_closed", {0, -2}, {200, 178});
    cover->gameObject().AddComponent<engine::Button>()->onClick = [gift] { gift->RewardGift(); };
    gift->blue = cover->gameObject().GetComponent<engine::RectTransform>();
    return gift;
}

engine::RectTransform* ChoiceButton(UiBuilder& b, engine::GameObject* root, const char* name, const char* label,
                                    engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                                    std::function<void()> onClick) {
    auto* button = b.Button(root, name, label, pos, size, color, std::move(onClick));
    button->gameObject().SetActive(false);
    return button->gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

UIChest* ChestLayout::Build(UiBuilder& b, engine::GameObject* canvas) {
    auto* root = b.Fill(canvas, "UIChest");
    auto* chest = root->AddComponent<UIChest>();
    // The top strip stays clear: the apple counter above shows every apple reward land.
    b.Image(root, "Backdrop", "ui_white", {0, -60}, {720, 1160}, kBackdrop)->raycastTarget = true;
    b.Image(root, "Halo", "reward_glow", {0, kCoinRowY + 10}, {520, 520}, UiBuilder::Hex(0xffffff, 0.35f));
    b.Text(root, "Title", "TREASURE CHESTS", {0, 478}, 66, kGold);
    b.Text(root, "Hint", "EVERY COIN OPENS ONE CHEST", {0, 418}, 30, UiBuilder::Hex(0xc9d2ea));
    for (int i = 0; i < 3; ++i) {
        b.Image(root, "coinSlot" + std::to_string(i), "ui_dot", {(i - 1) * 86.0f, kCoinRowY}, {78, 78},
                UiBuilder::Hex(0x000000, 0.35f));
        chest->dola.push_back(b.Image(root, "dola" + std::to_string(i), "coin", {(i - 1) * 86.0f, kCoinRowY},
                                      {kCoinSize, kCoinSize}));
    }
    for (int i = 0; i < kColumns * kRows; ++i) chest->giftChests.push_back(BuildChest(b, root, chest, i));

    chest->btn.push_back(ChoiceButton(b, root, "btnChestVideo", "\xE2\x96\xB6  3 MORE COINS", {0, -470},
                                      {500, 108}, kGreen, [chest] { chest->WatchVideo(); }));
    chest->btn.push_back(ChoiceButton(b, root, "btnChestNoThanks", "NO THANKS", {0, -580}, {300, 74}, kGrey,
                                      [chest] { chest->NoThanks(); }));
    chest->btnNext = ChoiceButton(b, root, "btnChestNext", "CONTINUE", {0, -480}, {420, 108}, kGreen,
                                  [chest] { chest->Next(); });
    root->SetActive(false);
    return chest;
}

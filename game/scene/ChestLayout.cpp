/*
 * The chest screen is laid out from top to bottom as a row of three coins, a grid of chests and
 * the choice buttons. A tap on a chest's cover goes to its GiftChest, which reaches the shared
 * UIChest through its chest field, while the choice buttons call UIChest directly. UIChest finds
 * its widgets by position in dola, giftChests and btn, so the order of the push_back calls is part
 * of the contract. Prizes and choice buttons start hidden, and so does the whole screen.
 */
#include "game/scene/ChestLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputGuard.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/rewards/GiftChest.h"
#include "game/rewards/RewardPop.h"
#include "game/rewards/UIChest.h"
#include "game/scene/UiKit.h"

namespace {

// A visit opens at most seven chests (three coins, one coin back, three from the video).
constexpr int kColumns = 3;
// Nine cells for seven openings, so two chests are still closed at the end of the longest visit.
constexpr int kRows = 3;
constexpr engine::Vec2 kCellSize{206, 196};
// Steps run from centre to centre: 222 less the cell width of 206, and 212 less its height of 196,
// both leave a gap of 16.
constexpr float kCellStepX = 222;
constexpr float kCellStepY = 212;
// The rows stand at y 196, -16 and -228. The lowest cells end at -326, which leaves 80 above the
// video button, whose top edge is at -406.
constexpr float kGridTopY = 196;
constexpr float kCoinRowY = 364;
constexpr float kCoinSize = 66;

using uistyle::Palette;
using uistyle::TypeScale;
constexpr engine::Color kBackdrop = uistyle::Hex(0x121628, 0.97f);

constexpr float kGlowSpin = 40;  // degrees per second

// A spin of 0 means the piece does not turn, which keeps lettering and prizes at their set angle.
void Pop(engine::GameObject* obj, float spin) { obj->AddComponent<RewardPop>()->spinDegreesPerSecond = spin; }

GiftChest* BuildChest(UiBuilder& b, engine::GameObject* parent, UIChest* screen, int index) {
    // Index 5 gives column 2 and row 1, so the chest stands at x 222, y -16. Column 1 is the
    // middle one, hence the subtraction.
    const int col = index % kColumns, row = index / kColumns;
    engine::Vec2 pos{(col - 1) * kCellStepX, kGridTopY - row * kCellStepY};
    auto* root = b.Rect(parent, "GiftChest" + std::to_string(index), pos, kCellSize);
    auto* gift = root->AddComponent<GiftChest>();
    // The chest needs its screen from the start, since its cover's tap handler goes through the
    // gift alone.
    gift->chest = screen;

    // The open chest's window: a rim, a dark well, the glow behind anything won.
    b.Image(root, "Well", "ui_chest_slot", {0, 0}, kCellSize);
    gift->yellowBG = &b.Image(root, "yellowBG", "reward_glow", {0, 0}, {200, 200},
                              uistyle::WithAlpha(engine::Color::White(), 0.7f))->gameObject();
    Pop(gift->yellowBG, kGlowSpin);
    gift->yellowBG->SetActive(false);

    // The spin is on the glow inside this group and not on the group, or the apple and its count
    // would turn as well. Hiding the group hides all three.
    auto* apples = b.Rect(root, "yellowApple", {0, 0}, kCellSize);
    Pop(&b.Image(apples, "Glow", "reward_glow", {0, 8}, {200, 200})->gameObject(), kGlowSpin);
    Pop(apples, 0);
    b.Image(apples, "Apple", "apple", {0, 26}, {92, 92});
    gift->txtCountAplle = b.Text(apples, "txtCountAplle", "", {0, -56}, 46, Palette::kGold);
    gift->yellowApple = apples;
    apples->SetActive(false);

    // Two separate images serve the prizes: this narrow, tilted one for knives and a square,
    // upright one for the others. Both keep the sprite's proportions.
    gift->imageReward = b.Image(root, "imageReward", "", {0, 0}, {40, 150});
    gift->imageReward->preserveAspect = true;
    gift->imageReward->gameObject().transform.localRotation = -35;  // a won knife lies across its window
    Pop(&gift->imageReward->gameObject(), 0);
    gift->imageReward->gameObject().SetActive(false);
    gift->imageRewardItem = b.Image(root, "imageRewardItem", "", {0, 0}, {110, 110});
    gift->imageRewardItem->preserveAspect = true;
    Pop(&gift->imageRewardItem->gameObject(), 0);
    gift->imageRewardItem->gameObject().SetActive(false);

    // The cover on top takes the tap and turns away.
    auto* cover = b.Image(root, "btnChest" + std::to_string(index), "chest_closed", {0, -2}, {200, 178});
    // Only the cover has a button, so the tap area is the closed chest and not the full cell. The
    // handler keeps a plain pointer to the gift on the parent object.
    cover->gameObject().AddComponent<engine::Button>()->onClick = [gift] { gift->RewardGift(); };
    gift->blue = cover->gameObject().GetComponent<engine::RectTransform>();
    return gift;
}

// A choice button is born hidden and handed back as its rectangle, which is what UIChest stores.
// The handler is taken by value and moved on into the button.
engine::RectTransform* ChoiceButton(UiKit& kit, engine::GameObject* root, const char* name,
                                    const UiKit::ButtonLook& look, engine::Vec2 pos, std::function<void()> onClick) {
    auto* button = kit.Button(root, name, look, pos, std::move(onClick));
    button->gameObject().SetActive(false);
    return button->gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

// The backdrop spans y -680 to 500, so on a screen 1280 high it leaves the top 140 open. It is
// also a raycast target, so taps that miss the widgets above it end there.
UIChest* ChestLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    auto* root = b.Fill(parent, "UIChest");
    auto* chest = root->AddComponent<UIChest>();
    root->AddComponent<engine::InputGuard>();
    // The top strip stays clear: the apple counter above shows every apple reward land.
    b.Image(root, "Backdrop", "ui_white", {0, -90}, {720, 1180}, kBackdrop)->raycastTarget = true;
    b.Image(root, "Halo", "reward_glow", {0, kCoinRowY + 10}, {520, 520}, uistyle::WithAlpha(engine::Color::White(), 0.35f));
    // No way back: the visit ends with the choice buttons.
    kit.ScreenFrame(root, "Frame", L("chest.title"), Palette::kOrange, nullptr);
    b.Text(root, "Hint", L("chest.hint"), {0, 436}, TypeScale::kCaption, Palette::kMuted);
    // The coins stand at x -86, 0 and 86. A slot of 78 under a coin of 66 shows a rim of 6, and it
    // remains as an empty place when the coin is hidden.
    for (int i = 0; i < 3; ++i) {
        b.Image(root, "coinSlot" + std::to_string(i), "ui_dot", {(i - 1) * 86.0f, kCoinRowY}, {78, 78},
                Palette::kShadow);
        chest->dola.push_back(b.Image(root, "dola" + std::to_string(i), "coin", {(i - 1) * 86.0f, kCoinRowY},
                                      {kCoinSize, kCoinSize}));
    }
    // The index is at once the place in giftChests, the cell in the grid and the number in the
    // object names.
    for (int i = 0; i < kColumns * kRows; ++i) chest->giftChests.push_back(BuildChest(b, root, chest, i));

    auto video = UiKit::RoleLook("icon_video", L("chest.more_coins"), Palette::kGreen, {500, 112});
    // The video button must be btn[0] and the refusal btn[1], as UIChest receives them by position
    // and not by name.
    chest->btn.push_back(ChoiceButton(kit, root, "btnChestVideo", video, {0, -462}, [chest] { chest->WatchVideo(); }));
    auto noThanks = UiKit::RoleLook("", L("common.no_thanks"), Palette::kSlate, {300, 80});
    noThanks.fontSize = TypeScale::kCaption + 4;
    chest->btn.push_back(ChoiceButton(kit, root, "btnChestNoThanks", noThanks, {0, -580}, [chest] { chest->NoThanks(); }));
    auto next = UiKit::RoleLook("icon_play", L("common.continue"), Palette::kGreen, {440, 112});
    // This button spans y -536 to -424 and the video button -518 to -406, so they share a place.
    // Hide the two choices before showing it.
    chest->btnNext = ChoiceButton(kit, root, "btnChestNext", next, {0, -480}, [chest] { chest->Next(); });
    root->SetActive(false);
    return chest;
}

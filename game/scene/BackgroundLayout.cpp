/*
 * Builds the background layer, with its apple counter and three coin slots, and the overlay layer.
 * Build returns the background component with its count text wired up, and appends the coin
 * objects to the caller's list. The slots are drawn permanently while the coins on them start
 * hidden, so switching a coin object shows or hides it without touching its slot.
 */
#include "game/scene/BackgroundLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/scene/UiKit.h"
#include "game/screens/UIAll.h"
#include "game/screens/UIBackGround.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {
// The counter's pill in the top right corner; the three coin slots on its left.
constexpr engine::Vec2 kCounterCenter{211, 586};
constexpr engine::Vec2 kCounterSize{250, 64};
// The count stands right-aligned between the pill's left end and the apple, drawn smaller
// when it has more figures than that room holds (up to nine).
constexpr float kCountRight = kCounterSize.x / 2 - 63;
// With a pill 250 wide the count runs from -107 to 62, a room of 169 centred on -22.5.
constexpr float kCountLeft = -kCounterSize.x / 2 + 18;
// Distance between coin centres; coins are 40 wide, which leaves 8 between them.
constexpr float kCoinGap = 48;
}  // namespace

UIBackGround* BackgroundLayout::Build(UiKit& kit, engine::GameObject* parent, std::vector<engine::GameObject*>& coins) {
    UiBuilder& b = kit.builder();
    auto* root = b.Fill(parent, "UIBackGround");
    auto* bg = root->AddComponent<UIBackGround>();
    auto* pill = kit.Box(root, "AppleCounter", kCounterCenter, kCounterSize, Palette::kPanelInset, 32);
    // Each nested box is 6 smaller and its radius 3 less than the one around it, so the borders
    // stay an even 3 wide round the corners.
    kit.Box(pill, "Rim", {0, 0}, {kCounterSize.x - 6, kCounterSize.y - 6}, uistyle::WithAlpha(Palette::kPanelEdge, 0.6f), 29);
    kit.Box(pill, "Inner", {0, 0}, {kCounterSize.x - 12, kCounterSize.y - 12}, Palette::kPanelInset, 26);
    b.Image(pill, "AppleIcon", "apple", {kCounterSize.x / 2 - 30, 2}, {54, 54});
    bg->txtApple = b.Text(pill, "txtApple", "0", {(kCountLeft + kCountRight) / 2, 0}, TypeScale::kBody + 4, Palette::kCream,
                          engine::TextAlign::Right, kCountRight - kCountLeft);
    bg->txtApple->shrinkToFit = true;
    bg->txtApple->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.6f);
    for (int i = 0; i < 3; ++i) {
        // Counted back from the pill's left end at 86: the coins stand at x -44, 4 and 52, so the
        // list runs from left to right.
        engine::Vec2 pos{kCounterCenter.x - kCounterSize.x / 2 - 34 - kCoinGap * float(2 - i), kCounterCenter.y};
        kit.Box(root, "coinSlot" + std::to_string(i), pos, {40, 40}, uistyle::WithAlpha(Palette::kInk, 0.6f), 20);
        kit.builder().Image(root, "coinSlotRing" + std::to_string(i), "ui_ring", pos, {42, 42},
                            uistyle::WithAlpha(Palette::kGold, 0.35f));
        auto* coin = b.Image(root, "imageDola" + std::to_string(i), "coin", pos, {40, 40});
        coin->gameObject().SetActive(false);
        coins.push_back(&coin->gameObject());
    }
    return bg;
}

UIAll* BackgroundLayout::BuildOverlay(UiKit& kit, engine::GameObject* parent) {
    return kit.builder().Fill(parent, "UIAll")->AddComponent<UIAll>();
}

#pragma once
#include "engine/Component.h"
#include "game/data/TypeKnife.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
}  // namespace engine

// One cell of the knife shop, for one knife record. Items are made once when the shop
// starts and live as long as the game; the shop keeps them in knife-id order.
class ShopKnifeItem : public engine::Component {
public:
    // How a locked knife that is not sold is won.
    static constexpr const char* kChestHint = "shop.win_in_chest";  // text table keys
    static constexpr const char* kChallengeHint = "shop.win_in_challenges";
    int id = 0;
    int cost = 0;  // Apple: price in apples; Video: videos still to watch
    bool unlock = false;
    engine::UIImage* bgBlue = nullptr;
    engine::UIImage* imageKnife = nullptr;
    engine::UIImage* imageShadow = nullptr;
    engine::GameObject* boderWhite = nullptr;   // selected and locked; the random unlock's highlight
    engine::GameObject* boderYellow = nullptr;  // selected and owned
    engine::Button* btnUnlock = nullptr;        // the cell's own click target
    TypeKnife typeKnife = TypeKnife::Apple;

    // Owned cells show the knife on the blue ground, locked ones its dark silhouette.
    void CheckUnlock();
    // The knife picture at its native size, shrunk to leave the cell a margin.
    void SetImage();
    // A click on the cell: select it, and equip it when owned.
    void CheckCost();

    // How much smaller than its native size the knife sits in its cell.
    static constexpr float kCellShrink = 1.2f;
};

#pragma once
#include <vector>

#include "game/screens/ControlUI.h"
#include "game/shop/ShopKnifeItem.h"

// STAND-IN until the knife shop is built: keeps the list of owned knives that the knife
// spawner draws from; the shop screen itself is not there yet.
class UIShop : public ControlUI {
public:
    std::vector<ShopKnifeItem> owenKnife;

    void Awake() override;
    void UpdateShop(int id);
    void Shop();
    void GetMoreKnife();

private:
    void RebuildOwned();
};

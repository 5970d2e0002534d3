#pragma once
#include <vector>

#include "game/screens/ControlUI.h"
#include "game/shop/ShopKnifeItem.h"

// STAND-IN until the knife shop is built: keeps the list of owned knives that the knife
// spawner draws from, and opens the shop's shell screen (a titled panel and a way back).
class UIShop : public ControlUI {
public:
    std::vector<ShopKnifeItem> owenKnife;

    void Awake() override;
    void UpdateShop(int id);
    // The home screen's shop button: the home screen hides, then the shop opens.
    void ShowShop();
    void Shop();
    void GetMoreKnife();

private:
    void RebuildOwned();
};

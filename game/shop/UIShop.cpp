#include "game/shop/UIShop.h"

#include "game/data/GameManager.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

// The stand-in has no screen to open, so it keeps its list from creation on.
void UIShop::Awake() { RebuildOwned(); }

void UIShop::UpdateShop(int) { RebuildOwned(); }

void UIShop::RebuildOwned() {
    owenKnife.clear();
    if (!GameManager::ins) return;
    for (auto& k : GameManager::ins->dataKnife)
        if (k->isUnlock) owenKnife.push_back(ShopKnifeItem{k->id});
}

void UIShop::ShowShop() {
    if (UI::ins->home) UI::ins->home->HideHome([this] { Shop(); });
    else Shop();
}

void UIShop::Shop() { UI::ins->ChangeUI(MenuUI::Shop); }
void UIShop::GetMoreKnife() { Shop(); }

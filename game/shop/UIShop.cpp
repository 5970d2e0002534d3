#include "game/shop/UIShop.h"

#include "engine/Log.h"
#include "game/data/GameManager.h"

// The stand-in has no screen to open, so it keeps its list from creation on.
void UIShop::Awake() { RebuildOwned(); }

void UIShop::UpdateShop(int) { RebuildOwned(); }

void UIShop::RebuildOwned() {
    owenKnife.clear();
    if (!GameManager::ins) return;
    for (auto& k : GameManager::ins->dataKnife)
        if (k->isUnlock) owenKnife.push_back(ShopKnifeItem{k->id});
}

void UIShop::Shop() { engine::Log::Info("Shop: the knife shop is not built yet"); }
void UIShop::GetMoreKnife() { engine::Log::Info("Shop: the knife shop is not built yet"); }

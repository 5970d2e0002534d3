/*
 * Drives one shop cell: it paints the cell from its unlock flag, sizes the pictures, and turns a
 * click into the shop's current selection. CheckUnlock and SetImage touch only the cell's own
 * images. CheckCost works through the UIShop and GameManager singletons, and does nothing while
 * either is absent.
 */
#include "game/shop/ShopKnifeItem.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/screens/Toast.h"
#include "game/screens/UI.h"
#include "game/shop/UIShop.h"
#include "game/data/TextTable.h"

namespace {

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetShown(engine::UIImage* image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

}  // namespace

// Reads unlock only when called, so whoever changes the flag must call this again to repaint the
// cell.
void ShopKnifeItem::CheckUnlock() {
    SetShown(bgBlue, unlock);
    SetShown(imageShadow, !unlock);
    SetShown(imageKnife, unlock);
}

void ShopKnifeItem::SetImage() {
    if (!imageKnife) return;
    imageKnife->SetNativeSize();
    auto* rt = imageKnife->gameObject().GetComponent<engine::RectTransform>();
    // Scaling starts from the native size set just above, so repeated calls do not keep shrinking
    // the picture: 120 units wide gives 100 each time.
    rt->sizeDelta = rt->sizeDelta * (1.0f / kCellShrink);
    // The silhouette matches the picture it stands for.
    if (imageShadow)
        if (auto* shadow = imageShadow->gameObject().GetComponent<engine::RectTransform>())
            shadow->sizeDelta = rt->sizeDelta;
}

void ShopKnifeItem::CheckCost() {
    UIShop* shop = UI::ins ? UI::ins->shop : nullptr;
    GameManager* gm = GameManager::ins;
    // A running roll sets the selection itself when it lands, so clicks are ignored until then.
    if (!shop || !gm || shop->RandomRunning()) return;
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::ShopSelect);
    shop->CheckBoder(id);
    // A locked knife is still selected and previewed below, but the equipped knife stays as it
    // was.
    if (unlock) {
        gm->idKnifeSelect = id;
        gm->SaveIven();
    }
    shop->SetImageKnifeSelect(id);
    shop->idKnife = id;
    // UnlockKnife acts on this pointer, so it decides which knife a later purchase pays for.
    shop->knifeSelect = this;
    auto text = [](engine::UIText* t, const std::string& s) {
        if (t) t->text = s;
    };
    switch (typeKnife) {
        case TypeKnife::Video:
            text(shop->txtVideo, cost <= 0 ? Tr("shop.unlock") : Tr("shop.videos_left", {{"count", std::to_string(cost)}}));
            SetShown(shop->btnApple, false);
            SetShown(shop->btnVideo, true);
            break;
        case TypeKnife::Apple:
            text(shop->txtCostApple, std::to_string(cost));
            SetShown(shop->btnApple, true);
            SetShown(shop->btnVideo, false);
            break;
        default:
            SetShown(shop->btnApple, false);
            SetShown(shop->btnVideo, false);
            break;
    }
    // Evaluated on every selection, so picking a sold knife hides the hint left by a won one.
    bool won = typeKnife == TypeKnife::Chest || typeKnife == TypeKnife::Challenge;
    SetShown(shop->objOrigin, won);
    // A knife that is won, not sold, says how to win it, in its place and on the notice line.
    if (won) {
        const std::string how = Tr(typeKnife == TypeKnife::Chest ? kChestHint : kChallengeHint);
        text(shop->txtOrigin, how);
        Toast::Say(how);
    }
}

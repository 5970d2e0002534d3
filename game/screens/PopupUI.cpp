/*
 * Two popups are switched directly here, while OpenPopup works out which one is open by asking the
 * popups themselves. No current popup is stored, so the answer also covers those opened without
 * ChangePopup.
 */
#include "game/screens/PopupUI.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "game/play/PoolNotEnough.h"
#include "game/rewards/PopupGift.h"
#include "game/rewards/PopupUnlockKnife.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/Revive.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"

void PopupUI::Awake() {
    ins = this;
    // ChangePopup never touches the experience popup, so Start's reset would not hide it.
    if (expPopup) expPopup->gameObject().SetActive(false);
}

void PopupUI::Start() { ChangePopup(MenuPopup::None); }

void PopupUI::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void PopupUI::ChangePopup(MenuPopup menuPopup) {
    // Each popup compares itself with the request, so opening one hides the other and None hides
    // both.
    if (settingPopup) settingPopup->Show(menuPopup == MenuPopup::Setting);
    if (gift) gift->Show(menuPopup == MenuPopup::Gift);
}

void PopupUI::SpawnNotEnough() {
    engine::Pool* pool = PoolNotEnough::pool;
    if (!pool) return;
    engine::GameObject* notice = pool->Spawn(txtNotEnough);
    // The despawn is delayed, so the notice has time to float first.
    if (notice) pool->Despawn(notice, kNotEnoughSeconds);
}

MenuPopup PopupUI::OpenPopup() const {
    auto open = [](const ControlUI* popup) { return popup && popup->IsShown(); };
    // The gameplay screen's popups count only while that screen is shown, and they win over the
    // ones below.
    if (UI::ins && UI::ins->gamePlay && UI::ins->gamePlay->IsShown()) {
        const UIGamePlay& hud = *UI::ins->gamePlay;
        if (open(hud.uiRevive)) return MenuPopup::Revive;
        if (open(hud.challenge)) return MenuPopup::NextChallenge;
        if (open(hud.unlockKnife)) return MenuPopup::UnlockKnife;
    }
    if (open(expPopup)) return MenuPopup::Exp;
    if (open(settingPopup)) return MenuPopup::Setting;
    if (open(gift)) return MenuPopup::Gift;
    return MenuPopup::None;
}

/*
 * Grows the reward popup's body in on opening and closes it by either choice, both leading to the
 * next-challenge popup, with Equip alone changing and saving the selected knife.
 */
#include "game/rewards/PopupUnlockKnife.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/data/GameManager.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"

void PopupUnlockKnife::Show(bool value) {
    ControlUI::Show(value);
    if (!value || !bg) return;
    // Set to zero first, so a repeat opening grows again instead of starting at the full size the
    // last one left.
    bg->transform().localScale = {0, 0, 0};
    engine().tweens().Scale(bg->transform(), engine::Vec3::One(), showSeconds);
}

void PopupUnlockKnife::Equip() {
    // A press while the popup is not shown neither switches popups nor changes the knife.
    if (!IsShown()) return;
    UI::ins->gamePlay->ChangePopup(MenuPopup::NextChallenge);
    GameManager* gm = GameManager::ins;
    gm->idKnifeSelect = idUnlock;
    // The equipped knife is part of the inventory: it must survive a restart.
    gm->SaveIven();
    if (UI::ins->home && idUnlock >= 0 && idUnlock < int(gm->dataKnife.size()))
        UI::ins->home->ShowKnife(gm->dataKnife[idUnlock]->spriteKnife);
}

void PopupUnlockKnife::NoThanks() {
    if (!IsShown()) return;
    UI::ins->gamePlay->ChangePopup(MenuPopup::NextChallenge);
}

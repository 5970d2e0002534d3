/*
 * Makes two popups through ShellLayout::Popup, whose button callback has to exist before the
 * component it calls. Each method therefore shares a heap-held pointer slot with its callback: the
 * slot starts null, the callback copies the shared_ptr, and the slot is filled as soon as
 * AddComponent returns.
 */
#include "game/scene/ChallengePopupsLayout.h"

#include <memory>

#include "engine/GameObject.h"
#include "game/rewards/PopupUnlockKnife.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/scene/ShellLayout.h"
#include "game/scene/UiKit.h"

PopupWinChallenge* ChallengePopupsLayout::BuildWinChallenge(UiKit& kit, engine::GameObject* parent) {
    // The button is made before the component it calls.
    auto popup = std::make_shared<PopupWinChallenge*>(nullptr);
    auto* root = ShellLayout::Popup(kit, parent, "PopupWinChallenge", "CHALLENGE WON", "icon_challenge",
                                    uistyle::Palette::kOrange, [popup] { (*popup)->Home(); }, "btnHome", "icon_home");
    *popup = root->AddComponent<PopupWinChallenge>();
    return *popup;
}

PopupUnlockKnife* ChallengePopupsLayout::BuildUnlockKnife(UiKit& kit, engine::GameObject* parent) {
    // The callback's copy keeps the slot alive after this method returns; a local captured by
    // reference would dangle.
    auto popup = std::make_shared<PopupUnlockKnife*>(nullptr);
    auto* root = ShellLayout::Popup(kit, parent, "PopupUnlockKnife", "NEW KNIFE", "icon_shop",
                                    uistyle::Palette::kBlue, [popup] { (*popup)->NoThanks(); });
    *popup = root->AddComponent<PopupUnlockKnife>();
    return *popup;
}

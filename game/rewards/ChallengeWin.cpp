#include "game/rewards/ChallengeWin.h"

#include <cctype>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteCatalog.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/rewards/PopupUnlockKnife.h"
#include "game/rewards/PopupWinChallenge.h"
#include "game/rewards/UIChallenge.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/data/TextTable.h"

namespace {

// The reward knife this win pays, or nullptr: a knife already owned or a used-up reward
// list pays nothing (and never reads past the list).
const KnifeData* RewardKnife(const DataChallenge& c) {
    // An owned knife is returned too; Run checks isUnlock itself, because it has to move past such
    // a reward as well.
    if (c.idUnlock < 0 || c.idUnlock >= int(c.knifeUnlock.size()) || !c.knifeUnlock[c.idUnlock]) return nullptr;
    return c.knifeUnlock[c.idUnlock].get();
}

void FillWinPopup(PopupWinChallenge& win, engine::Engine& e, const DataChallenge& c, int rung) {
    if (win.txtTitle) win.txtTitle->text = c.DisplayName();
    if (win.imageChallenge) win.imageChallenge->sprite = e.sprites().Find(c.spiteChallenge);
    ShowText(win.txtComplete, "challenge.complete", {{"rung", std::to_string(rung + 1)}});
}

void FillKnifePopup(PopupUnlockKnife& popup, engine::Engine& e, const DataChallenge& c, int rung, const KnifeData& k) {
    if (popup.nameBoss) {
        bool hasBoss = rung < int(c.idBoss.size()) && c.idBoss[rung];
        ShowText(popup.nameBoss, hasBoss ? "challenge.boss_defeated" : "common.boss_defeated", {{"boss", hasBoss ? TextTable::Current().Upper(ContentText(c.idBoss[rung]->nameBoss)) : ""}});
    }
    if (popup.imageKnife) popup.imageKnife->sprite = e.sprites().Find(k.spriteKnife);
    popup.idUnlock = k.id;
}

}  // namespace

bool ChallengeWin::Run() {
    ControlGame* game = ControlGame::ins;
    GameManager* gm = GameManager::ins;
    if (game->idChallenge < 0 || game->idChallenge >= int(gm->dataChallenges.size())) {
        engine::Log::Error("challenge win: no challenge " + std::to_string(game->idChallenge));
        return false;
    }
    DataChallenge& c = *gm->dataChallenges[game->idChallenge];
    int rung = c.levelBoss;
    if (rung > kLastRung) {
        // NOTE: a fixed trace line, spelt as recorded sessions hold it; do not correct it.
        engine::Log::Info("FUll");
        gm->SaveChallenge();
        return false;
    }
    game->listKnife = {};
    engine::Engine& e = game->engine();
    UIGamePlay* hud = UI::ins->gamePlay;
    PopupWinChallenge* win = hud->challenge;
    if (win) FillWinPopup(*win, e, c, rung);

    MenuPopup open = MenuPopup::NextChallenge;
    if (rung == c.levelUnlock) {
        const KnifeData* k = RewardKnife(c);
        if (k && !k->isUnlock) {
            gm->UnlockKnife(k->id);
            if (hud->unlockKnife) FillKnifePopup(*hud->unlockKnife, e, c, rung, *k);
            open = MenuPopup::UnlockKnife;
        }
        // An owned reward still uses up its place, so the later rewards keep their rungs.
        if (k) {
            c.levelUnlock += kRewardRungStep;
            c.idUnlock += 1;
        }
    }
    hud->ChangePopup(open);

    if (rung < kLastRung) {
        c.levelBoss += 1;
        if (win) win->SetNextEnabled(true);
        if (UI::ins->challenge) UI::ins->challenge->nameChallenge = UIChallenge::RungTitle(c.DisplayName(), c.levelBoss);
    } else if (win) {
        // The ladder stays on its last rung and replays it from now on.
        win->SetNextEnabled(false);
    }
    gm->SaveChallenge();
    return true;
}

/*
 * Opens and closes the hub screen and starts a normal run from it. ShowHome switches the UI to
 * Home and slides the parts in from their waiting places; HideHome slides them back and runs the
 * caller's action once the knife has shrunk away. Show refreshes the knife and the best figures,
 * and undoes what PlayGame leaves behind: the zero alpha and the starting_ flag. With reduced
 * motion, fades of canvasGroup replace the slides.
 */
#include "game/screens/UIHome.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/data/Keys.h"
#include "game/play/ControlGame.h"
#include "game/data/Motion.h"
#include "game/screens/UI.h"
#include "game/screens/UIAll.h"
#include "game/screens/UIBackGround.h"
#include "game/data/TextTable.h"

void UIHome::ShowHome() {
    UI::ins->ChangeUI(MenuUI::Home);
    engine::TweenManager& tweens = engine().tweens();
    if (Motion::Reduced(engine())) {
        // Everything in place, the screen fading in.
        for (size_t i = 0; i < botGroup.size() && i < posEnd.size(); ++i) botGroup[i]->anchoredPosition = posEnd[i];
        if (btnPlay[0]) btnPlay[0]->anchoredPosition = playLeftIn;
        if (btnPlay[1]) btnPlay[1]->anchoredPosition = playRightIn;
        if (logo) logo->anchoredPosition = logoIn;
        if (imageKnife) imageKnife->transform().localScale = engine::Vec3::One();
        if (canvasGroup) {
            // Zeroed after ChangeUI, because Show(true) writes 1 here and would spoil a fade begun
            // before it.
            canvasGroup->alpha = 0;
            tweens.Fade(*canvasGroup, 1, Motion::kFadeSeconds);
        }
        return;
    }
    // Stops at the shortest of the three lists, so a button without both positions stays where it
    // is.
    for (size_t i = 0; i < botGroup.size() && i < posBegin.size() && i < posEnd.size(); ++i) {
        botGroup[i]->anchoredPosition = posBegin[i];
        tweens.MoveAnchored(*botGroup[i], posEnd[i], kShowSeconds);
    }
    if (btnPlay[0]) {
        btnPlay[0]->anchoredPosition = playLeftOut;
        tweens.MoveAnchored(*btnPlay[0], playLeftIn, kShowSeconds);
    }
    if (btnPlay[1]) {
        btnPlay[1]->anchoredPosition = playRightOut;
        tweens.MoveAnchored(*btnPlay[1], playRightIn, kShowSeconds);
    }
    if (logo) {
        logo->anchoredPosition = logoOut;
        tweens.MoveAnchored(*logo, logoIn, kShowSeconds);
    }
    if (imageKnife) {
        imageKnife->transform().localScale = {0, 0, 0};
        tweens.Scale(imageKnife->transform(), engine::Vec3::One(), kShowSeconds);
    }
}

void UIHome::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    // Back home in the middle of a run (from the pause card, a challenge won): it ends.
    if (RecordBook::ins) RecordBook::ins->EndRun();
    // PlayGame sets this flag and only this line clears it, so Play works again once the screen
    // has been shown.
    starting_ = false;
    if (UI::ins->backGround) UI::ins->backGround->Show(true);
    GameManager* gm = GameManager::ins;
    // An index outside dataKnife, such as -1, leaves the picture as it is.
    if (gm && gm->idKnifeSelect >= 0 && gm->idKnifeSelect < int(gm->dataKnife.size()))
        ShowKnife(gm->dataKnife[gm->idKnifeSelect]->spriteKnife);
    // The fades in PlayGame and HideHome end at alpha 0; without this the screen would come back
    // invisible.
    if (canvasGroup) canvasGroup->alpha = 1;
    if (UI::ins->all) UI::ins->all->Show(true);
    // The store, not the player state: it holds what the last run wrote.
    engine::Preferences& prefs = engine().prefs();
    // With nothing stored yet the labels get score 0 and stage 1.
    ShowText(txtHighScore, "home.best_score", {{"score", TextTable::Current().Number(prefs.GetInt(Keys::HighScore, 0))}});
    ShowText(txtHighStage, "common.stage_n", {{"stage", std::to_string(prefs.GetInt(Keys::HighStage, 1))}});
}

void UIHome::HideHome(std::function<void()> action) {
    engine::TweenManager& tweens = engine().tweens();
    if (Motion::Reduced(engine()) && canvasGroup) {
        // A fade of the same length, so what follows comes at the same moment.
        tweens.Fade(*canvasGroup, 0, kHideSeconds).OnComplete([action] {
            if (action) action();
        });
        return;
    }
    for (size_t i = 0; i < botGroup.size() && i < posBegin.size(); ++i)
        tweens.MoveAnchored(*botGroup[i], posBegin[i], kHideSeconds);
    if (btnPlay[0]) tweens.MoveAnchored(*btnPlay[0], playLeftOut, kHideSeconds);
    if (btnPlay[1]) tweens.MoveAnchored(*btnPlay[1], playRightOut, kHideSeconds);
    if (logo) tweens.MoveAnchored(*logo, logoOut, kHideSeconds);
    // Without a knife picture there is no tween to wait on, so the action runs at once, while the
    // other parts are still sliding.
    if (!imageKnife) {
        if (action) action();
        return;
    }
    tweens.Scale(imageKnife->transform(), {0, 0, 0}, kHideSeconds).OnComplete([action] {
        if (action) action();
    });
}

void UIHome::ShowKnife(const std::string& spriteName) {
    if (!imageKnife) return;
    imageKnife->sprite = engine().sprites().Find(spriteName);
    // A name that finds no sprite leaves nothing to measure, so the picture keeps its old size.
    if (imageKnife->sprite) imageKnife->SetNativeSize();
}

void UIHome::PlayGame() {
    // The first press starts the run; presses during the fade would start it again.
    if (starting_) return;
    starting_ = true;
    // The mode is written before the restart, so a run begun here is Normal whatever was played
    // last.
    auto start = [] {
        if (UI::ins->backGround) UI::ins->backGround->Show(false);
        ControlGame::ins->modePlay = ModePlay::Normal;
        ControlGame::ins->RestartGame();
    };
    // With nothing to fade, the run starts within the press itself.
    if (!canvasGroup) return start();
    engine().tweens().Fade(*canvasGroup, 0, kFadeSeconds).OnComplete(start);
}

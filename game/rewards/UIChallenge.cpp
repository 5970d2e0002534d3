/*
 * Fills the challenge cards from the game's challenge records, slides them in, and starts a run on
 * the card that is pressed. Card i stands for challenge i in every list here, and that same index
 * is what PlayGame hands to ControlGame. Rungs are stored counting from 0 and shown counting from
 * 1.
 */
#include "game/rewards/UIChallenge.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SpriteCatalog.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/rewards/ChallengeWin.h"
#include "game/screens/UI.h"
#include "game/screens/UIBackGround.h"
#include "game/data/TextTable.h"

std::string UIChallenge::RungTitle(const std::string& name, int levelBoss) {
    return name + " " + std::to_string(levelBoss + 1);
}

// With levelBoss 3, pips 0 to 2 are painted as won, pip 3 as current and the rest as ahead.
// Missing pips are skipped.
void UIChallenge::PaintPips(const std::vector<engine::UIImage*>& pips, int levelBoss) const {
    for (int rung = 0; rung < int(pips.size()); ++rung) {
        if (!pips[rung]) continue;
        pips[rung]->color = rung < levelBoss ? pipWon : rung == levelBoss ? pipCurrent : pipAhead;
    }
}

std::string UIChallenge::RewardLine(const DataChallenge& c) {
    // The next knife is named only while idUnlock still points into the list and its rung is
    // neither behind the player nor past the last one. A levelUnlock of 4 reads as rung 5.
    bool knivesLeft = c.idUnlock >= 0 && c.idUnlock < int(c.knifeUnlock.size());
    if (!knivesLeft || c.levelUnlock < c.levelBoss || c.levelUnlock > ChallengeWin::kLastRung) return Tr("challenge.every_knife");
    return Tr("challenge.next_knife", {{"rung", std::to_string(c.levelUnlock + 1)}});
}

void UIChallenge::ShowChallenge() {
    UI::ins->ChangeUI(MenuUI::Challenge);
    AnimShow();
}

void UIChallenge::AnimShow() {
    const auto& challenges = GameManager::ins->dataChallenges;
    // The shortest of the three lists sets the count, so no card is moved without both of its
    // positions.
    size_t count = std::min({groupBtn.size(), posBegin.size(), posEnd.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!groupBtn[i]) continue;
        groupBtn[i]->anchoredPosition = posBegin[i];
        // The start position is already set here, so a card without a record still slides in, with
        // its texts untouched.
        if (i >= challenges.size()) continue;
        const DataChallenge& c = *challenges[i];
        if (i < txtStageChallenge.size() && txtStageChallenge[i])
            ShowText(txtStageChallenge[i], "challenge.n", {{"rung", std::to_string(c.levelBoss + 1)}});
        if (i < txtName.size() && txtName[i]) txtName[i]->text = c.DisplayName();
        if (i < imageChallenge.size() && imageChallenge[i])
            imageChallenge[i]->sprite = engine().sprites().Find(c.spiteChallenge);
        if (i < rungPips.size()) PaintPips(rungPips[i], c.levelBoss);
        if (i < txtReward.size() && txtReward[i]) txtReward[i]->text = RewardLine(c);
    }
    for (size_t i = 0; i < count; ++i)
        if (groupBtn[i]) engine().tweens().MoveAnchored(*groupBtn[i], posEnd[i], slideSeconds);
}

void UIChallenge::PlayGame(int id) {
    const auto& challenges = GameManager::ins->dataChallenges;
    if (id < 0 || id >= int(challenges.size())) {
        engine::Log::Error("PlayGame: no challenge " + std::to_string(id));
        return;
    }
    UI::ins->Click();
    nameChallenge = RungTitle(challenges[id]->DisplayName(), challenges[id]->levelBoss);
    ControlGame* game = ControlGame::ins;
    game->idChallenge = id;
    // The id, stage and mode are set before RestartGame, so the restart finds the new challenge
    // and not the previous run's values.
    game->stageChallenge = 0;
    game->modePlay = ModePlay::Challenge;
    game->RestartGame();
    if (UI::ins->backGround) UI::ins->backGround->Show(false);
}

#include "app/TraceWriter.h"

#include "backend/headless/HeadlessHost.h"
#include "engine/Advertising.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/UILayer.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/LevelSystem.h"
#include "game/data/RecordBook.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/play/ScreenShake.h"
#include "game/rewards/PopupGift.h"
#include "game/rewards/UIChest.h"
#include "game/data/MenuPopup.h"
#include "game/data/MenuUI.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/shop/UIShop.h"
#include "game/target/ControlTarget.h"
#include "game/data/TextTable.h"

bool TraceWriter::Open(const std::string& path, std::string& error) {
    path_ = path;
    // NOTE: binary, so that Windows writes the same LF line ends as everywhere else.
    out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out_) {
        error = "cannot write the trace file " + path;
        return false;
    }
    return true;
}

bool TraceWriter::Close(std::string& error) {
    out_.flush();
    const bool flushed = out_.good();
    out_.close();
    if (flushed && !out_.fail()) return true;
    error = "could not finish writing the trace file " + path_ + " (disk full or the file is gone)";
    return false;
}

void TraceWriter::Write(backend::HeadlessHost& host, std::uint64_t tick, const std::vector<std::string>& logLines) {
    nlohmann::json j = Snapshot(host, tick, logLines);
    std::vector<std::string> buttons = Buttons(host);
    if (!buttonsWritten_ || buttons != lastButtons_) {
        j["buttons"] = buttons;
        lastButtons_ = std::move(buttons);
        buttonsWritten_ = true;
    }
    out_ << j.dump() << '\n';
}

std::vector<std::string> TraceWriter::Buttons(backend::HeadlessHost& host) {
    std::vector<std::string> names;
    for (const engine::ButtonSpot& s : engine::TopLayerButtons(host.engine())) names.push_back(s.button->gameObject().name);
    return names;
}

namespace {

void AddTarget(nlohmann::json& j, const ControlGame& game) {
    const ControlTarget* target = game.target;
    bool live = target && target->gameObject().ActiveInHierarchy();
    int knives = 0, apples = 0;
    if (live) {
        for (engine::Transform* child : target->transform().children()) {
            const engine::GameObject& obj = child->gameObject();
            if (!obj.activeSelf()) continue;
            if (auto* k = obj.GetComponent<ControlKnife>(); k && k->isPlugin) ++knives;
            if (obj.GetComponent<ControlApple>()) ++apples;
        }
    }
    j["targetAngle"] = live ? nlohmann::json(target->transform().EulerZ()) : nlohmann::json(nullptr);
    j["speed"] = live ? nlohmann::json(target->speed) : nlohmann::json(nullptr);
    j["skin"] = live && target->anim ? nlohmann::json(target->anim->pose().skin) : nlohmann::json(nullptr);
    j["knives"] = knives;
    j["applesOnTarget"] = apples;
}

void AddRewards(nlohmann::json& j, const GameManager& gm) {
    nlohmann::json powerUps = nlohmann::json::array();
    for (const auto& item : gm.dataItem) powerUps.push_back({{"isUnlock", item->isUnlock}, {"ownedRate", item->ownedRate}});
    j["powerUps"] = powerUps;
    const UIChest* chest = UI::ins ? UI::ins->chest : nullptr;
    if (!chest || UI::ins->current != MenuUI::Chest) return;
    nlohmann::json opened = nlohmann::json::array();
    for (const ChestReward& r : chest->opened) opened.push_back({{"slot", r.slot}, {"kind", r.kind}, {"value", r.value}});
    j["chest"] = opened;
}

// The ladder being climbed, or null outside challenge play.
nlohmann::json ChallengeState(const ControlGame& game, const GameManager* gm) {
    if (game.modePlay != ModePlay::Challenge || !gm || game.idChallenge < 0 ||
        game.idChallenge >= int(gm->dataChallenges.size()))
        return nullptr;
    const DataChallenge& c = *gm->dataChallenges[game.idChallenge];
    return {{"id", game.idChallenge}, {"levelBoss", c.levelBoss}, {"levelUnlock", c.levelUnlock},
            {"idUnlock", c.idUnlock}};
}

// The shop's page, its selected knife and the owned count, as its counter shows it.
void AddShop(nlohmann::json& j, const UIShop* shop) {
    if (!shop) return;
    j["shopPage"] = shop->CurrentPage();
    j["knifeSelect"] = shop->knifeSelect ? nlohmann::json(shop->knifeSelect->id) : nlohmann::json(nullptr);
    j["owned"] = shop->owenKnife.size();
}

}  // namespace

nlohmann::json TraceWriter::Snapshot(backend::HeadlessHost& host, std::uint64_t tick,
                                     const std::vector<std::string>& logLines) {
    return Snapshot(host.engine(), tick, host.audio().StartedOn(tick), logLines);
}

nlohmann::json TraceWriter::Snapshot(engine::Engine& engine, std::uint64_t tick,
                                     const std::vector<std::string>& sounds, const std::vector<std::string>& logLines) {
    nlohmann::json j;
    j["tick"] = tick;
    const ControlGame* game = ControlGame::ins;
    const GameManager* gm = GameManager::ins;
    if (game) {
        j["gameStatus"] = GameStatusName(game->gameStatus);
        j["modePlay"] = ModePlayName(game->modePlay);
        j["stage"] = game->stage;
        j["countStage"] = game->countStage;
        j["countKnifeNextStage"] = game->countKnifeNextStage;
        j["infinityStage"] = game->infinityStage;
        j["listStageOld"] = game->listStageOld;
        j["stageChallenge"] = game->stageChallenge;
        j["challenge"] = ChallengeState(*game, gm);
        AddTarget(j, *game);
    }
    if (gm) {
        j["score"] = gm->scoreKnife;
        j["language"] = TextTable::Current().language();
        j["apples"] = gm->countApple;
        j["coins"] = gm->countDola;
        j["idKnifeSelect"] = gm->idKnifeSelect;
        j["highScore"] = gm->highScore;
        j["highStage"] = gm->highStage;
        AddRewards(j, *gm);
    }
    if (const LevelSystem* levels = LevelSystem::ins) {
        j["level"] = levels->level;
        j["currentExp"] = levels->currentExp;
        j["expNextLevel"] = levels->expNextLevel;
    }
    if (const RecordBook* book = RecordBook::ins) {
        const SaveRecords& d = book->data();
        std::vector<int> best;
        for (const RunRecord& run : d.runs) best.push_back(run.score);
        j["records"] = best;
        j["stats"] = {{"runsPlayed", d.runsPlayed},     {"knivesThrown", d.knivesThrown},
                      {"knivesLanded", d.knivesLanded}, {"landingRate", book->LandingRate()},
                      {"applesEarned", d.applesEarned}, {"applesSpent", d.applesSpent},
                      {"bossesBeaten", d.bossesBeaten}, {"bestStage", d.bestStage}};
    }
    std::string_view ad = engine.ads().Covering();
    j["ad"] = ad.empty() ? nlohmann::json(nullptr) : nlohmann::json(std::string(ad));
    j["popup"] = MenuPopupName(PopupUI::ins ? PopupUI::ins->OpenPopup() : MenuPopup::None);
    j["paused"] = engine.paused();
    if (UI::ins) {
        j["screen"] = MenuUIName(UI::ins->current);
        const UIGamePlay* hud = UI::ins->gamePlay;
        j["caption"] = hud && hud->txtStage ? hud->txtStage->text : "";
        AddShop(j, UI::ins->shop);
    }
    const PopupGift* gift = PopupGift::ins;
    j["gift"] = gift && gift->ready() ? gift->countApple : 0;
    // The switches as the game reads them (a missing key is on).
    const engine::Preferences& prefs = engine.prefs();
    j["settings"] = {{"sound", prefs.GetInt(Keys::Sound, 1)},
                     {"vibration", prefs.GetInt(Keys::Vibration, 1)},
                     {"leftHand", prefs.GetInt(Keys::LeftHand, 1)},
                     {"reducedMotion", prefs.GetInt(Keys::ReducedMotion, 0)}};
    // What only the eye sees: how far the camera is shaken and the target bounced.
    const ControlTarget* target = game ? game->target : nullptr;
    const bool targetLive = target && target->gameObject().ActiveInHierarchy();
    j["effects"] = {{"shake", ScreenShake::ins ? ScreenShake::ins->Offset() : 0.0f},
                    {"bounce", targetLive ? target->transform().position().y - target->oldPos.y : 0.0f}};
    j["sounds"] = sounds;
    j["log"] = logLines;
    return j;
}

#include "game/play/ControlGame.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/art/ArtLibrary.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/RecordBook.h"
#include "game/data/Keys.h"
#include "game/data/LevelSystem.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlDola.h"
#include "game/play/ControlKnife.h"
#include "game/play/PoolApple.h"
#include "game/play/PoolDola.h"
#include "game/play/PoolKnife.h"
#include "game/play/PoolTarget.h"
#include "game/play/ScaleBG.h"
#include "game/rewards/ChallengeWin.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/rewards/UIChest.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/shop/UIShop.h"
#include "game/target/ControlTarget.h"
#include "game/data/TextTable.h"

namespace {
constexpr float kDefeatCaptionSeconds = 0.5f;
constexpr float kDespawnFailedKnifeSeconds = 0.5f;
constexpr float kSparkSeconds = 1.0f;
constexpr float kHitTargetSeconds = 0.5f;
// Knives thrown off are taken back while some still fly in view; they fade out first, a
// few ticks before the pool takes them, so none vanishes mid-air.
constexpr float kFlyOffFadeSeconds = 0.6f;

// NOTE: a pooled knife keeps its tweens across a despawn; a spawner kills them first, or
// a fade begun in the last run would go on dimming the knife in this one.
void SetKnifeAlpha(ControlKnife& knife, float alpha) {
    if (knife.spriteKnife) knife.spriteKnife->color.a = alpha;
    if (knife.shadow)
        if (auto* r = knife.shadow->gameObject().GetComponent<engine::SpriteRenderer>()) r->color.a = alpha;
}

void FadeKnifeOut(engine::Engine& e, ControlKnife& knife, float seconds) {
    e.tweens()
        .Add(&knife.gameObject(), seconds, [&knife](float p) { SetKnifeAlpha(knife, 1.0f - p); })
        .SetEase(engine::Ease::InQuad);
}
}  // namespace

void ControlGame::Awake() {
    if (ins) {
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    gameObject().scene().DontDestroyOnLoad(&gameObject());
    ins = this;
}

void ControlGame::OnDestroy() {
    if (ins == this) ins = nullptr;
}

float ControlGame::ScaleX() const { return scale ? scale->scaleX : 1.0f; }

void ControlGame::Update() {
    // Debug hooks, only where the scene enables them.
    if (!GameManager::ins || !GameManager::ins->debugKeys) return;
    if (engine().input().KeyPressed(engine::Key::A)) {
        RestartGame();
    } else if (engine().input().KeyPressed(engine::Key::S)) {
        HackStage();
    }
}

void ControlGame::HackStage() {
    countKnifeNextStage = 0;
    CheckNextStage();
}

void ControlGame::RestartGame() {
    if (RecordBook::ins) RecordBook::ins->BeginRun(modePlay, idChallenge);
    UI::ins->ChangeUI(MenuUI::GamePlay);
    PoolApple::pool->DespawnAll();
    PoolKnife::pool->DespawnAll();
    PoolTarget::pool->DespawnAll();
    PoolDola::pool->DespawnAll();  // a coin of the last run must not ride into this one
    _dola = nullptr;
    listKnife.clear();
    stage = 0;
    countStage = 0;
    listStageOld.clear();
    infinityStage = isRevie = isSecondChance = isExtraContinue = false;
    countKnifeNextStage = GameManager::ins->dataTarget.at(0)->countKnifeNextStage;
    UI::ins->gamePlay->SpawnCountKnife();
    GameManager::ins->scoreKnife = 0;
    ShowLiteral(UI::ins->gamePlay->txtScoreKnife, "0");
    gameStatus = GameStatus::Play;
    SpawnKnife();
    SpawnTarget(stage);
}

void ControlGame::LeaveRun() {
    engine().sequences().StopOwnedBy(gameObject().id());
    engine().invoker().CancelAllFor(gameObject().id());
    if (RecordBook::ins) RecordBook::ins->EndRun();
    gameStatus = GameStatus::None;
    PoolKnife::pool->DespawnAll();
    PoolTarget::pool->DespawnAll();
    PoolDola::pool->DespawnAll();
    PoolApple::pool->DespawnAll();
    knifeSpawn = nullptr;
    _dola = nullptr;
    listKnife.clear();
}

void ControlGame::SpawnKnife() {
    float s = ScaleX();
    engine::GameObject* obj = PoolKnife::pool->Spawn(knifeTemplate, knifeSpawnPoint * s, 0);
    knifeSpawn = obj->GetComponent<ControlKnife>();
    GameManager* gm = GameManager::ins;
    int id = gm->idKnifeSelect;
    const auto& owned = UI::ins->shop ? UI::ins->shop->owenKnife : std::vector<ShopKnifeItem*>{};
    if (engine().prefs().GetInt(Keys::AllKnife, 0) == 1 && !owned.empty())
        id = owned[engine().random().Range(0, int(owned.size()) - 1)]->id;
    if (id < 0 || id >= int(gm->dataKnife.size())) id = 0;
    engine::SpriteRef sprite = engine().sprites().Find(gm->dataKnife[id]->spriteKnife);
    knifeSpawn->spriteKnife->sprite = sprite;
    if (auto* shadowRenderer = knifeSpawn->shadow->gameObject().GetComponent<engine::SpriteRenderer>())
        shadowRenderer->sprite = engine().sprites().Find(gm->dataKnife[id]->spriteShadowKnife);
    obj->transform.localScale = engine::Vec3::One() * s;
    knifeSpawn->r2D->bodyType = engine::RigidbodyType2D::Kinematic;
    knifeSpawn->r2D->velocity = {};
    knifeSpawn->r2D->angularVelocity = 0;
    obj->transform.SetRotation(0);
    knifeSpawn->isPlugin = false;
    engine().tweens().KillFor(obj->id());
    SetKnifeAlpha(*knifeSpawn, 1.0f);
    knifeSpawn->r2D->constraints = engine::RigidbodyConstraints2D::None;
    engine().tweens().Move(obj->transform, knifeReadyPoint * s, knifeSlideSeconds);
    listKnife.push_back(knifeSpawn);
}

void ControlGame::CheckEndGame() {
    if (gameStatus != GameStatus::EndGame) return;
    int indexChange = engine().random().Range(1, 100);
    if (isSecondChance) {
        StartCoroutine(EndGame());
        return;
    }
    GameManager::ins->SecondsChange(indexChange, [this](bool rescued) {
        if (!rescued) {
            StartCoroutine(EndGame());
            return;
        }
        isSecondChance = true;
        if (AudioManager::instance) AudioManager::instance->Play(SoundName::SecondChance);
        Invoke("DespawnKnife", kDespawnFailedKnifeSeconds, [this] { DespawnKnife(); });
        engine::Log::Info("Seconds Change");
        StartCoroutine(UI::ins->gamePlay->SecondsChange());
    });
}

engine::Sequence ControlGame::EndGame() {
    UIGamePlay* hud = UI::ins->gamePlay;
    if (hud->txtDefeat) hud->txtDefeat->alpha = 1;
    co_await engine::WaitSeconds(kDefeatCaptionSeconds);
    if (hud->txtDefeat) hud->txtDefeat->alpha = 0;
    if (!isRevie) {
        isRevie = true;
        hud->ChangePopup(MenuPopup::Revive);
        if (knifeSpawn) PoolKnife::pool->Despawn(&knifeSpawn->gameObject());
        co_return;
    }
    if (!isExtraContinue) {
        int indexChange = engine().random().Range(0, 100);
        GameManager::ins->ExtraContinue(indexChange, [this, hud](bool granted) {
            if (!granted) {
                FinishRun();
                return;
            }
            isExtraContinue = true;
            if (AudioManager::instance) AudioManager::instance->Play(SoundName::Extra);
            StartCoroutine(hud->ExtraContinues());
        });
        co_return;
    }
    FinishRun();
}

void ControlGame::FinishRun() {
    // Recorded before either screen shows, so the end screen can mark a best run.
    if (RecordBook::ins) RecordBook::ins->EndRun();
    // The chest may still lead back into this run (its revive), so the field stays for it.
    if (GameManager::ins->countDola > 2) {
        UI::ins->chest->ShowChest();
        return;
    }
    UI::ins->endGame->ShowEndGame();
    PoolKnife::pool->DespawnAll();
    PoolTarget::pool->DespawnAll();
    // The run is over: its coin and apples go back with it.
    PoolDola::pool->DespawnAll();
    PoolApple::pool->DespawnAll();
}

void ControlGame::UIRevive() {
    UI::ins->gamePlay->ShowGamePlay();
    UI::ins->gamePlay->ChangePopup(MenuPopup::Revive);
    if (knifeSpawn) PoolKnife::pool->Despawn(&knifeSpawn->gameObject());
}

void ControlGame::DespawnKnife() {
    if (!knifeSpawn) return;
    PoolKnife::pool->Despawn(&knifeSpawn->gameObject());
    listKnife.erase(std::remove(listKnife.begin(), listKnife.end(), knifeSpawn), listKnife.end());
}

void ControlGame::SpawnEffectSpark(engine::Vec3 posSpawn) {
    engine::GameObject* fx = engine().scene().Instantiate(sparkTemplate, posSpawn, 0);
    engine().scene().Destroy(fx, kSparkSeconds);
}

void ControlGame::SpawnEffectHitTarget(engine::Vec3 posSpawn) {
    engine::GameObject* fx = engine().scene().Instantiate(hitTargetTemplate, posSpawn, 0);
    engine().scene().Destroy(fx, kHitTargetSeconds);
}

// --- the stage builder ------------------------------------------------------------------------
namespace {
constexpr float kKnifeRimRadius = 2.0f;
constexpr float kAppleRimRadius = 1.98f;
constexpr float kCoinRimRadius = 2.0f;
constexpr float kTargetCentreY = 1.5f;
constexpr float kTargetScale = 0.9f;
constexpr float kPopInScale = 0.1f;
constexpr float kPopInSeconds = 0.2f;
constexpr float kBaseSpeed = 2.5f;
constexpr int kCoinChanceBase = 15;

bool IsAppleFreeSkin(int id) { return id == 20 || id == 32 || id == 35; }

}  // namespace

engine::Vec3 ControlGame::OnRim(float angleDeg, float radius) const {
    float a = angleDeg * 3.1415927f / 180.0f;
    return engine::Vec3{radius * std::cos(a), radius * std::sin(a) + kTargetCentreY, 0} * ScaleX();
}

bool ControlGame::CheckBoss(int stageRow) const {
    return GameManager::ins->dataTarget.at(stageRow)->typeTarget == TypeTarget::Boss;
}

// A skin's target, shadow and break pieces are painted together, so asking for the
// shadow readies the whole skin: the pieces are there when the target breaks.
void ControlGame::PrefetchSkin(const DataBoss& skin) {
    if (engine::SpriteRef s = engine().sprites().Find(skin.shadowSprite)) s->Prefetch();
}

void ControlGame::UsePiecesOf(int skinId) {
    if (skinId == piecesSkin_) return;
    if (piecesSkin_ >= 0) art::ArtLibrary::ReleasePieces(engine().sprites(), piecesSkin_);
    piecesSkin_ = skinId;
}

void ControlGame::ReadyPieces() {
    if (piecesSkin_ >= 0) art::ArtLibrary::PrefetchPieces(engine().sprites(), piecesSkin_);
}

// The skins the next stage may show, painted while this one is played. A boss of the
// normal ladder is drawn at random when its stage starts, so it is painted then.
void ControlGame::PrefetchNextSkins(int stageRow) {
    GameManager* gm = GameManager::ins;
    if (modePlay == ModePlay::Normal) {
        int next = stageRow + 1;
        if (next < int(gm->dataTarget.size()) && gm->dataTarget.at(next)->typeTarget != TypeTarget::Boss) {
            for (int a : {0, 1}) PrefetchSkin(*gm->dataBosses.at(a));
        }
    } else if (stageChallenge + 1 >= 5) {
        const DataChallenge& ladder = *gm->dataChallenges.at(idChallenge);
        if (ladder.levelBoss >= 0 && ladder.levelBoss < int(ladder.idBoss.size()) && ladder.idBoss[ladder.levelBoss])
            PrefetchSkin(*ladder.idBoss[ladder.levelBoss]);
    } else {
        PrefetchSkin(*gm->dataBosses.at(2));
    }
}

void ControlGame::SpawnTarget(int stageRow) {
    GameManager* gm = GameManager::ins;
    engine::Vec3 centre = engine::Vec3{0, kTargetCentreY, 0} * ScaleX();
    engine::GameObject* obj = PoolTarget::pool->Spawn(targetTemplate, centre, 0);
    target = obj->GetComponent<ControlTarget>();
    target->oldPos = centre;
    target->anim->ClearTracks();
    target->anim->SetAnimation(2, "0", false);
    target->baseSpeed = kBaseSpeed;
    target->shadow->SetActive(true);
    obj->transform.localScale = engine::Vec3::One() * (kTargetScale * ScaleX());
    engine::Transform* t = &obj->transform;

    auto applySkin = [&](const DataBoss& skin) {
        PrefetchSkin(skin);
        UsePiecesOf(skin.id);
        target->anim->SetSkin(std::to_string(skin.id));
        target->anim->SetToSetupPose();
        if (auto* r = target->shadow->GetComponent<engine::SpriteRenderer>())
            r->sprite = engine().sprites().Find(skin.shadowSprite);
    };

    const DataTarget* row = nullptr;
    if (modePlay == ModePlay::Normal) {
        row = gm->dataTarget.at(stageRow).get();
        target->ChangeStage(row->rotateID);
        for (float angle : row->posKnifeInTarget) SpawnKnife(OnRim(angle, kKnifeRimRadius), t);
        int a = 0;
        if (row->typeTarget == TypeTarget::Boss) {
            a = engine().random().Range(3, 39);
            const DataBoss& boss = *gm->dataBosses.at(a);
            idSkin = boss.id;
            ShowText(UI::ins->gamePlay->txtStage, "hud.boss_name", {{"boss", TextTable::Current().Upper(ContentText(boss.nameBoss))}});
        } else {
            a = engine().random().Range(0, 1);
            // Ordinary targets record their skin too, so the apple rule below always
            // reads the skin that is actually shown.
            idSkin = gm->dataBosses.at(a)->id;
        }
        applySkin(*gm->dataBosses.at(a));
    } else {
        DataChallenge& ladder = *gm->dataChallenges.at(idChallenge);
        int s = ladder.levelBoss;
        stageChallenge += 1;
        if (stageChallenge < 5) {
            idRotateChallenge = engine().random().Range(0, 20);
            idStageChallenge = engine().random().Range(0, 30);
        } else {
            idRotateChallenge = ladder.idRolling.at(s);
            idStageChallenge = ladder.idStage.at(s);
        }
        target->ChangeStage(gm->dataTarget.at(idRotateChallenge)->rotateID);
        row = gm->dataTarget.at(idStageChallenge).get();
        for (float angle : row->posKnifeInTarget) SpawnKnife(OnRim(angle, kKnifeRimRadius), t);
        if (stageChallenge >= 5) {
            const DataBoss& boss = *ladder.idBoss.at(s);
            idSkin = boss.id;
            ShowText(UI::ins->gamePlay->txtStage, "hud.boss_name", {{"boss", TextTable::Current().Upper(ContentText(boss.nameBoss))}});
            applySkin(boss);
        } else {
            idSkin = gm->dataBosses.at(2)->id;
            applySkin(*gm->dataBosses.at(2));
        }
    }

    PrefetchNextSkins(stageRow);

    const std::vector<float>* layouts[4] = {&row->posApple1, &row->posApple2, &row->posApple3, &row->posApple4};
    int v = engine().random().Range(0, 3);
    listApple.clear();
    if (!IsAppleFreeSkin(idSkin))
        for (float angle : *layouts[v]) SpawnApple(OnRim(angle, kAppleRimRadius), t);

    if (gm->countDola <= 2) {
        int u = engine().random().Range(0, 99);
        int rate = gm->dataItem.size() > 3 ? gm->dataItem[3]->ownedRate : 0;
        if (u >= 1 && u <= kCoinChanceBase + rate && !row->posApple4.empty()) {
            float angle = row->posApple4.front() + float(engine().random().Range(20, 24));
            SpawnDola(OnRim(angle, kCoinRimRadius), t);
        }
    }

    obj->transform.localScale = engine::Vec3::One() * (kPopInScale * ScaleX());
    engine().tweens().Scale(obj->transform, engine::Vec3::One() * (kTargetScale * ScaleX()), kPopInSeconds);
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::SpawnTarget);
    ResetChildScales();
}

// Children were attached while the target had another scale; they take its scale now.
void ControlGame::ResetChildScales() {
    if (_dola) _dola->transform().localScale = engine::Vec3::One();
    for (ControlApple* apple : listApple) apple->transform().localScale = engine::Vec3::One();
    for (ControlKnife* knife : listKnife) knife->transform().localScale = engine::Vec3::One();
}

namespace {
float AngleFromCentre(engine::Vec3 pos, engine::Vec3 centre) {
    return std::atan2(pos.y - centre.y, pos.x - centre.x) * 57.29578f;
}
}  // namespace

void ControlGame::SpawnKnife(engine::Vec3 posSpawn, engine::Transform* parent) {
    engine::GameObject* obj = PoolKnife::pool->Spawn(knifeTemplate);
    auto* knife = obj->GetComponent<ControlKnife>();
    const KnifeData& first = *GameManager::ins->dataKnife.at(0);
    knife->spriteKnife->sprite = engine().sprites().Find(first.spriteKnife);
    if (auto* r = knife->shadow->gameObject().GetComponent<engine::SpriteRenderer>())
        r->sprite = engine().sprites().Find(first.spriteShadowKnife);
    obj->transform.SetPosition(posSpawn);
    knife->r2D->bodyType = engine::RigidbodyType2D::Kinematic;
    knife->r2D->velocity = {};
    knife->r2D->angularVelocity = 0;
    knife->r2D->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    obj->transform.SetRotation(AngleFromCentre(posSpawn, parent->position()) + 90.0f);
    knife->isPlugin = true;
    engine().tweens().KillFor(obj->id());
    SetKnifeAlpha(*knife, 1.0f);
    obj->transform.SetParent(parent, true);
    listKnife.push_back(knife);
}

void ControlGame::SpawnApple(engine::Vec3 posSpawn, engine::Transform* parent) {
    engine::GameObject* obj = PoolApple::pool->Spawn(appleTemplate);
    auto* apple = obj->GetComponent<ControlApple>();
    if (apple->appleAnimation) {
        apple->appleAnimation->ClearTracks();
        apple->appleAnimation->SetToSetupPose();
        apple->appleAnimation->SetAnimation(2, "idle", false);
    }
    obj->transform.SetPosition(posSpawn);
    obj->transform.SetRotation(AngleFromCentre(posSpawn, parent->position()) - 270.0f);
    obj->transform.SetParent(parent, true);
    listApple.push_back(apple);
}

void ControlGame::SpawnDola(engine::Vec3 posSpawn, engine::Transform* parent) {
    engine::GameObject* obj = PoolDola::pool->Spawn(dolaTemplate);
    _dola = obj->GetComponent<ControlDola>();
    obj->transform.SetPosition(posSpawn);
    obj->transform.SetRotation(AngleFromCentre(posSpawn, parent->position()) + 90.0f);
    obj->transform.SetParent(parent, true);
}

// --- stage transitions ------------------------------------------------------------------------
namespace {
constexpr float kFlyOffSeconds = 0.667f;
constexpr float kFlyOffMass = 5.0f;
constexpr float kAppleFallSeconds = 0.6f;
constexpr float kAppleFadeSeconds = 0.5f;
constexpr double kStartRedrawBoundSeconds = 2.0;
}  // namespace

void ControlGame::CheckNextStage() {
    auto& icons = UI::ins->gamePlay->listKnifeIcon;
    auto paintIcon = [&] {
        if (countKnifeNextStage >= 0 && countKnifeNextStage < int(icons.size()) && icons[countKnifeNextStage])
            icons[countKnifeNextStage]->color = engine::Color::Black();
    };
    // Two knives before the end leaves a worker a second or more to cut the pieces.
    constexpr int kKnivesLeftToReadyPieces = 2;
    if (countKnifeNextStage <= kKnivesLeftToReadyPieces) ReadyPieces();
    if (countKnifeNextStage > 0) {
        SpawnKnife();
        paintIcon();
        return;
    }
    gameStatus = GameStatus::Win;
    paintIcon();
    StartCoroutine(FlyKnifeNextStage([this] { AfterFlyOff(); }));
}

engine::Sequence ControlGame::FlyKnifeNextStage(std::function<void()> action) {
    engine::Random& random = engine().random();
    for (ControlKnife* knife : listKnife) {
        float x = float(random.Range(-10, 9));
        float y = 5.0f;
        engine::Rigidbody2D* body = knife->r2D;
        body->bodyType = engine::RigidbodyType2D::Dynamic;
        body->mass = kFlyOffMass;
        body->gravityScale = 1;
        body->constraints = engine::RigidbodyConstraints2D::None;
        body->angularVelocity = float(random.Range(120, 359));
        body->AddForce(engine::Vec2{x, y} * force);
        FadeKnifeOut(engine(), *knife, kFlyOffFadeSeconds);
    }
    std::vector<ControlApple*> apples = listApple;
    for (ControlApple* apple : apples) {
        if (apple->appleCollider) apple->appleCollider->SetEnabled(false);
        apple->transform().SetParent(&PoolApple::pool->owner().transform, true);
        engine::Vec3 to = apple->transform().position() + engine::Vec3{0, -1, 0} * random.Range(6.0f, 7.0f);
        engine().tweens().Move(apple->transform(), to, kAppleFallSeconds);
        apple->StartCoroutine(apple->DoColor(kAppleFadeSeconds));
        engine().tweens().Rotate(apple->transform(), float(random.Range(-360, 359)), kAppleFallSeconds);
    }
    PoolDola::pool->DespawnAll();
    int n = random.Range(1, 4);
    if (target) {
        target->shadow->SetActive(false);
        target->anim->ClearTracks();
        target->anim->SetToSetupPose();
        target->anim->SetAnimation(1, std::to_string(n), false);
    }
    co_await engine::WaitSeconds(kFlyOffSeconds);
    if (action) action();
}

void ControlGame::AfterFlyOff() {
    PoolKnife::pool->DespawnAll();
    PoolTarget::pool->DespawnAll();
    PoolApple::pool->DespawnAll();
    if (modePlay == ModePlay::Challenge && stageChallenge == 5) {
        if (RecordBook::ins) {
            RecordBook::ins->BossBeaten();
            RecordBook::ins->ChallengeWon(idChallenge);
        }
        LevelSystem::ins->DefeatBoss([this] { AfterChallengeBoss(); });
        return;
    }
    if (modePlay == ModePlay::Normal && CheckBoss(stage)) {
        if (RecordBook::ins) RecordBook::ins->BossBeaten();
        LevelSystem::ins->DefeatBoss([this] { AfterBoss(); });
        return;
    }
    listKnife.clear();
    UI::ins->gamePlay->NextIconDot();
    NextStage();
}

void ControlGame::AfterBoss() {
    listKnife.clear();
    UI::ins->gamePlay->NextIconDot();
    NextStage();
    HideExpPopup();
}

void ControlGame::HideExpPopup() {
    ExpPopup* popup = PopupUI::ins ? PopupUI::ins->expPopup : nullptr;
    if (!popup) return;
    popup->Show(false);
    if (popup->sparkDoubleExp) popup->sparkDoubleExp->SetActive(false);
}

void ControlGame::AfterChallengeBoss() {
    if (ChallengeWin::Run()) HideExpPopup();
}

// The new ready knife always comes before the new target.
void ControlGame::StartNextTarget() {
    gameStatus = GameStatus::Play;
    SpawnKnife();
    SpawnTarget(stage);
}

void ControlGame::NextStage() {
    GameManager* gm = GameManager::ins;
    UIGamePlay* hud = UI::ins->gamePlay;
    if (modePlay == ModePlay::Challenge) {
        countKnifeNextStage = gm->dataTarget.at(idStageChallenge)->countKnifeNextStage;
        hud->SpawnCountKnife();
        if (stageChallenge != 4) StartNextTarget();
        else StartCoroutine(hud->AnimNextBoss([this] { StartNextTarget(); }));
        return;
    }
    if (infinityStage) {
        // NOTE: a stretch ends with its boss; one whose boss was skipped past would run off
        // the end of the stage table. It ends there instead, and a new stretch begins.
        if (stage + 1 >= int(gm->dataTarget.size())) {
            StartEndlessStretch();
            UpdateHighStage();
            return;
        }
        stage += 1;
        countStage += 1;
        countKnifeNextStage = gm->dataTarget.at(stage)->countKnifeNextStage;
        hud->SpawnCountKnife();
        if (CheckBoss(stage)) {
            StartCoroutine(hud->AnimNextBoss([this] {
                infinityStage = false;  // the stretch ends with this boss
                StartNextTarget();
            }));
        } else {
            StartNextTarget();
        }
        // Stages inside a stretch count as much as any: the best stage follows them too.
        UpdateHighStage();
        return;
    }
    if (countStage < int(gm->dataTarget.size()) - 1) {
        stage += 1;
        countStage += 1;
        countKnifeNextStage = gm->dataTarget.at(stage)->countKnifeNextStage;
        hud->SpawnCountKnife();
        if (CheckBoss(stage)) StartCoroutine(hud->AnimNextBoss([this] { StartNextTarget(); }));
        else StartNextTarget();
    } else {
        StartEndlessStretch();
    }
    UpdateHighStage();
}

void ControlGame::StartEndlessStretch() {
    GameManager* gm = GameManager::ins;
    infinityStage = true;
    countStage += 1;
    engine::Random& random = engine().random();
    int a = random.Range(0, int(stageStart.size()) - 1);
    if (listStageOld.size() >= stageStart.size()) listStageOld.clear();
    double waited = 0;
    auto used = [&](int row) { return std::find(listStageOld.begin(), listStageOld.end(), row) != listStageOld.end(); };
    while (used(stageStart[a])) {
        a = random.Range(0, int(stageStart.size()) - 1);
        waited += engine().deltaTime();
        if (waited >= kStartRedrawBoundSeconds) {
            engine::Log::Info("Loi");
            break;
        }
    }
    listStageOld.push_back(stageStart[a]);
    stage = stageStart[a];
    countKnifeNextStage = gm->dataTarget.at(stage)->countKnifeNextStage;
    UI::ins->gamePlay->SpawnCountKnife();
    if (CheckBoss(stage)) StartCoroutine(UI::ins->gamePlay->AnimNextBoss([this] { StartNextTarget(); }));
    else StartNextTarget();
}

void ControlGame::UpdateHighStage() {
    GameManager* gm = GameManager::ins;
    if (countStage >= gm->highStage) {
        gm->highStage = countStage + 1;
        engine().prefs().SetInt(Keys::HighStage, gm->highStage);
    }
}

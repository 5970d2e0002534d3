/*
 * Runs one game from the first knife to the end screen. RestartGame resets the run and spawns a
 * knife and a target; CheckNextStage then either hands out the next knife or throws the finished
 * stage off, and AfterFlyOff, NextStage and StartNextTarget lead into the following one. A failed
 * throw goes through CheckEndGame and EndGame, which offer rescues before FinishRun closes the
 * run. These steps share gameStatus, countKnifeNextStage, knifeSpawn and listKnife, and
 * RestartGame needs GameManager, the pools and views to exist already.
 */
#include "game/play/ControlGame.h"

#include <algorithm>
#include <cmath>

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
#include "game/play/PlayViews.h"
#include "game/play/PoolTarget.h"
#include "game/play/ScaleBG.h"
#include "game/scene/SceneTuning.h"
#include "game/target/ControlTarget.h"

namespace {
constexpr float kDefeatCaptionSeconds = 0.5f;
constexpr float kDespawnFailedKnifeSeconds = 0.5f;
constexpr float kSparkSeconds = 1.0f;
constexpr float kHitTargetSeconds = 0.5f;
// Knives thrown off are taken back while some still fly in view; they fade out first, a
// few ticks before the pool takes them, so none vanishes mid-air.
constexpr float kFlyOffFadeSeconds = 0.6f;

// The tween refers to the knife itself and is registered under its game object, which lets
// SpawnKnife end it with KillFor when the knife is reused.
void FadeKnifeOut(engine::Engine& e, ControlKnife& knife, float seconds) {
    e.tweens()
        .Add(&knife.gameObject(), seconds, [&knife](float p) { knife.SetAlpha(1.0f - p); })
        .SetEase(engine::Ease::InQuad);
}
}  // namespace

void ControlGame::Awake() {
    // The first instance stays for the whole process; one that a later scene brings along removes
    // itself and leaves `ins` untouched.
    if (ins) {
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    gameObject().scene().DontDestroyOnLoad(&gameObject());
    ins = this;
    RunState::current = this;
}

void ControlGame::OnDestroy() {
    // The comparison matters for such a duplicate: its destruction must not clear the pointers to
    // the instance in use.
    if (ins == this) ins = nullptr;
    if (RunState::current == this) RunState::current = nullptr;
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
    // Zero knives left is the condition for a won stage, so CheckNextStage takes its normal
    // winning path.
    countKnifeNextStage = 0;
    CheckNextStage();
}

void ControlGame::RestartGame() {
    if (RecordBook::ins) RecordBook::ins->BeginRun(modePlay, idChallenge);
    views->ShowGamePlayScreen();
    // The pools are emptied before anything is spawned, since DespawnAll would also take the new
    // knife and target.
    PoolApple::pool->DespawnAll();
    PoolKnife::pool->DespawnAll();
    PoolTarget::pool->DespawnAll();
    PoolDola::pool->DespawnAll();  // a coin of the last run must not ride into this one
    _dola = nullptr;
    listKnife.clear();
    stage = 0;
    countStage = 0;
    listStageOld.clear();
    // Each rescue is limited by its own flag; clearing them here makes them available again in the
    // new run.
    infinityStage = isRevie = isSecondChance = isExtraContinue = false;
    countKnifeNextStage = GameManager::ins->dataTarget.at(0)->countKnifeNextStage;
    views->SpawnCountKnife();
    GameManager::ins->scoreKnife = 0;
    views->ShowScore("0");
    gameStatus = GameStatus::Play;
    SpawnKnife();
    SpawnTarget(stage);
}

void ControlGame::LeaveRun() {
    // Pending sequences and delayed calls go first. An EndGame or a fly-off still waiting would
    // otherwise resume after the run was left and act on an emptied field.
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
    const int owned = views->OwnedKnifeCount();
    // With this preference at 1, each new knife is drawn at random from the owned ones, in place
    // of the selected one.
    if (engine().prefs().GetInt(Keys::AllKnife, 0) == 1 && owned > 0)
        id = views->OwnedKnifeId(engine().random().Range(0, owned - 1));
    // An id outside the table falls back to the first knife, so dataKnife must hold at least one
    // entry.
    if (id < 0 || id >= int(gm->dataKnife.size())) id = 0;
    engine::SpriteRef sprite = engine().sprites().Find(gm->dataKnife[id]->spriteKnife);
    knifeSpawn->spriteKnife->sprite = sprite;
    if (auto* shadowRenderer = knifeSpawn->shadow->gameObject().GetComponent<engine::SpriteRenderer>())
        shadowRenderer->sprite = engine().sprites().Find(gm->dataKnife[id]->spriteShadowKnife);
    obj->transform.localScale = engine::Vec3::One() * s;
    // A pooled knife may come back from FlyKnifeNextStage with a dynamic, spinning body. These
    // lines undo that, so it waits still and upright until it is thrown.
    knifeSpawn->r2D->bodyType = engine::RigidbodyType2D::Kinematic;
    knifeSpawn->r2D->velocity = {};
    knifeSpawn->r2D->angularVelocity = 0;
    obj->transform.SetRotation(0);
    knifeSpawn->isPlugin = false;
    // A fade left from the last use would go on lowering the alpha, so it is ended before the
    // alpha is restored. It must also come before Move below, which would otherwise be ended with
    // it.
    engine().tweens().KillFor(obj->id());
    knifeSpawn->SetAlpha(1.0f);
    knifeSpawn->r2D->constraints = engine::RigidbodyConstraints2D::None;
    engine().tweens().Move(obj->transform, knifeReadyPoint * s, knifeSlideSeconds);
    // From here on the fly-off includes this knife as well.
    listKnife.push_back(knifeSpawn);
}

void ControlGame::CheckEndGame() {
    if (gameStatus != GameStatus::EndGame) return;
    // The number is drawn even when the rescue is already used. Moving the draw below the test
    // would shift every later result of the shared generator.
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
        // Set only when the rescue is granted; the next failure in this run then goes directly to
        // EndGame.
        isSecondChance = true;
        if (AudioManager::instance) AudioManager::instance->Play(SoundName::SecondChance);
        // The failed knife stays in view for half a second before it is taken back.
        Invoke("DespawnKnife", kDespawnFailedKnifeSeconds, [this] { DespawnKnife(); });
        engine::Log::Info("Seconds Change");
        StartCoroutine(views->SecondsChange());
    });
}

engine::Sequence ControlGame::EndGame() {
    PlayViews* hud = views;
    hud->ShowDefeat(true);
    co_await engine::WaitSeconds(kDefeatCaptionSeconds);
    hud->ShowDefeat(false);
    // The first arrival here offers the revive and ends the sequence. The flag is set when the
    // offer is shown, whether or not it is accepted, so the next failure goes on to the extra
    // continue.
    if (!isRevie) {
        isRevie = true;
        hud->ShowRevive();
        if (knifeSpawn) PoolKnife::pool->Despawn(&knifeSpawn->gameObject());
        co_return;
    }
    if (!isExtraContinue) {
        int indexChange = engine().random().Range(0, 100);
        // Only a granted continue sets its flag; a refusal finishes the run at once. After a
        // grant, the next failure that gets here falls through to FinishRun.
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
        // Reached with three coins collected, the most that ControlDola counts.
        views->ShowChest();
        return;
    }
    views->ShowEndGame();
    PoolKnife::pool->DespawnAll();
    PoolTarget::pool->DespawnAll();
    // The run is over: its coin and apples go back with it.
    PoolDola::pool->DespawnAll();
    PoolApple::pool->DespawnAll();
}

// Shows the revive offer again without the defeat caption and without changing isRevie, unlike
// EndGame.
void ControlGame::UIRevive() {
    views->ShowGamePlay();
    views->ShowRevive();
    if (knifeSpawn) PoolKnife::pool->Despawn(&knifeSpawn->gameObject());
}

void ControlGame::DespawnKnife() {
    if (!knifeSpawn) return;
    PoolKnife::pool->Despawn(&knifeSpawn->gameObject());
    // The knife also leaves the list, or the next fly-off would push a knife that is already back
    // in the pool. knifeSpawn keeps its old value until SpawnKnife sets it.
    listKnife.erase(std::remove(listKnife.begin(), listKnife.end(), knifeSpawn), listKnife.end());
}

void ControlGame::SpawnEffectSpark(engine::Vec3 posSpawn) {
    engine::GameObject* fx = engine().scene().Instantiate(sparkTemplate, posSpawn, 0);
    // The effect is created anew each time and removes itself after a second, so nobody has to
    // keep track of it.
    engine().scene().Destroy(fx, kSparkSeconds);
}

void ControlGame::SpawnEffectHitTarget(engine::Vec3 posSpawn) {
    engine::GameObject* fx = engine().scene().Instantiate(hitTargetTemplate, posSpawn, 0);
    engine().scene().Destroy(fx, kHitTargetSeconds);
}

// --- the stage builder ------------------------------------------------------------------------
void ControlGame::SpawnTarget(int stageRow) { stageBuilder_.SpawnTarget(stageRow); }
void ControlGame::SpawnKnife(engine::Vec3 posSpawn, engine::Transform* parent) { stageBuilder_.SpawnKnife(posSpawn, parent); }
void ControlGame::SpawnApple(engine::Vec3 posSpawn, engine::Transform* parent) { stageBuilder_.SpawnApple(posSpawn, parent); }
void ControlGame::SpawnDola(engine::Vec3 posSpawn, engine::Transform* parent) { stageBuilder_.SpawnDola(posSpawn, parent); }
bool ControlGame::CheckBoss(int stageRow) const { return stageBuilder_.CheckBoss(stageRow); }

// --- stage transitions ------------------------------------------------------------------------
namespace {
// Longer than the knife fade, the apple fall and the apple fade, so all three are finished when
// AfterFlyOff empties the pools.
constexpr float kFlyOffSeconds = 0.667f;
constexpr float kFlyOffMass = 5.0f;
constexpr float kAppleFallSeconds = 0.6f;
constexpr float kAppleFadeSeconds = 0.5f;
constexpr double kStartRedrawBoundSeconds = 2.0;
}  // namespace

void ControlGame::CheckNextStage() {
    auto paintIcon = [this] { views->PaintKnifeIcon(countKnifeNextStage); };
    // Two knives before the end leaves a worker a second or more to cut the pieces.
    constexpr int kKnivesLeftToReadyPieces = 2;
    // This holds at 2, 1 and 0 knives, so ReadyPieces can be called several times for one stage.
    if (countKnifeNextStage <= kKnivesLeftToReadyPieces) stageBuilder_.ReadyPieces();
    if (countKnifeNextStage > 0) {
        SpawnKnife();
        paintIcon();
        return;
    }
    // Leaving Play at once matters: ControlDola ignores contacts in any other state, so knives
    // flying off collect no coin.
    gameStatus = GameStatus::Win;
    paintIcon();
    StartCoroutine(FlyKnifeNextStage([this] { AfterFlyOff(); }));
}

engine::Sequence ControlGame::FlyKnifeNextStage(std::function<void()> action) {
    engine::Random& random = engine().random();
    for (ControlKnife* knife : listKnife) {
        // x can point to either side, while y stays at 5, so every knife starts upwards before
        // gravity pulls it down.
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
    // Works on a copy, because listApple can change under a loop: CutApple erases its apple from
    // it.
    std::vector<ControlApple*> apples = listApple;
    for (ControlApple* apple : apples) {
        // With the collider off, a knife flying past can no longer cut the falling apple.
        if (apple->appleCollider) apple->appleCollider->SetEnabled(false);
        // The apple leaves the target, so it falls by its own tween and no longer turns with the
        // rim.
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
        // The break animations are named "1" to "4", and n picks one of them.
        target->anim->SetAnimation(1, std::to_string(n), false);
    }
    co_await engine::WaitSeconds(kFlyOffSeconds);
    if (action) action();
}

void ControlGame::AfterFlyOff() {
    PoolKnife::pool->DespawnAll();
    PoolTarget::pool->DespawnAll();
    PoolApple::pool->DespawnAll();
    // A beaten challenge boss ends the challenge, so this branch never goes on to NextStage;
    // AfterChallengeBoss takes over.
    if (modePlay == ModePlay::Challenge && stageChallenge == tuning::ChallengeValues::kBossStage) {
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
    // The list must be empty before NextStage, whose SpawnKnife adds the first knife of the new
    // stage. Clearing it later would lose that knife from the next fly-off.
    listKnife.clear();
    views->NextIconDot();
    NextStage();
}

void ControlGame::AfterBoss() {
    // AfterFlyOff returned before its own clearing on the boss path, so the same steps are done
    // here, once DefeatBoss calls back.
    listKnife.clear();
    views->NextIconDot();
    NextStage();
    views->HideExpPopup();
}

void ControlGame::AfterChallengeBoss() {
    // The popup stays open when ChallengeWon returns false.
    if (views->ChallengeWon()) views->HideExpPopup();
}

// The new ready knife always comes before the new target.
void ControlGame::StartNextTarget() {
    // When a boss introduction runs first, this is called at its end, so the state does not return
    // to Play while the introduction shows.
    gameStatus = GameStatus::Play;
    SpawnKnife();
    SpawnTarget(stage);
}

void ControlGame::NextStage() {
    GameManager* gm = GameManager::ins;
    PlayViews* hud = views;
    if (modePlay == ModePlay::Challenge) {
        countKnifeNextStage = gm->dataTarget.at(idStageChallenge)->countKnifeNextStage;
        hud->SpawnCountKnife();
        // The introduction comes at one below kBossStage, the value that AfterFlyOff treats as a
        // beaten boss.
        if (stageChallenge != tuning::ChallengeValues::kBossStage - 1) StartNextTarget();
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
        // The two counters part in endless play: stage is the table row being played, while
        // countStage goes on counting the stages of the run.
        stage += 1;
        countStage += 1;
        countKnifeNextStage = gm->dataTarget.at(stage)->countKnifeNextStage;
        hud->SpawnCountKnife();
        if (CheckBoss(stage)) {
            StartCoroutine(hud->AnimNextBoss([this] {
                // With the flag off, the next call reaches the countStage test below. That count
                // is already past the table, so a new stretch starts.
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
    // On the first pass both counters rise together from 0. With 10 rows, countStage 8 still moves
    // on to row 9, and countStage 9 starts the first endless stretch.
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
    // Both ends of Range are included, hence the -1; stageStart must not be empty.
    int a = random.Range(0, int(stageStart.size()) - 1);
    // Once as many starts have been recorded as exist, the record is cleared and all of them may
    // be drawn again.
    if (listStageOld.size() >= stageStart.size()) listStageOld.clear();
    double waited = 0;
    auto used = [&](int row) { return std::find(listStageOld.begin(), listStageOld.end(), row) != listStageOld.end(); };
    while (used(stageStart[a])) {
        a = random.Range(0, int(stageStart.size()) - 1);
        // No frame passes inside this loop, so the sum really limits the number of redraws: with a
        // tick of 1/60 second, about 120. After that a start already used is accepted.
        waited += engine().deltaTime();
        if (waited >= kStartRedrawBoundSeconds) {
            // NOTE: a fixed trace line, spelt as recorded sessions hold it; do not correct it.
            engine::Log::Info("Loi");
            break;
        }
    }
    listStageOld.push_back(stageStart[a]);
    stage = stageStart[a];
    countKnifeNextStage = gm->dataTarget.at(stage)->countKnifeNextStage;
    views->SpawnCountKnife();
    // A start row can itself be a boss; it then gets the introduction too, but infinityStage stays
    // on.
    if (CheckBoss(stage)) StartCoroutine(views->AnimNextBoss([this] { StartNextTarget(); }));
    else StartNextTarget();
}

void ControlGame::UpdateHighStage() {
    GameManager* gm = GameManager::ins;
    // countStage starts at 0 and highStage at one more: with both at 4, the fifth stage is a new
    // best and 5 is stored. At 5 the same stage changes nothing.
    if (countStage >= gm->highStage) {
        gm->highStage = countStage + 1;
        engine().prefs().SetInt(Keys::HighStage, gm->highStage);
    }
}

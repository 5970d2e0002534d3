#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "game/data/ContentCheck.h"
#include "game/data/GameStatus.h"
#include "game/data/ModePlay.h"
#include "game/data/RunState.h"
#include "game/play/StageBuilder.h"

class ControlDola;
class ControlKnife;
class ControlApple;
class ControlTarget;
class PlayViews;
class ScaleBG;

namespace engine {
class Transform;
}

// The controller of the throwing game: starts runs, creates the ready knife and each
// stage's target, moves from stage to stage and ends runs through the rescue offers.
// One instance lives for the whole app; a second one removes itself.
class ControlGame : public engine::Component, public RunState {
public:
    static inline ControlGame* ins = nullptr;

    engine::Template knifeTemplate;
    engine::Template targetTemplate;
    engine::Template appleTemplate;
    engine::Template dolaTemplate;
    engine::Template sparkTemplate;
    engine::Template hitTargetTemplate;
    GameStatus gameStatus = GameStatus::None;
    int idChallenge = 0;
    ScaleBG* scale = nullptr;
    int idSkin = 0;
    int idRotateChallenge = 0;
    int idStageChallenge = 0;
    int stageChallenge = 0;
    int stage = 0;
    int countStage = 0;
    // The rows an endless stretch may start at: the content check holds the stage table to them.
    std::vector<int> stageStart = ContentCheck::StretchStartRows();
    std::vector<int> listStageOld;
    bool infinityStage = false;
    bool isRevie = false;
    bool isSecondChance = false;
    bool isExtraContinue = false;
    int countKnifeNextStage = 0;
    float force = 0;
    ControlTarget* target = nullptr;
    ControlKnife* knifeSpawn = nullptr;
    ControlDola* _dola = nullptr;
    std::vector<ControlKnife*> listKnife;
    std::vector<ControlApple*> listApple;
    ModePlay modePlay = ModePlay::Normal;
    // The screens of a run; the scene sets it once they are built.
    PlayViews* views = nullptr;

    // Scene values of the ready knife's place (times scaleX): where it appears and
    // where it slides to.
    engine::Vec3 knifeSpawnPoint{0, -4.5f, 0};
    engine::Vec3 knifeReadyPoint{0, -3.5f, 0};
    float knifeSlideSeconds = 0.1f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- the run as the player state sees it ---
    GameStatus RunStatus() const override { return gameStatus; }
    ModePlay RunMode() const override { return modePlay; }
    int RunChallenge() const override { return idChallenge; }
    int RunStageCount() const override { return countStage; }

    // --- runs and the ready knife ---
    void RestartGame();
    // The player left the run for the home screen (the pause card's Home): it ends where
    // it stands, recorded as a run's end is, with the field cleared and nothing of it
    // still timed.
    void LeaveRun();
    void SpawnKnife();
    void CheckEndGame();
    engine::Sequence EndGame();
    void UIRevive() override;
    void DespawnKnife();
    void SpawnEffectSpark(engine::Vec3 posSpawn);
    void SpawnEffectHitTarget(engine::Vec3 posSpawn);
    void HackStage();

    // --- the stage set-up (StageBuilder) ---
    void SpawnTarget(int stage);
    void SpawnKnife(engine::Vec3 posSpawn, engine::Transform* target);
    void SpawnApple(engine::Vec3 posSpawn, engine::Transform* target);
    void SpawnDola(engine::Vec3 posSpawn, engine::Transform* target);
    bool CheckBoss(int stage) const;

    // --- stage transitions ---
    void CheckNextStage();
    engine::Sequence FlyKnifeNextStage(std::function<void()> action);
    void NextStage();
    void AfterFlyOff();
    void AfterBoss() override;
    void AfterChallengeBoss() override;

    // The background's width factor: the play field's positions are times this.
    float ScaleX() const;

private:
    void FinishRun();
    void StartNextTarget();
    void StartEndlessStretch();
    void UpdateHighStage();

    StageBuilder stageBuilder_{*this};
};

#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "game/play/GameStatus.h"
#include "game/play/ModePlay.h"

struct DataBoss;

class ControlDola;
class ControlKnife;
class ControlApple;
class ControlTarget;
class ScaleBG;

namespace engine {
class Transform;
}

// The controller of the throwing game: starts runs, creates the ready knife and each
// stage's target, moves from stage to stage and ends runs through the rescue offers.
// One instance lives for the whole app; a second one removes itself.
class ControlGame : public engine::Component {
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
    std::vector<int> stageStart{0, 5, 10, 15, 20, 25, 30, 35, 40, 45};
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

    // Scene values of the ready knife's place (times scaleX): where it appears and
    // where it slides to.
    engine::Vec3 knifeSpawnPoint{0, -4.5f, 0};
    engine::Vec3 knifeReadyPoint{0, -3.5f, 0};
    float knifeSlideSeconds = 0.1f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- runs and the ready knife ---
    void RestartGame();
    // The player left the run for the home screen (the pause card's Home): it ends where
    // it stands, recorded as a run's end is, with the field cleared and nothing of it
    // still timed.
    void LeaveRun();
    void SpawnKnife();
    void CheckEndGame();
    engine::Sequence EndGame();
    void UIRevive();
    void DespawnKnife();
    void SpawnEffectSpark(engine::Vec3 posSpawn);
    void SpawnEffectHitTarget(engine::Vec3 posSpawn);
    void HackStage();

    // --- the stage builder ---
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
    void AfterBoss();
    void AfterChallengeBoss();

private:
    void FinishRun();
    void StartNextTarget();
    void StartEndlessStretch();
    void PrefetchSkin(const DataBoss& skin);
    void PrefetchNextSkins(int stageRow);
    // The skin now in play: the break pieces of the one before it are let go of.
    void UsePiecesOf(int skinId);
    // Its break pieces, asked for ahead when the stage is about to be won: painted by then,
    // and not held through the stage (nor while the next skin is painted).
    void ReadyPieces();

    int piecesSkin_ = -1;  // the skin whose break pieces may be held
    void UpdateHighStage();
    void ResetChildScales();
    // Closes the experience popup and its double badge once the run goes on.
    void HideExpPopup();
    engine::Vec3 OnRim(float angleDeg, float radius) const;
    float ScaleX() const;
};

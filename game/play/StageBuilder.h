#pragma once
#include "engine/Math.h"

struct DataBoss;
class ControlGame;

namespace engine {
class Transform;
}

// Sets up a stage for the game controller: its target (spin, skin, pop-in), the knives
// already stuck in it, its apples and the chance of a coin, and the art the next stage
// may need (its skins, and the break pieces of the skin in play). Owned by ControlGame,
// whose run fields (target, idSkin, the knife and apple lists, the ladder's stage) it fills.
class StageBuilder {
public:
    explicit StageBuilder(ControlGame& game) : game_(game) {}

    void SpawnTarget(int stageRow);
    void SpawnKnife(engine::Vec3 posSpawn, engine::Transform* parent);
    void SpawnApple(engine::Vec3 posSpawn, engine::Transform* parent);
    void SpawnDola(engine::Vec3 posSpawn, engine::Transform* parent);
    bool CheckBoss(int stageRow) const;
    // The skin in play's break pieces, asked for ahead when the stage is about to be won:
    // painted by then, and not held through the stage (nor while the next skin is painted).
    void ReadyPieces();

private:
    void PrefetchSkin(const DataBoss& skin);
    void PrefetchNextSkins(int stageRow);
    // The skin now in play: the break pieces of the one before it are let go of.
    void UsePiecesOf(int skinId);
    void ApplySkin(const DataBoss& skin);
    // Children were attached while the target had another scale; they take its scale now.
    void ResetChildScales();
    engine::Vec3 OnRim(float angleDeg, float radius) const;

    ControlGame& game_;
    int piecesSkin_ = -1;  // the skin whose break pieces may be held
};

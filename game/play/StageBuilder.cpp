/*
 * Builds a stage for the shared ControlGame: SpawnTarget picks a table row and a skin, then hangs
 * stuck knives, apples and perhaps a coin on the target's rim. In normal mode the row is the one
 * passed in; in a challenge it is drawn at random until the boss stage, whose entries come from
 * the ladder. Items are placed while the target has its full size, and only then does the target
 * go to its pop-in scale and ease back with them attached. The target, lists, skin id and
 * challenge counters are left in the controller, where later steps here read them.
 */
#include "game/play/StageBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenManager.h"
#include "game/art/ArtLibrary.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/ContentCheck.h"
#include "game/data/GameManager.h"
#include "game/data/TextTable.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlDola.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/play/PlayViews.h"
#include "game/play/PoolApple.h"
#include "game/play/PoolDola.h"
#include "game/play/PoolKnife.h"
#include "game/play/PoolTarget.h"
#include "game/scene/SceneTuning.h"
#include "game/target/ControlTarget.h"

namespace {
using tuning::ChallengeValues;
using tuning::SkinValues;
using tuning::StageValues;

bool IsAppleFreeSkin(int id) {
    for (int skin : SkinValues::kAppleFreeSkins)
        if (id == skin) return true;
    return false;
}

float AngleFromCentre(engine::Vec3 pos, engine::Vec3 centre) {
    return std::atan2(pos.y - centre.y, pos.x - centre.x) * 57.29578f;
}
}  // namespace

// Angles run anticlockwise from the right-hand side. The centre height is added before the
// scaling, which matches the centre SpawnTarget uses: 90 degrees gives (0, radius +
// kTargetCentreY) times ScaleX.
engine::Vec3 StageBuilder::OnRim(float angleDeg, float radius) const {
    float a = angleDeg * 3.1415927f / 180.0f;
    return engine::Vec3{radius * std::cos(a), radius * std::sin(a) + StageValues::kTargetCentreY, 0} * game_.ScaleX();
}

bool StageBuilder::CheckBoss(int stageRow) const {
    return GameManager::ins->dataTarget.at(stageRow)->typeTarget == TypeTarget::Boss;
}

// A skin's target, shadow and break pieces are painted together, so asking for the
// shadow readies the whole skin: the pieces are there when the target breaks.
void StageBuilder::PrefetchSkin(const DataBoss& skin) {
    if (engine::SpriteRef s = game_.engine().sprites().Find(skin.shadowSprite)) s->Prefetch();
}

// Tracks one skin's break pieces at a time: going from skin 3 to skin 7 releases the pieces of 3,
// while the same skin twice in a row changes nothing. It only notes the new id; ReadyPieces does
// the preparing.
void StageBuilder::UsePiecesOf(int skinId) {
    if (skinId == piecesSkin_) return;
    if (piecesSkin_ >= 0) art::ArtLibrary::ReleasePieces(game_.engine().sprites(), piecesSkin_);
    piecesSkin_ = skinId;
}

void StageBuilder::ReadyPieces() {
    if (piecesSkin_ >= 0) art::ArtLibrary::PrefetchPieces(game_.engine().sprites(), piecesSkin_);
}

// The skins the next stage may show, painted while this one is played. A boss of the
// normal ladder is drawn at random when its stage starts, so it is painted then.
void StageBuilder::PrefetchNextSkins(int stageRow) {
    GameManager* gm = GameManager::ins;
    if (game_.modePlay == ModePlay::Normal) {
        int next = stageRow + 1;
        if (next < int(gm->dataTarget.size()) && gm->dataTarget.at(next)->typeTarget != TypeTarget::Boss) {
            for (int a = SkinValues::kFirstOrdinarySkin; a <= SkinValues::kLastOrdinarySkin; ++a)
                PrefetchSkin(*gm->dataBosses.at(a));
        }
    } else if (game_.stageChallenge + 1 >= ChallengeValues::kBossStage) {
        // stageChallenge was already raised for the stage now showing, so one more is the coming
        // stage: if kBossStage were 5, the boss would be prepared during stage 4. An index outside
        // idBoss, or an empty entry, prepares nothing.
        const DataChallenge& ladder = *gm->dataChallenges.at(game_.idChallenge);
        if (ladder.levelBoss >= 0 && ladder.levelBoss < int(ladder.idBoss.size()) && ladder.idBoss[ladder.levelBoss])
            PrefetchSkin(*ladder.idBoss[ladder.levelBoss]);
    } else {
        PrefetchSkin(*gm->dataBosses.at(SkinValues::kChallengeSkin));
    }
}

void StageBuilder::ApplySkin(const DataBoss& skin) {
    ControlTarget* target = game_.target;
    PrefetchSkin(skin);
    UsePiecesOf(skin.id);
    target->anim->SetSkin(std::to_string(skin.id));
    target->anim->SetToSetupPose();
    if (auto* r = target->shadow->GetComponent<engine::SpriteRenderer>())
        r->sprite = game_.engine().sprites().Find(skin.shadowSprite);
}

void StageBuilder::SpawnTarget(int stageRow) {
    ControlGame& g = game_;
    engine::Engine& e = g.engine();
    GameManager* gm = GameManager::ins;
    const float scaleX = g.ScaleX();
    engine::Vec3 centre = engine::Vec3{0, StageValues::kTargetCentreY, 0} * scaleX;
    engine::GameObject* obj = PoolTarget::pool->Spawn(g.targetTemplate, centre, 0);
    ControlTarget* target = g.target = obj->GetComponent<ControlTarget>();
    target->oldPos = centre;
    target->anim->ClearTracks();
    target->anim->SetAnimation(2, "0", false);
    target->baseSpeed = StageValues::kBaseSpeed;
    target->shadow->SetActive(true);
    // Full size goes on before the rim items are attached, since OnRim gives their positions for a
    // target of this size.
    obj->transform.localScale = engine::Vec3::One() * (StageValues::kTargetScale * scaleX);
    engine::Transform* t = &obj->transform;

    const DataTarget* row = nullptr;
    if (g.modePlay == ModePlay::Normal) {
        row = gm->dataTarget.at(stageRow).get();
        target->ChangeStage(row->rotateID);
        for (float angle : row->posKnifeInTarget) SpawnKnife(OnRim(angle, StageValues::kKnifeRimRadius), t);
        int a = 0;
        if (row->typeTarget == TypeTarget::Boss) {
            a = e.random().Range(SkinValues::kFirstBossSkin, SkinValues::kLastBossSkin);
            const DataBoss& boss = *gm->dataBosses.at(a);
            g.idSkin = boss.id;
            g.views->ShowStageTitle(Tr("hud.boss_name", {{"boss", TextTable::Current().Upper(ContentText(boss.nameBoss))}}));
        } else {
            a = e.random().Range(SkinValues::kFirstOrdinarySkin, SkinValues::kLastOrdinarySkin);
            // Ordinary targets record their skin too, so the apple rule below always
            // reads the skin that is actually shown.
            g.idSkin = gm->dataBosses.at(a)->id;
        }
        ApplySkin(*gm->dataBosses.at(a));
    } else {
        DataChallenge& ladder = *gm->dataChallenges.at(g.idChallenge);
        int s = ladder.levelBoss;
        // Each call in a challenge moves the ladder on by one, so calling twice for one stage
        // would skip a stage.
        g.stageChallenge += 1;
        if (g.stageChallenge < ChallengeValues::kBossStage) {
            g.idRotateChallenge = e.random().Range(0, ChallengeValues::kLastRandomRotation);
            g.idStageChallenge = e.random().Range(0, ChallengeValues::kLastRandomStageRow);
        } else {
            // levelBoss indexes idRolling, idStage and idBoss alike, so the three lists have to
            // stay parallel.
            g.idRotateChallenge = ladder.idRolling.at(s);
            g.idStageChallenge = ladder.idStage.at(s);
        }
        target->ChangeStage(gm->dataTarget.at(g.idRotateChallenge)->rotateID);
        row = gm->dataTarget.at(g.idStageChallenge).get();
        for (float angle : row->posKnifeInTarget) SpawnKnife(OnRim(angle, StageValues::kKnifeRimRadius), t);
        if (g.stageChallenge >= ChallengeValues::kBossStage) {
            const DataBoss& boss = *ladder.idBoss.at(s);
            g.idSkin = boss.id;
            g.views->ShowStageTitle(Tr("hud.boss_name", {{"boss", TextTable::Current().Upper(ContentText(boss.nameBoss))}}));
            ApplySkin(boss);
        } else {
            g.idSkin = gm->dataBosses.at(SkinValues::kChallengeSkin)->id;
            ApplySkin(*gm->dataBosses.at(SkinValues::kChallengeSkin));
        }
    }

    PrefetchNextSkins(stageRow);

    const std::vector<float>* layouts[4] = {&row->posApple1, &row->posApple2, &row->posApple3, &row->posApple4};
    // One of the four layouts is drawn even for an apple-free skin, so this random draw is made
    // whatever the skin.
    int v = e.random().Range(0, 3);
    g.listApple.clear();
    if (!IsAppleFreeSkin(g.idSkin))
        for (float angle : *layouts[v]) SpawnApple(OnRim(angle, StageValues::kAppleRimRadius), t);

    if (gm->countDola <= 2) {
        // A draw of 0 never wins, so the sum below acts as a percentage: with a sum of 20, draws 1
        // to 20 out of 0 to 99 pass. When the item table has no fourth entry, nothing is added to
        // the base chance.
        int u = e.random().Range(0, 99);
        int rate = gm->dataItem.size() > 3 ? gm->dataItem[3]->ownedRate : 0;
        if (u >= 1 && u <= StageValues::kCoinChancePercent + rate && !row->posApple4.empty()) {
            // The coin is placed relative to the first angle of the fourth layout, whichever
            // layout the apples took; if that layout is empty, no coin appears.
            float angle = row->posApple4.front() +
                          float(e.random().Range(ContentCheck::kCoinOffsetMinDegrees, ContentCheck::kCoinOffsetMaxDegrees));
            SpawnDola(OnRim(angle, StageValues::kCoinRimRadius), t);
        }
    }

    // The pop-in scale waits until everything is attached; the tween then brings the target, and
    // its children with it, back to the size their places were computed for.
    obj->transform.localScale = engine::Vec3::One() * (StageValues::kPopInScale * scaleX);
    e.tweens().Scale(obj->transform, engine::Vec3::One() * (StageValues::kTargetScale * scaleX),
                     StageValues::kPopInSeconds);
    if (AudioManager::instance) AudioManager::instance->Play(SoundName::SpawnTarget);
    ResetChildScales();
}

// Gives attached items a local scale of one, so that their size follows the target's. It has to
// run after the spawning, when the lists are filled.
void StageBuilder::ResetChildScales() {
    if (game_._dola) game_._dola->transform().localScale = engine::Vec3::One();
    for (ControlApple* apple : game_.listApple) apple->transform().localScale = engine::Vec3::One();
    for (ControlKnife* knife : game_.listKnife) knife->transform().localScale = engine::Vec3::One();
}

void StageBuilder::SpawnKnife(engine::Vec3 posSpawn, engine::Transform* parent) {
    engine::Engine& e = game_.engine();
    engine::GameObject* obj = PoolKnife::pool->Spawn(game_.knifeTemplate);
    auto* knife = obj->GetComponent<ControlKnife>();
    const KnifeData& first = *GameManager::ins->dataKnife.at(0);
    knife->spriteKnife->sprite = e.sprites().Find(first.spriteKnife);
    if (auto* r = knife->shadow->gameObject().GetComponent<engine::SpriteRenderer>())
        r->sprite = e.sprites().Find(first.spriteShadowKnife);
    obj->transform.SetPosition(posSpawn);
    // A pooled knife may come back from an earlier throw, so body type, speeds, constraints and
    // opacity are all set anew. isPlugin marks it as already stuck, which keeps presses from
    // launching it.
    knife->r2D->bodyType = engine::RigidbodyType2D::Kinematic;
    knife->r2D->velocity = {};
    knife->r2D->angularVelocity = 0;
    knife->r2D->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    // Adding 90 degrees turns the rim angle into a rotation that faces the centre the same way all
    // round: at the bottom -90 becomes 0, at the top 90 becomes 180.
    obj->transform.SetRotation(AngleFromCentre(posSpawn, parent->position()) + 90.0f);
    knife->isPlugin = true;
    e.tweens().KillFor(obj->id());
    knife->SetAlpha(1.0f);
    obj->transform.SetParent(parent, true);
    game_.listKnife.push_back(knife);
}

void StageBuilder::SpawnApple(engine::Vec3 posSpawn, engine::Transform* parent) {
    engine::GameObject* obj = PoolApple::pool->Spawn(game_.appleTemplate);
    auto* apple = obj->GetComponent<ControlApple>();
    if (apple->appleAnimation) {
        apple->appleAnimation->ClearTracks();
        apple->appleAnimation->SetToSetupPose();
        apple->appleAnimation->SetAnimation(2, "idle", false);
    }
    obj->transform.SetPosition(posSpawn);
    // Subtracting 270 equals adding 90 on a full circle: an apple at the bottom gets -360, the
    // same as 0.
    obj->transform.SetRotation(AngleFromCentre(posSpawn, parent->position()) - 270.0f);
    obj->transform.SetParent(parent, true);
    game_.listApple.push_back(apple);
}

void StageBuilder::SpawnDola(engine::Vec3 posSpawn, engine::Transform* parent) {
    engine::GameObject* obj = PoolDola::pool->Spawn(game_.dolaTemplate);
    // The controller holds a single coin, so a new one replaces the pointer to the last.
    game_._dola = obj->GetComponent<ControlDola>();
    obj->transform.SetPosition(posSpawn);
    obj->transform.SetRotation(AngleFromCentre(posSpawn, parent->position()) + 90.0f);
    obj->transform.SetParent(parent, true);
}

/*
 * Turns a press into a throw and a trigger contact into a cut apple, a failed throw or a landing.
 * Update launches the knife upward while the run is in Play; the contact then reaches
 * OnTriggerEnter2D, which sorts it by tag. A landing lowers the stage's knife count and ends in
 * CheckNextStage, while a clash sets EndGame and ends in CheckEndGame, both on the shared
 * ControlGame. isPlugin separates stuck knives from loose ones, so a stuck knife neither launches
 * nor lands again.
 */
#include "game/play/ControlKnife.h"

#include "engine/Collider2D.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/RecordBook.h"
#include "game/data/Tags.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlGame.h"
#include "game/play/ScaleBG.h"
#include "game/play/ScreenShake.h"
#include "game/scene/SceneTuning.h"
#include "game/target/ControlTarget.h"

namespace {

constexpr float kHitEffectRadius = 1.95f;  // times scaleX: where the landing effect shows
constexpr float kSparkDistance = 0.5f;

void PlayOneOf(engine::Engine& engine, const std::string& a, const std::string& b) {
    if (AudioManager::instance) AudioManager::instance->Play(engine.random().Range(0, 1) == 0 ? a : b);
}

}  // namespace

void ControlKnife::Start() { ctrlGame = ControlGame::ins; }

void ControlKnife::Update() {
    if (ControlGame::ins && ControlGame::ins->gameStatus == GameStatus::Play && !isPlugin &&
        engine().input().PointerPressed() && !engine().input().PressTakenByButton()) {
        // A press while the knife is already on its way is no new throw.
        if (r2D->velocity.y <= 0 && RecordBook::ins) RecordBook::ins->KnifeThrown();
        // The velocity is assigned, not added to, so pressing again in flight leaves the speed the
        // same.
        r2D->velocity = engine::Vec2{0, 1} * speed;
    }
    if (shadow) shadow->Follow(transform(), shadowOffset);
}

void ControlKnife::OnTriggerEnter2D(engine::Collider2D& other) {
    // FailThrow leaves Play at once, so contacts the falling knife makes afterwards are ignored.
    if (!ctrlGame || ctrlGame->gameStatus != GameStatus::Play) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == Tags::apple) CutApple(other);
    if (tag == Tags::pointHitKnife) {
        if (!isPlugin) FailThrow(other);
    } else if (tag == Tags::target && !isPlugin) {
        Land(other);
    }
}

void ControlKnife::SetAlpha(float alpha) {
    if (spriteKnife) spriteKnife->color.a = alpha;
    if (shadow)
        if (auto* r = shadow->gameObject().GetComponent<engine::SpriteRenderer>()) r->color.a = alpha;
}

void ControlKnife::CutApple(engine::Collider2D& apple) {
    if (auto* ctrl = apple.gameObject().GetComponent<ControlApple>()) StartCoroutine(ctrl->CutApple());
    GameManager::ins->AddApple(2);
    PlayOneOf(engine(), SoundName::AppleHit1, SoundName::AppleHit2);
}

void ControlKnife::FailThrow(engine::Collider2D& hitZone) {
    PlayOneOf(engine(), SoundName::KnifeHit1, SoundName::KnifeHit2);
    if (engine().prefs().GetInt(Keys::Vibration, 1) == 1) engine().device().Vibrate();
    // With no constraints left, the body can both fall and take the spin given below.
    r2D->constraints = engine::RigidbodyConstraints2D::None;
    engine::Vec3 here = transform().position();
    engine::Vec3 toward = (hitZone.transform().position() - here).Normalized();
    ctrlGame->SpawnEffectSpark(here + toward * kSparkDistance);
    if (ScreenShake::ins) ScreenShake::ins->Shake();
    ctrlGame->gameStatus = GameStatus::EndGame;
    r2D->velocity = engine::Vec2{0, -1} * speedDown;
    r2D->angularVelocity = angularVelocity;
    ControlGame::ins->CheckEndGame();
}

void ControlKnife::Land(engine::Collider2D& targetCollider) {
    // Set before anything else, so a later contact with another knife's hit zone cannot turn this
    // landing into a failed throw.
    isPlugin = true;
    // The target's collider may sit on a child; the knife sticks to the target itself.
    engine::Transform* targetRoot = &targetCollider.transform();
    for (engine::Transform* t = targetRoot; t; t = t->parent())
        if (t->gameObject().GetComponent<ControlTarget>()) {
            targetRoot = t;
            break;
        }
    float scaleX = ctrlGame->scale ? ctrlGame->scale->scaleX : 1.0f;
    engine::Vec3 centre = targetRoot->position();
    // d points from the knife towards the centre, and the negative radius below turns it outward
    // again. A knife straight below the centre gives d = (0, 1) and so ends at the rim's lowest
    // point.
    engine::Vec3 d = (transform().position() - centre).Normalized() * -1.0f;
    // The knife is pulled onto the rim on the side it came from, however deep it went in.
    transform().SetPosition(centre + d * (-tuning::StageValues::kKnifeRimRadius * scaleX));
    transform().SetParent(targetRoot, true);
    transform().localScale = engine::Vec3::One();
    ctrlGame->SpawnEffectHitTarget(centre + d * (-kHitEffectRadius * scaleX));
    r2D->velocity = {};
    // Tested before the decrement: a count of 1 means this is the stage's last knife, which plays
    // LastHit and leaves 0; a count of 2 plays an ordinary hit and leaves 1.
    if (ctrlGame->countKnifeNextStage < 2) {
        if (AudioManager::instance) AudioManager::instance->Play(SoundName::LastHit);
    } else {
        PlayOneOf(engine(), SoundName::TargetHit1, SoundName::TargetHit2);
    }
    ctrlGame->countKnifeNextStage -= 1;
    if (RecordBook::ins) RecordBook::ins->KnifeLanded();
    GameManager::ins->UpdateScoreKnife();
    ctrlGame->CheckNextStage();
}

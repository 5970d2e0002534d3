/*
 * Plays the gift box's motion from trigger names. SetTrigger records the name and starts the
 * tweens that open or close the box; Update reads the recorded name and sets the box's tilt, so
 * the idle shake runs only while the box counts as closed. Parts that are null are skipped.
 */
#include "game/rewards/GiftAnimation.h"

#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/data/Motion.h"

namespace {

constexpr float kOpenSeconds = 0.35f;
constexpr float kBurstSeconds = 0.6f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kLidTiltDeg = 18.0f;
constexpr double kShakeEverySeconds = 2.0;
constexpr double kShakeSeconds = 0.5;
constexpr float kShakeDeg = 6.0f;

}  // namespace

void GiftAnimation::Update() {
    if (!box) return;
    const bool closed = (lastTrigger_.empty() || lastTrigger_ == "Defaul") && !Motion::Reduced(engine());
    const double t = std::fmod(engine().time(), kShakeEverySeconds);
    // Four pi over the half second gives two full swings; at t = 0.0625 the sine is 1 and the fade
    // 0.875, so the tilt is 5.25 degrees.
    const double shake = closed && t < kShakeSeconds ? std::sin(t / kShakeSeconds * 3.14159265358979 * 4) : 0.0;
    // Fading out over the shake, so it ends level.
    box->transform().localRotation = kShakeDeg * float(shake * (1.0 - t / kShakeSeconds));
}

// A non-empty name matching none of the three is still recorded, which stops the shake but starts
// no tween.
void GiftAnimation::SetTrigger(const std::string& trigger) {
    lastTrigger_ = trigger;
    if (trigger == "Claim") Open(1.0f);
    else if (trigger == "ClaimX3") Open(1.45f);
    else if (trigger == "Defaul") Close();
}

void GiftAnimation::Open(float strength) {
    engine::TweenManager& tweens = engine().tweens();
    // With reduced motion the box only opens: no squash, no spring.
    if (box && !Motion::Reduced(engine())) {
        // A squash, then the box springs up past its size and settles.
        box->transform().localScale = {1.15f, 0.85f, 1};
        tweens.Scale(box->transform(), {1, 1, 1}, kOpenSeconds).SetEase(engine::Ease::OutBack);
    }
    if (lid) {
        // Strength scales the height alone: with y 0 closed and 100 open, 1.45 lifts the lid to
        // 145, while x ends at lidOpen.x.
        tweens.MoveAnchored(*lid, {lidOpen.x, lidClosed.y + (lidOpen.y - lidClosed.y) * strength}, kOpenSeconds)
            .SetEase(engine::Ease::OutBack);
        tweens.Rotate(lid->transform(), kLidTiltDeg * strength, kOpenSeconds);
    }
    if (burst) {
        burst->transform().localScale = {0.2f, 0.2f, 1};
        tweens.Scale(burst->transform(), {strength, strength, 1}, kBurstSeconds).SetEase(engine::Ease::OutCubic);
    }
    if (burstGroup) {
        burstGroup->alpha = 1;
        tweens.Fade(*burstGroup, 0, kBurstSeconds).SetEase(engine::Ease::InQuad);
    }
}

void GiftAnimation::Close() {
    engine::TweenManager& tweens = engine().tweens();
    if (lid) {
        tweens.MoveAnchored(*lid, lidClosed, kCloseSeconds);
        tweens.Rotate(lid->transform(), 0, kCloseSeconds);
    }
    if (burstGroup) burstGroup->alpha = 0;
}

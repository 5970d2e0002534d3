#include "app/AutoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "app/TargetForecast.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UILayer.h"
#include "engine/Rigidbody2D.h"
#include "game/data/GameManager.h"
#include "game/play/ControlApple.h"
#include "game/play/ControlDola.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/play/ScaleBG.h"
#include "game/target/ControlTarget.h"

namespace {

constexpr float kLandingAngleDegrees = 270.0f;  // a thrown knife meets the rim at the bottom
constexpr float kPi = 3.14159265358979f;

// Distance between two angles, in [0, 180].
float AngleDistance(float a, float b) {
    float d = engine::Mod360(std::fabs(a - b));
    return d > 180.0f ? 360.0f - d : d;
}

// Signed turn from `from` to `to`, in (-180, 180].
float Turn(float from, float to) {
    float d = engine::Mod360(to - from);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// True when turning from `from` to `to` (the short way of less than a half turn) passes `mark`.
bool Crosses(float from, float to, float mark) {
    const float step = Turn(from, to);
    const float toMark = Turn(from, mark);
    return step >= 0 ? toMark >= 0 && toMark <= step : toMark <= 0 && toMark >= step;
}

float AngleAbout(const engine::Vec3& centre, const engine::Vec3& point) {
    return std::atan2(point.y - centre.y, point.x - centre.x) * 180.0f / kPi;
}

// The buttons the bot presses when it is not throwing, most wanted first: the offers that
// rescue a run, then the ways back into play.
const char* const kMenuButtons[] = {
    "btnContinue",  // the revive offer's video
    "btnOK",        // the level-up panel: on with the run
    "btnResume",    // a pause card
    "btnNext",      // a challenge won: the next one
    "btnEquip",     // a knife won: take it
    // The chest screen: every chest, the video for three more coins, then on.
    "btnChest0", "btnChest1", "btnChest2", "btnChest3", "btnChest4", "btnChest5", "btnChest6", "btnChest7",
    "btnChest8", "btnChestVideo", "btnChestNext", "btnChestNoThanks",
    "btnRestart",  // the end screen's play again
    "btnPlay",     // the home screen
    "btnHome",     // the last challenge won (its NEXT is off), or a screen with no back
    "btnBack",     // any other screen: back towards play
};

}  // namespace

void AutoPlayer::Decide(engine::Engine& engine, engine::InputFrame& frame) {
    ControlGame* game = ControlGame::ins;
    if (!game) return;
    WatchFlight(engine);
    if (game->gameStatus == GameStatus::Play) {
        if (ThrowNow(engine)) {
            frame.pointerPressed = true;
            frame.pointerCanvas = {0, -400};
        }
        return;
    }
    PressMenu(engine, frame);
}

// Measures how long a throw takes, from the press to the knife sticking.
void AutoPlayer::WatchFlight(engine::Engine& engine) {
    if (!flyingKnife_) return;
    // A throw that never landed failed (and perhaps the run was revived): stop waiting.
    if (std::int64_t(engine.tickCount()) - pressTick_ > kFlightGiveUpTicks) {
        flyingKnife_ = nullptr;
        return;
    }
    ControlGame* game = ControlGame::ins;
    for (ControlKnife* knife : game->listKnife) {
        if (knife != flyingKnife_) continue;
        if (knife->isPlugin) {
            flightTicks_ = std::clamp(int(std::int64_t(engine.tickCount()) - pressTick_), 1, 60);
            flyingKnife_ = nullptr;
        }
        return;
    }
    flyingKnife_ = nullptr;  // the knife failed or the stage moved on
}

bool AutoPlayer::ThrowNow(engine::Engine& engine) {
    ControlGame* game = ControlGame::ins;
    ControlKnife* knife = game->knifeSpawn;
    ControlTarget* target = game->target;
    if (!knife || knife->isPlugin || !knife->gameObject().activeSelf() || !target || flyingKnife_) return false;
    if (!target->gameObject().ActiveInHierarchy()) return false;
    if (knife->r2D && (knife->r2D->velocity.x != 0 || knife->r2D->velocity.y != 0)) return false;
    const float scale = game->scale ? game->scale->scaleX : 1.0f;
    if (std::fabs(knife->transform().position().y - game->knifeReadyPoint.y * scale) > 0.02f) return false;

    const engine::Transform& disc = target->transform();
    const engine::Vec3 centre = disc.position();
    // Each child's position(), placed from the target's pose composed once.
    const engine::Transform::Pose pose = disc.WorldPose();
    std::vector<float> stuck, pickups;
    for (engine::Transform* child : disc.children()) {
        const engine::GameObject& obj = child->gameObject();
        if (!obj.activeSelf()) continue;
        const float angle = AngleAbout(centre, disc.PlaceLocal(pose, child->localPosition));
        if (auto* k = obj.GetComponent<ControlKnife>(); k && k->isPlugin) stuck.push_back(angle);
        if (obj.GetComponent<ControlApple>() || obj.GetComponent<ControlDola>()) pickups.push_back(angle);
    }
    const std::vector<float> turns = TargetForecast::Turns(engine, *target, flightTicks_ + 1);
    ++waitedTicks_;
    const float margin =
        std::max(kTightMarginDegrees, kSafeMarginDegrees - kMarginLossDegreesPerSecond * float(waitedTicks_) / 60.0f);
    const float clearance = Clearance(stuck, turns);
    recentClearance_.push_back(clearance);
    if (int(recentClearance_.size()) > kBestChanceWindowTicks) recentClearance_.pop_front();
    if (clearance < margin && !BestChance(clearance)) return false;
    const bool cuts = !pickups.empty() && Clearance(pickups, turns) < kPickupReachDegrees;
    if (!cuts && !pickups.empty() && waitedTicks_ < kPickupPatienceTicks) return false;

    waitedTicks_ = 0;
    recentClearance_.clear();
    ++throws_;
    pressTick_ = std::int64_t(engine.tickCount()) + 1;
    flyingKnife_ = knife;
    return true;
}

// After a long wait with no safe moment, the best moment of the last while is as good as it
// gets: a player would take it rather than stand there.
bool AutoPlayer::BestChance(float clearance) const {
    if (waitedTicks_ < kBestChancePatienceTicks || int(recentClearance_.size()) < kBestChanceWindowTicks) return false;
    const float best = *std::max_element(recentClearance_.begin(), recentClearance_.end());
    return clearance > 0.0f && clearance >= best * 0.95f;
}

float AutoPlayer::Clearance(const std::vector<float>& angles, const std::vector<float>& turns) const {
    // A stuck knife's handle reaches out from the rim, so on a fast target it can sweep into
    // the knife's path over the last ticks of the flight, not only where the flight ends.
    // Every angle each object passes from a few ticks before the measured landing to a tick
    // after it counts, the arcs between ticks included.
    const int first = std::max(0, flightTicks_ - 1 - kApproachTicks);
    const int last = std::min(int(turns.size()) - 1, flightTicks_);
    float best = 180.0f;
    for (float angle : angles) {
        for (int i = first; i <= last; ++i) {
            const float from = angle + (i == 0 ? 0.0f : turns[size_t(i - 1)]);
            const float to = angle + turns[size_t(i)];
            if (Crosses(from, to, kLandingAngleDegrees)) return 0.0f;
            best = std::min({best, AngleDistance(from, kLandingAngleDegrees), AngleDistance(to, kLandingAngleDegrees)});
        }
    }
    return best;
}

void AutoPlayer::PressMenu(engine::Engine& engine, engine::InputFrame& frame) {
    if (menuCooldown_ > 0) {
        --menuCooldown_;
        return;
    }
    const std::vector<engine::ButtonSpot> spots = engine::TopLayerButtons(engine);
    const bool coins = GameManager::ins && GameManager::ins->countDola > 0;
    for (const char* name : kMenuButtons) {
        // A closed chest opens only for a coin.
        if (!coins && std::string_view(name).substr(0, 8) == "btnChest" && std::isdigit(name[8])) continue;
        const engine::ButtonSpot* wanted = engine::FindButtonSpot(spots, name);
        if (!wanted) continue;
        const engine::ButtonSpot* focused = engine.navigator().focused();
        const bool onIt = engine.navigator().ringVisible() && focused && focused->button == wanted->button;
        frame.keysPressed.push_back(onIt ? engine::Key::Enter : engine::Key::Tab);
        menuCooldown_ = kMenuKeyTicks;
        return;
    }
}

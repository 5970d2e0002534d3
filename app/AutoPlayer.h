#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Input.h"

namespace engine {
class Engine;
}
class ControlTarget;

// A bot that plays as a careful player would. Called before every tick with the state the
// previous tick left, it adds its presses to that tick's input.
//
// Throwing: it runs the target's routine ahead to see where the target will stand when a
// knife thrown now arrives (the flight time is measured on its own throws, give or take a
// tick), and throws only when every stuck knife will then be at least a safe margin from the
// landing point. Among safe moments it prefers one that cuts an apple or a coin.
//
// Menus: when it is not throwing, it goes for the first button it knows on the top layer
// (the revive video, the level-up's continue, the chests, play again, play) the way a
// keyboard player does: Tab until the focus ring is on it, then Enter, a key at a time, so
// in the window the ring shows what it is about to press.
class AutoPlayer {
public:
    // Clearance between the landing point and any stuck knife, in degrees of rim. Knives
    // collide within about 6 degrees (tried: a 5 degree gap fails now and then); the rest is
    // the margin for a flight that is off.
    static constexpr float kSafeMarginDegrees = 13.0f;
    // A crowded rim may have no gap that wide: the longer no safe moment comes, the closer
    // the bot dares to go, down to this.
    static constexpr float kTightMarginDegrees = 6.5f;
    static constexpr float kMarginLossDegreesPerSecond = 2.0f;
    // Ticks before the landing in which a stuck knife's handle can still meet the knife
    // (tried on the crowded stages: 2 never found a gap there, 0 let handles through).
    static constexpr int kApproachTicks = 1;
    // With no safe moment for this long, it takes the best moment of the last window.
    static constexpr int kBestChancePatienceTicks = 480;
    static constexpr int kBestChanceWindowTicks = 120;
    // An apple or coin within this many degrees of the landing point is cut.
    static constexpr float kPickupReachDegrees = 6.0f;
    // The longest the bot waits for a pickup to come round before it throws anyway.
    static constexpr int kPickupPatienceTicks = 40;
    // A throw not landed after this long failed.
    static constexpr int kFlightGiveUpTicks = 60;
    // Ticks between two menu keys, as a player's reaction time.
    static constexpr int kMenuKeyTicks = 12;

    // Adds this tick's presses to `frame`.
    void Decide(engine::Engine& engine, engine::InputFrame& frame);

    int throws() const { return throws_; }
    // Measured flight of a throw, in ticks from the press to the landing.
    int flightTicks() const { return flightTicks_; }

private:
    bool ThrowNow(engine::Engine& engine);
    void WatchFlight(engine::Engine& engine);
    bool BestChance(float clearance) const;
    void PressMenu(engine::Engine& engine, engine::InputFrame& frame);
    // Smallest clearance between the landing point and the objects whose world angles
    // (degrees, about the target centre) are `angles`, over the flights the knife may take;
    // `turns` is the target's forecast turn after each coming tick.
    float Clearance(const std::vector<float>& angles, const std::vector<float>& turns) const;

    int flightTicks_ = 7;
    std::int64_t pressTick_ = -1;
    const void* flyingKnife_ = nullptr;
    int waitedTicks_ = 0;
    std::deque<float> recentClearance_;  // this wait's clearances, newest last
    int menuCooldown_ = 0;
    int throws_ = 0;
};

#pragma once

namespace backend {

// Turns real time into fixed ticks: the window adds the time each drawn frame took and
// runs the ticks that are due. A stall (a dragged window, a slow disk) does not turn into
// a burst: at most kMaxTicksPerFrame run per frame and the rest of the time is dropped.
class SdlTickPacer {
public:
    static constexpr double kTickSeconds = 1.0 / 60.0;
    static constexpr int kMaxTicksPerFrame = 4;

    // Adds `elapsedSeconds` of real time; returns how many ticks to run now.
    int Advance(double elapsedSeconds);
    // The same, for a still picture that the player's input woke before its deadline: when
    // no tick is due yet, one runs now all the same, on time borrowed from the next one
    // (which then waits until it is paid back). At most one tick is ever borrowed, so the
    // game never runs faster than the clock, however often the player presses.
    int AdvanceEarly(double elapsedSeconds);
    // Forgets the time owed, as after the game held still in the background.
    void Reset() { owedSeconds_ = 0; }
    // Negative while a tick is borrowed.
    double owedSeconds() const { return owedSeconds_; }

private:
    double owedSeconds_ = 0;
};

}  // namespace backend

#pragma once

namespace backend {

// Decides whether presenting a frame really waits for the display. Some drivers and
// every virtual display (Xvfb, a remote session) ignore vsync; a loop that trusts them
// spins a whole core drawing frames nobody sees. The watch measures how long each frame
// took up to the end of its present (sleep excluded): with vsync that is close to the
// display period, without it a fraction of it. Once enough frames in a row came back
// much faster than the period, the host paces itself by sleeping to the next deadline.
class SdlVsyncWatch {
public:
    // Frames in a row that must come back early before vsync counts as ignored.
    static constexpr int kFastFramesToDecide = 30;
    // A frame that took less than this share of the display period came back early.
    static constexpr double kFastShare = 0.5;

    explicit SdlVsyncWatch(bool vsyncRequested) : ignored_(!vsyncRequested) {}

    // One frame's time from its start to the end of its present, sleep excluded.
    void OnFrame(double workSeconds, double displayPeriodSeconds);
    // NOTE: once ignored stays ignored. A host that sleeps to its own deadline no longer
    // shows whether the present would have waited, and a driver that ignored vsync once
    // keeps doing so.
    bool VsyncIgnored() const { return ignored_; }

private:
    bool ignored_;
    int fastInARow_ = 0;
};

}  // namespace backend

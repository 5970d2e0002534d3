#pragma once
#include <cstddef>

#include "game/audio/SynthSequencer.h"

// The game's music: a gentle sixteen-bar piece in C major for marimba arpeggios, a soft
// electric-piano melody, a warm pad, a plucked bass and light wooden percussion.
// It is rendered as an endless loop: every note's tail, and the room's reverb, continue
// past the last bar into the first, so the end joins the start without a seam.
class MusicTheme {
public:
    static constexpr double kBeatsPerMinute = 100.0;
    static constexpr int kBeatsPerBar = 4;
    static constexpr int kBars = 16;

    // The grid is whole samples per sixteenth, so every bar line is a sample index.
    static std::size_t SamplesPerSixteenth(int sampleRate);
    static std::size_t SamplesPerBar(int sampleRate);
    static std::size_t LoopSamples(int sampleRate);

    // One full pass of the loop, exactly LoopSamples long, unnormalised, handed to sink a
    // block at a time.
    static void Render(int sampleRate, const SynthSequencer::Sink& sink);
};

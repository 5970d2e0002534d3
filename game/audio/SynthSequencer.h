#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/audio/Synth.h"

class SynthReverb;

// Plays a looping piece from a score of timed notes, a block at a time, so no loop-long
// mix is ever held: only the notes sounding now and the ones about to recur. A note is
// made once and reused for every time it is played; between uses it is kept (in 16 bits,
// scaled to its own peak) if its next use is near enough, and otherwise made again when it
// is next needed: memory traded against the cost of making it.
class SynthSequencer {
public:
    using Render = std::function<Synth::Buffer()>;
    using Sink = std::function<void(const float* samples, std::size_t count)>;

    explicit SynthSequencer(int sampleRate);

    // Keep a note between all its uses, however far apart.
    static constexpr double kAlways = 1e30;

    // A distinct note; render must give the same samples every time and no more than
    // maxSeconds of them. It is kept from one use to the next if that starts within
    // keepSeconds of the end of the last. Returns the note's id.
    int AddNote(Render render, double maxSeconds, double keepSeconds);
    // Plays a note from sample `at` of the loop (past its end: lapped round): its samples
    // times gain into the dry mix, times gain * send into the room.
    void Play(int note, std::size_t at, float gain, float send);

    // One pass of the loop as it sounds on its second and later passes: the tails of the
    // last notes run on into the first bars, and the room has been warmed with the loop's
    // last warmUpSeconds. Its dry mix plus wetGain times the room's wet signal goes to sink
    // in order, a block at a time, loopSamples in all.
    void RenderLoop(std::size_t loopSamples, SynthReverb& room, double warmUpSeconds, float wetGain, const Sink& sink);

    // How many times notes were made, for checking the cost of reuse.
    std::size_t Renders() const { return renders; }

private:
    static constexpr std::size_t kBlockSamples = 4096;

    struct Note {
        Render render;
        long long maxSamples;
        double keepSeconds;
        std::vector<std::int16_t> samples;  // empty while not made
        float step = 0.0f;                  // the value of one 16-bit step
        bool made = false;
        int sounding = 0;                   // plays mixing now
        std::vector<long long> starts;      // every play, in order of the sweep
        std::size_t started = 0;            // how many of them have begun
    };
    struct Event {
        int note;
        long long start;  // from the start of the pass; before it for the passes before
        float gain;
        float send;
    };

    void Make(Note& note);
    void ReleaseIfIdle(Note& note, long long now);
    void Forget(Note& note);
    std::vector<Event> Sweep(std::size_t loopSamples, long long warmUp);
    void Mix(const Event& event, long long from, long long to, float* dry, float* send) const;

    int sampleRate;
    std::vector<Note> notes;
    std::vector<Event> plays;
    std::size_t renders = 0;
};

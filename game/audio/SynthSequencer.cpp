/*
 * Plays a looping piece block by block without holding it whole. Sweep lays the plays of this pass
 * and of earlier ones on one timeline, where 0 is the start of the heard pass. RenderLoop walks
 * that timeline, has Make render a note when a play needs it, and mixes it into the dry signal and
 * the room. Plays of a note share its stored samples, and its started and sounding counts decide
 * when they are dropped. Notes and plays must be added before RenderLoop, which fixes the timeline
 * at its start.
 */
#include "game/audio/SynthSequencer.h"

#include <algorithm>
#include <cmath>

#include "game/audio/SynthReverb.h"

namespace {

constexpr float kSteps = 32767.0f;  // 16-bit steps to a note's own peak

}  // namespace

SynthSequencer::SynthSequencer(int sampleRate_) : sampleRate(sampleRate_) {}

// A note can be dropped and rendered again within one loop, so render must give the same samples
// on each call.
int SynthSequencer::AddNote(Render render, double maxSeconds, double keepSeconds) {
    Note note;
    note.render = std::move(render);
    note.maxSamples = static_cast<long long>(Synth::SecondsToSamples(sampleRate, maxSeconds)) + 1;
    note.keepSeconds = keepSeconds;
    notes.push_back(std::move(note));
    return int(notes.size()) - 1;
}

// Expects an index returned by AddNote.
void SynthSequencer::Play(int note, std::size_t at, float gain, float send) {
    plays.push_back({note, static_cast<long long>(at), gain, send});
}

std::vector<SynthSequencer::Event> SynthSequencer::Sweep(std::size_t loopSamples, long long warmUp) {
    const long long loop = static_cast<long long>(loopSamples);
    long long longest = 0;
    for (const Note& n : notes) longest = std::max(longest, n.maxSamples);
    // The passes before this one that can still be sounding (or ringing in the room) in it.
    const long long passesBefore = (warmUp + longest) / loop + 1;
    std::vector<Event> events;
    for (long long pass = passesBefore; pass >= 0; --pass) {
        for (const Event& p : plays) {
            Event e = p;
            e.start = p.start % loop - pass * loop;  // a play past the end laps round
            // With a loop of 1000, a warm-up of 300 and a note of at most 500, a play at 900 also
            // starts at -100 and is kept, while one at 100 starts at -900, ends by -400 and is
            // dropped.
            if (e.start + notes[e.note].maxSamples > -warmUp) events.push_back(e);
        }
    }
    // RenderLoop takes events with one forward index, so they must be in order of start. Equal
    // starts keep a fixed order, and so do the float sums.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.start < y.start; });
    for (Note& n : notes) {
        n.starts.clear();
        n.started = 0;
    }
    // Filled in ascending order, so starts[started] is the next play not yet reached.
    for (const Event& e : events) notes[e.note].starts.push_back(e.start);
    return events;
}

void SynthSequencer::RenderLoop(std::size_t loopSamples, SynthReverb& room, double warmUpSeconds, float wetGain,
                                const Sink& sink) {
    if (loopSamples == 0) return;
    const long long loop = static_cast<long long>(loopSamples);
    const long long warmUp = static_cast<long long>(Synth::SecondsToSamples(sampleRate, warmUpSeconds));
    const std::vector<Event> events = Sweep(loopSamples, warmUp);
    std::vector<float> dry(kBlockSamples), send(kBlockSamples), wet(kBlockSamples);
    std::vector<std::size_t> sounding;
    std::size_t next = 0;
    // Before 0 the pass before this one plays into the room only; its output is not heard.
    for (long long from = -warmUp; from < loop;) {
        // No block crosses 0, so each is either all warm-up or all heard.
        const long long to = std::min(from + static_cast<long long>(kBlockSamples), from < 0 ? 0 : loop);
        const std::size_t count = std::size_t(to - from);
        for (; next < events.size() && events[next].start < to; ++next) {
            const Event& e = events[next];
            Note& note = notes[e.note];
            // Counted even when the play is skipped, or ReleaseIfIdle would take this start for
            // the next one.
            ++note.started;
            // A dry-only note of the pass before matters only if it lasts into this one.
            const long long heardFrom = e.send > 0.0f ? from : std::max(from, 0LL);
            if (e.start + note.maxSamples > heardFrom) {
                Make(note);
                // Checked again because the real length, known only after Make, may be shorter
                // than the bound.
                if (e.start + static_cast<long long>(note.samples.size()) > heardFrom) {
                    ++note.sounding;
                    sounding.push_back(next);
                }
            }
            // Drops a note whose play turned out too short to be heard, unless it is due again
            // soon.
            ReleaseIfIdle(note, from);
        }
        std::fill(dry.begin(), dry.begin() + count, 0.0f);
        std::fill(send.begin(), send.begin() + count, 0.0f);
        for (std::size_t i : sounding) Mix(events[i], from, to, from < 0 ? nullptr : dry.data(), send.data());
        // Notes that end in this block are done.
        std::erase_if(sounding, [&](std::size_t i) {
            Note& note = notes[events[i].note];
            if (events[i].start + static_cast<long long>(note.samples.size()) > to) return false;
            --note.sounding;
            ReleaseIfIdle(note, to);
            return true;
        });
        // Runs even when nothing is sent, so the room's tail keeps ringing from block to block.
        room.Process(send.data(), wet.data(), count);
        if (from >= 0) {
            for (std::size_t i = 0; i < count; ++i) dry[i] += wet[i] * wetGain;
            sink(dry.data(), count);
        }
        from = to;
    }
    // Tails running on past the end belong to the next pass, which starts from scratch.
    for (Note& note : notes) {
        note.sounding = 0;
        Forget(note);
    }
}

void SynthSequencer::Make(Note& note) {
    if (note.made) return;
    const Synth::Buffer samples = note.render();
    ++renders;
    const float peak = Synth::Peak(samples);
    // Scaling to the note's own peak gives quiet notes the full 16-bit resolution. At a peak of
    // 0.5, a sample of -0.5 is stored as -32767, and Mix multiplies by step to get -0.5 back. A
    // silent note gets step 0 and stores zeros.
    note.step = peak / kSteps;
    note.samples.resize(samples.size());
    const float toSteps = peak > 0.0f ? kSteps / peak : 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) note.samples[i] = std::int16_t(Synth::Round(samples[i] * toSteps));
    // The bound only decides which notes of the passes before can still be heard.
    note.maxSamples = std::max(note.maxSamples, static_cast<long long>(samples.size()));
    note.made = true;
}

void SynthSequencer::ReleaseIfIdle(Note& note, long long now) {
    if (!note.made || note.sounding > 0) return;
    const bool playedAgain = note.started < note.starts.size();
    // With keepSeconds 2 at 44100 Hz, a note due again within 88200 samples stays in memory rather
    // than being rendered twice.
    if (playedAgain && double(note.starts[note.started] - now) <= note.keepSeconds * sampleRate) return;
    Forget(note);
}

void SynthSequencer::Forget(Note& note) {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::int16_t>().swap(note.samples);
    note.made = false;
}

void SynthSequencer::Mix(const Event& e, long long from, long long to, float* dry, float* send) const {
    const Note& note = notes[e.note];
    // Only the overlap of note and block is mixed. For a block from 4096 to 8192 and a 1000-sample
    // note starting at 5000, count is 1000 and at is 904.
    const long long begin = std::max(from, e.start);
    const long long end = std::min(to, e.start + static_cast<long long>(note.samples.size()));
    if (begin >= end) return;
    const std::int16_t* in = note.samples.data() + (begin - e.start);
    const std::size_t at = std::size_t(begin - from), count = std::size_t(end - begin);
    const float gain = e.gain * note.step;
    if (dry)
        for (std::size_t i = 0; i < count; ++i) dry[at + i] += float(in[i]) * gain;
    if (e.send > 0.0f) {
        // The send is taken after the play's gain, so a quieter play also reaches the room more
        // quietly.
        const float sendGain = gain * e.send;
        for (std::size_t i = 0; i < count; ++i) send[at + i] += float(in[i]) * sendGain;
    }
}

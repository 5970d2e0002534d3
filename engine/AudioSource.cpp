/*
 * Passes playback on to the engine's audio device under a voice number taken when the component is
 * attached.
 */
#include "engine/AudioSource.h"

#include "engine/AudioDevice.h"
#include "engine/Engine.h"

namespace engine {

void AudioSource::OnAttached() { voice_ = engine().NextVoice(); }

void AudioSource::OnDetached() { engine().audio().Stop(voice_); }

void AudioSource::Play() {
    // Without a clip, whatever this voice is playing goes on.
    if (clip) engine().audio().Play(voice_, clip, volume, pitch, loop);
}

void AudioSource::Stop() { engine().audio().Stop(voice_); }
void AudioSource::Pause() { engine().audio().Pause(voice_); }
bool AudioSource::isPlaying() const { return engine().audio().IsPlaying(voice_); }

}  // namespace engine

#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace engine {

// A sound emitter with its own voice on the audio device.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    void Play();
    void Stop();
    void Pause();
    bool isPlaying() const;
    int voice() const { return voice_; }

protected:
    void OnAttached() override;
    void OnDetached() override;

private:
    int voice_ = 0;
};

}  // namespace engine

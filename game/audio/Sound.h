#pragma once
#include <string>

#include "engine/AudioClip.h"

namespace engine {
class AudioSource;
}

// One entry of the sound list: authored in the scene; its source is created by the
// audio manager.
struct Sound {
    std::string name;
    engine::AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    engine::AudioSource* source = nullptr;
};

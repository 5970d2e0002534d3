/*
 * Gives each entry of the authored sound list its own audio source, then starts, stops or pauses
 * that source by name. The first manager to wake becomes the shared instance and outlives scene
 * loads. A name goes through a linear search to its entry, and an unknown one is logged and
 * otherwise ignored.
 */
#include "game/audio/AudioManager.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/audio/SoundName.h"
#include "game/data/Keys.h"

void AudioManager::Awake() {
    if (instance) {
        // The remaining steps still run; the object goes at the end of the tick.
        gameObject().scene().Destroy(&gameObject());
    } else {
        instance = this;
        gameObject().scene().DontDestroyOnLoad(&gameObject());
    }
    for (Sound& s : sounds) {
        s.source = gameObject().AddComponent<engine::AudioSource>();
        s.source->clip = s.clip;
        s.source->volume = s.volume;
        s.source->pitch = s.pitch;
        s.source->loop = s.loop;
    }
    Play(SoundName::Theme);
}

void AudioManager::OnDestroy() {
    // A duplicate going away must not clear the pointer to the surviving manager.
    if (instance == this) instance = nullptr;
}

Sound* AudioManager::Find(const std::string& name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    engine::Log::Warning("Sound: " + name + "not found");
    return nullptr;
}

void AudioManager::Play(const std::string& name) {
    // Read on every call, with 1 (on) as the default. It gates starts only: sounds already playing
    // carry on until stopped.
    if (engine().prefs().GetInt(Keys::Sound, 1) != 1) return;
    if (Sound* s = Find(name); s && s->source) s->source->Play();
}

void AudioManager::Stop(const std::string& name) {
    if (Sound* s = Find(name); s && s->source) s->source->Stop();
}

void AudioManager::Pause(const std::string& name) {
    if (Sound* s = Find(name); s && s->source) s->source->Pause();
}

void AudioManager::StopAll() {
    for (Sound& s : sounds)
        if (s.source) s.source->Stop();
}

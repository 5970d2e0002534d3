#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/audio/Sound.h"

// Plays, stops and pauses the game's sounds by name, under the "Sound" setting.
class AudioManager : public engine::Component {
public:
    static inline AudioManager* instance = nullptr;

    std::vector<Sound> sounds;  // scene value
    bool mute = false;

    void Awake() override;
    void OnDestroy() override;

    void Play(const std::string& name);
    void Stop(const std::string& name);
    void Pause(const std::string& name);
    void StopAll();

private:
    // The first sound of that name, or null after logging the warning.
    Sound* Find(const std::string& name);
};

#pragma once
#include <future>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/SkeletonPose.h"
#include "engine/Sprite.h"

namespace art {
class ArtLibrary;
}

namespace engine {
class SpriteCatalog;
}

// The procedural art and sound of the game, made once per process and shared by every
// scene built in it (the window, a headless run, each test).
class SceneAssets {
public:
    static const SceneAssets& Get();

    const art::ArtLibrary& art() const { return *art_; }
    // Clips may not be Ready() yet: they are synthesised while the game starts.
    engine::AudioClipRef Clip(const std::string& name) const;
    // Starts making the clips (once; later calls do nothing). A window starts it once its
    // home screen shows, so the synthesis does not compete with opening it.
    void StartSound() const;
    void WaitForClips() const;  // starts them too; for tools, tests and benchmarks
    const engine::SkeletonLook& targetLook() const { return *targetLook_; }
    const engine::SkeletonLook& appleLook() const { return *appleLook_; }

    // Puts every sprite into the engine's catalogue (the backend uploads from there).
    void RegisterSprites(engine::SpriteCatalog& catalog) const;

private:
    SceneAssets();
    ~SceneAssets();
    static void Synthesize(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    std::unique_ptr<art::ArtLibrary> art_;
    std::vector<engine::SpriteRef> uiSprites_;
    std::vector<std::shared_ptr<engine::AudioClip>> clips_;
    mutable std::once_flag soundStarted_;
    mutable std::future<void> synthesis_;
    std::unique_ptr<engine::SkeletonLook> targetLook_;
    std::unique_ptr<engine::SkeletonLook> appleLook_;
};

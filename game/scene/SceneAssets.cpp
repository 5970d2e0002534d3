#include "game/scene/SceneAssets.h"

#include <future>

#include "engine/SpriteCatalog.h"
#include "engine/Threads.h"
#include "game/art/AppleLook.h"
#include "game/art/ArtLibrary.h"
#include "game/art/TargetLook.h"
#include "game/art/UiArt.h"
#include "game/audio/SoundSynth.h"

const SceneAssets& SceneAssets::Get() {
    static const SceneAssets assets;
    return assets;
}

SceneAssets::SceneAssets() {
    // The sound is synthesised on a thread of its own while the art is drawn (itself on
    // several): start-up waits for the longer of the two, not for both.
    auto clips = std::async(engine::kHaveThreads ? std::launch::async : std::launch::deferred,
                            [] { return SoundSynth::SynthesizeAll(); });
    art_ = std::make_unique<art::ArtLibrary>();
    uiSprites_ = art::UiArt::Build(art_->cache());
    targetLook_ = std::make_unique<art::TargetLook>();
    appleLook_ = std::make_unique<art::AppleLook>();
    clips_ = clips.get();
}

engine::AudioClipRef SceneAssets::Clip(const std::string& name) const {
    for (auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

void SceneAssets::RegisterSprites(engine::SpriteCatalog& catalog) const {
    for (const std::string& name : art_->Names()) catalog.Add(art_->Find(name));
    for (auto& s : uiSprites_) catalog.Add(s);
}

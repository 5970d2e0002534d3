#include "game/scene/SceneAssets.h"

#include "engine/SpriteCatalog.h"
#include "game/art/AppleLook.h"
#include "game/art/ArtLibrary.h"
#include "game/art/ShopArt.h"
#include "game/art/TargetLook.h"
#include "game/art/UiArt.h"
#include "game/audio/SoundSynth.h"

const SceneAssets& SceneAssets::Get() {
    static const SceneAssets assets;
    return assets;
}

SceneAssets::SceneAssets()
    : art_(std::make_unique<art::ArtLibrary>()),
      uiSprites_(art::UiArt::Build()),
      clips_(SoundSynth::SynthesizeAll()),
      targetLook_(std::make_unique<art::TargetLook>()),
      appleLook_(std::make_unique<art::AppleLook>()) {
    for (auto& s : art::ShopArt::Build()) uiSprites_.push_back(s);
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

#include "game/scene/SceneAssets.h"

#include <future>

#include "engine/SpriteCatalog.h"
#include "engine/Threads.h"
#include "game/art/AppleLook.h"
#include "game/art/ArtLibrary.h"
#include "game/art/PowerUpIcons.h"
#include "game/art/RewardArt.h"
#include "game/art/ShopArt.h"
#include "game/art/TargetLook.h"
#include "game/art/UiArt.h"
#include "game/audio/SoundName.h"
#include "game/audio/SoundSynth.h"

namespace {
std::vector<engine::SpriteRef> UiSprites(engine::SpriteCache& cache) {
    std::vector<engine::SpriteRef> sprites = art::UiArt::Build(cache);
    for (auto& icon : art::PowerUpIcons::Build()) sprites.push_back(std::move(icon));
    for (auto& sprite : art::ShopArt::Build()) sprites.push_back(std::move(sprite));
    for (auto& picture : art::RewardArt::Build()) sprites.push_back(std::move(picture));
    return sprites;
}
}  // namespace

const SceneAssets& SceneAssets::Get() {
    static const SceneAssets assets;
    return assets;
}

SceneAssets::SceneAssets() {
    // Every clip is handed out at once by name, to be made by StartSound. The art paints
    // nothing yet (see ArtLibrary).
    for (const std::string& name : SoundName::All()) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->pending.store(true);
        clips_.push_back(std::move(clip));
    }
    art_ = std::make_unique<art::ArtLibrary>();
    uiSprites_ = UiSprites(art_->cache());
    targetLook_ = std::make_unique<art::TargetLook>();
    appleLook_ = std::make_unique<art::AppleLook>();
}

void SceneAssets::StartSound() const {
    // On a thread of its own (inline without threads): a sound asked for before it is
    // made plays late (music) or not at all.
    std::call_once(soundStarted_, [this] {
        std::vector<std::shared_ptr<engine::AudioClip>> clips = clips_;
        synthesis_ = std::async(engine::kHaveThreads ? std::launch::async : std::launch::deferred,
                                [clips = std::move(clips)] { Synthesize(clips); });
        if (!engine::kHaveThreads) synthesis_.wait();
    });
}

SceneAssets::~SceneAssets() {
    if (synthesis_.valid()) synthesis_.wait();
}

void SceneAssets::Synthesize(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    for (const auto& clip : clips) {
        SoundSynth::Fill(*clip);
        clip->MarkReady();  // a clip without a recipe stays silent
    }
}

void SceneAssets::WaitForClips() const {
    StartSound();
    synthesis_.wait();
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

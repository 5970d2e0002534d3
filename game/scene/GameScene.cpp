#include "game/scene/GameScene.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "game/art/ArtLibrary.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolApple.h"
#include "game/play/PoolDola.h"
#include "game/play/PoolKnife.h"
#include "game/play/PoolKnifeShop.h"
#include "game/play/PoolTarget.h"
#include "game/play/ScaleBG.h"
#include "game/scene/PlayTemplates.h"
#include "game/scene/SceneAssets.h"
#include "game/scene/SceneTuning.h"
#include "game/scene/ScreenLayout.h"

namespace {

bool LoadContent(const std::string& dir, ContentRecords& records, std::string& error) {
    std::vector<std::string> errors;
    if (!ContentLoader::Load(dir, records, errors)) {
        error = errors.empty() ? "cannot load the content in " + dir : errors.front();
        for (size_t i = 1; i < errors.size(); ++i) error += "\n" + errors[i];
        return false;
    }
    auto violations = ContentCheck::Check(records);
    if (!violations.empty()) {
        error.clear();
        for (auto& v : violations) error += (error.empty() ? "" : "\n") + ContentCheck::FormatViolation(v);
        return false;
    }
    return true;
}

ScaleBG* BuildCameraAndBackground(engine::Engine& e) {
    auto* camObj = e.scene().CreateObject("Main Camera");
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = tuning::CameraValues::kOrthographicSize;
    camera->aspect = tuning::CameraValues::kAspect;
    auto* bg = e.scene().CreateObject("Background");
    auto* sprite = bg->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = e.sprites().Find("bg");
    sprite->sortingOrder = -100;
    auto* scale = bg->AddComponent<ScaleBG>();
    scale->camera = camera;
    scale->background = sprite;
    return scale;
}

void BuildPools(engine::Engine& e) {
    e.scene().CreateObject("PoolKnife")->AddComponent<PoolKnife>();
    e.scene().CreateObject("PoolTarget")->AddComponent<PoolTarget>();
    e.scene().CreateObject("PoolApple")->AddComponent<PoolApple>();
    e.scene().CreateObject("PoolDola")->AddComponent<PoolDola>();
    e.scene().CreateObject("PoolKnifeShop")->AddComponent<PoolKnifeShop>();
}

void BuildAudio(engine::Engine& e, const SceneAssets& assets) {
    auto* audio = e.scene().CreateObject("AudioManager")->AddComponent<AudioManager>();
    for (const std::string& name : SoundName::All()) {
        Sound s;
        s.name = name;
        s.clip = assets.Clip(name);
        s.loop = name == SoundName::Theme;
        s.volume = name == SoundName::Theme ? 0.45f : 0.9f;
        audio->sounds.push_back(s);
    }
}

GameManager* BuildGameManager(engine::Engine& e, const GameScene::Options& options, ContentRecords& records,
                              const SceneAssets& assets) {
    auto* gm = e.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    gm->dataBosses = records.dataBosses;
    gm->dataTarget = records.dataTarget;
    gm->dataKnife = records.dataKnife;
    gm->dataItem = records.dataItem;
    gm->dataLevel = records.dataLevel;
    gm->dataChallenges = records.dataChallenges;
    for (auto& s : assets.art().KnifeSprites()) gm->KnifeSprites.push_back(s->name);
    for (auto& s : assets.art().KnifeShadowSprites()) gm->KnifeShadowSprites.push_back(s->name);
    for (auto& s : assets.art().BossShadowSprites()) gm->spriteShadow.push_back(s->name);
    gm->spriteDola = "coin";
    gm->contentDir = options.contentDir;
    gm->debugKeys = options.debugKeys;
    return gm;
}

void BuildController(engine::Engine& e, ScaleBG* scale, const SceneAssets& assets) {
    auto* game = e.scene().CreateObject("ControlGame")->AddComponent<ControlGame>();
    game->knifeTemplate = PlayTemplates::Knife();
    game->targetTemplate = PlayTemplates::Target(assets);
    game->appleTemplate = PlayTemplates::Apple(assets);
    game->dolaTemplate = PlayTemplates::Dola();
    game->sparkTemplate = PlayTemplates::Spark();
    game->hitTargetTemplate = PlayTemplates::HitTarget();
    game->scale = scale;
    game->force = tuning::FlyOffValues::kForce;
}

}  // namespace

bool GameScene::Build(engine::Engine& e, const Options& options, std::string& error) {
    ContentRecords records;
    if (!LoadContent(options.contentDir, records, error)) return false;
    const SceneAssets& assets = SceneAssets::Get();
    assets.StartSound();
    assets.RegisterSprites(e.sprites());

    engine::Scene::Batch batch(e.scene());
    ScaleBG* scale = BuildCameraAndBackground(e);
    BuildPools(e);
    BuildAudio(e, assets);
    GameManager* gm = BuildGameManager(e, options, records, assets);
    e.scene().CreateObject("LevelSystem")->AddComponent<LevelSystem>();
    BuildController(e, scale, assets);
    ScreenLayout::Result screens = ScreenLayout::Build(e);
    gm->imageDola = screens.imageDola;
    return true;
}

/*
 * The whole game scene is assembled here from checked content. Build first reads records, texts
 * and links, each of which can stop the start with an error text, and only then makes objects.
 * Data flows from the records into GameManager and LevelSystem, sprites and clips come from
 * SceneAssets, and the finished screens are connected to the managers last. Several steps depend
 * on earlier ones, so the order of calls in Build matters: sprites before the background, the
 * camera before the controller, and the screens before the shop pages and the experience bars.
 */
#include "game/scene/GameScene.h"

#include "engine/Advertising.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/KeyBindings.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Slider.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "game/art/ArtLibrary.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentFolder.h"
#include "game/data/ContentLoader.h"
#include "game/data/ContentTexts.h"
#include "game/data/GameManager.h"
#include "game/data/LevelSystem.h"
#include "game/data/RecordBook.h"
#include "game/play/ScreenShake.h"
#include "game/data/SocialLinks.h"
#include "game/data/Keys.h"
#include "game/data/TextTable.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolApple.h"
#include "game/play/PoolDola.h"
#include "game/play/PoolKnife.h"
#include "game/play/PoolKnifeShop.h"
#include "game/play/PoolTarget.h"
#include "game/play/ScaleBG.h"
#include "game/rewards/UIPowerUp.h"
#include "game/scene/PlayTemplates.h"
#include "game/scene/SceneAssets.h"
#include "game/scene/SceneLinks.h"
#include "game/scene/SceneTuning.h"
#include "game/scene/ScreenLayout.h"
#include "game/scene/ShopLayout.h"
#include "game/scene/UiKit.h"
#include "game/scene/WatchBarLayout.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/KeyHint.h"
#include "game/screens/PlayScreens.h"
#include "game/screens/PopupUI.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/UI.h"

namespace {

// Line breaks go between lines and not after the last one, so a single line comes back unchanged
// and an empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The same rules as the content tool's check, against the sprites the art draws, and the
// Level table the game reads at every start (GameManager reads it again when it is created).
bool LoadContent(const engine::FileStore& store, const std::string& dir, ContentRecords& records,
                 std::string& error) {
    // Loading and checking are separate stages: when the records cannot be read, the checks are
    // not run, because they would report faults in data that is incomplete.
    std::vector<std::string> errors;
    if (!ContentLoader::Load(store, dir, records, errors)) {
        if (errors.size() > ContentCheck::kMaxReportedViolations) {
            // The surplus has to be counted before resize drops it. With three errors over the
            // limit, the list is cut to the limit and a last line "... and 3 more" is added.
            const size_t more = errors.size() - ContentCheck::kMaxReportedViolations;
            errors.resize(ContentCheck::kMaxReportedViolations);
            errors.push_back("... and " + std::to_string(more) + " more");
        }
        // A loader that fails without giving a reason still leads to a message that names the
        // folder.
        error = errors.empty() ? "cannot load the content in " + dir : JoinLines(errors);
        return false;
    }
    const ContentCheck::SpriteNames sprites = ContentCheck::GameSpriteNames();
    // One violation is enough to refuse the content. Those of the Level table are added to the
    // same list, so a single failed start reports both kinds.
    auto violations = ContentCheck::Check(records, &sprites, dir);
    for (auto& v : ContentCheck::CheckLevelTable(records, ContentFolder::LoadText(store, dir, "Level"), dir))
        violations.push_back(std::move(v));
    if (!violations.empty()) {
        error = JoinLines(ContentCheck::Report(violations));
        return false;
    }
    return true;
}

// The camera is made first because ScaleBG needs both it and the background's renderer. The
// returned ScaleBG goes on to the controller.
ScaleBG* BuildCameraAndBackground(engine::Engine& e) {
    auto* camObj = e.scene().CreateObject("Main Camera");
    auto* camera = camObj->AddComponent<engine::Camera>();
    camObj->AddComponent<ScreenShake>();
    camera->orthographicSize = tuning::CameraValues::kOrthographicSize;
    camera->aspect = tuning::CameraValues::kAspect;
    auto* bg = e.scene().CreateObject("Background");
    auto* sprite = bg->AddComponent<engine::SpriteRenderer>();
    // The sprite is looked up by name, so the art must be registered with the engine before this
    // runs.
    sprite->sprite = e.sprites().Find("bg");
    // A low order keeps the background behind sprites with a higher one, which includes the usual
    // order of 0.
    sprite->sortingOrder = -100;
    auto* scale = bg->AddComponent<ScaleBG>();
    scale->camera = camera;
    scale->background = sprite;
    return scale;
}

// Each pool is a component on an object of its own, made before the controller that runs the play.
void BuildPools(engine::Engine& e) {
    e.scene().CreateObject("PoolKnife")->AddComponent<PoolKnife>();
    e.scene().CreateObject("PoolTarget")->AddComponent<PoolTarget>();
    e.scene().CreateObject("PoolApple")->AddComponent<PoolApple>();
    e.scene().CreateObject("PoolDola")->AddComponent<PoolDola>();
    e.scene().CreateObject("PoolKnifeShop")->AddComponent<PoolKnifeShop>();
}

void BuildAudio(engine::Engine& e, const SceneAssets& assets) {
    auto* audio = e.scene().CreateObject("AudioManager")->AddComponent<AudioManager>();
    // There is one entry for each known sound name, so a new name in SoundName gets a sound
    // without a change here.
    for (const std::string& name : SoundName::All()) {
        Sound s;
        s.name = name;
        s.clip = assets.Clip(name);
        // The theme alone loops, and it plays at half the volume of the effects, 0.45 against 0.9,
        // so that they are heard over it.
        s.loop = name == SoundName::Theme;
        s.volume = name == SoundName::Theme ? 0.45f : 0.9f;
        audio->sounds.push_back(s);
    }
}

GameManager* BuildGameManager(engine::Engine& e, const GameScene::Options& options, ContentRecords& records,
                              const SceneAssets& assets) {
    auto* gm = e.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    // The lists are assigned and not moved out, because BuildLevelSystem still reads dataLevel
    // from the same records afterwards.
    gm->dataBosses = records.dataBosses;
    gm->dataTarget = records.dataTarget;
    gm->dataKnife = records.dataKnife;
    gm->dataItem = records.dataItem;
    gm->dataLevel = records.dataLevel;
    gm->dataChallenges = records.dataChallenges;
    // Sprites are passed on by name and in the art's order, so index i in KnifeSprites means the
    // art's knife i. Reordering the art changes which knife an index shows.
    for (auto& s : assets.art().KnifeSprites()) gm->KnifeSprites.push_back(s->name);
    for (auto& s : assets.art().KnifeShadowSprites()) gm->KnifeShadowSprites.push_back(s->name);
    for (auto& s : assets.art().BossShadowSprites()) gm->spriteShadow.push_back(s->name);
    gm->spriteDola = "coin";
    gm->contentDir = options.contentDir;
    gm->debugKeys = options.debugKeys;
    // The skeleton the debug keys H, K and J drive: a bare track and skin holder with no
    // look, so it never shows in play.
    gm->test = e.scene().CreateObject("TestSkeleton")->AddComponent<engine::SkeletonAnimation>();
    // RecordBook shares GameManager's object and so lives as long as it does.
    gm->gameObject().AddComponent<RecordBook>();
    return gm;
}

ControlGame* BuildController(engine::Engine& e, ScaleBG* scale, const SceneAssets& assets) {
    auto* game = e.scene().CreateObject("ControlGame")->AddComponent<ControlGame>();
    // The controller gets templates for the pieces it puts into play. They must be set here,
    // before play begins and the first copy is needed.
    game->knifeTemplate = PlayTemplates::Knife();
    game->targetTemplate = PlayTemplates::Target(assets);
    game->appleTemplate = PlayTemplates::Apple(assets);
    game->dolaTemplate = PlayTemplates::Dola();
    game->sparkTemplate = PlayTemplates::Spark();
    game->hitTargetTemplate = PlayTemplates::HitTarget();
    game->scale = scale;
    game->force = tuning::FlyOffValues::kForce;
    return game;
}

// A new player starts at level 0 with an empty bar; a level file replaces these values.
LevelSystem* BuildLevelSystem(engine::Engine& e, const ContentRecords& records) {
    auto* levels = e.scene().CreateObject("LevelSystem")->AddComponent<LevelSystem>();
    levels->level = 0;
    levels->currentExp = 0;
    levels->baseLevel = 0;
    // Calling front on an empty table would be undefined behaviour, so a missing table gives a
    // goal of 0.
    levels->expNextLevel = records.dataLevel.empty() ? 0 : records.dataLevel.front()->expNextLevel;
    // The old and the new goal start equal, as no level has been gained yet.
    levels->oldExpNextLevel = levels->expNextLevel;
    return levels;
}

// The level system drives the experience popup's bars and panels.
void WireLevelSystem(LevelSystem& levels, ExpPopup* popup) {
    // Both fields point to the same popup. With a null popup they are set to null and the bars
    // stay as they were, so the level system can exist without a view.
    levels.expPopup = popup;
    levels.view = popup;
    if (!popup) return;
    levels.expBack = popup->expBack;
    levels.expFront = popup->expFront;
    if (levels.expFront) {
        // The bar takes its range from the level's goal: with a goal of 100 and no experience it
        // starts at 0 of 100. LevelSystem must already have its starting values at this point.
        levels.expFront->maxValue = levels.expNextLevel;
        levels.expFront->value = levels.currentExp;
    }
}

// Reads the texts and picks the language: this run's, the player's saved choice, the
// system's, English. A broken translation is logged and falls back to English text by text.
bool LoadTexts(engine::Engine& e, const GameScene::Options& options, const ContentRecords& records,
               std::string& error) {
    // The first code that is not empty wins: with no language given for this run and "de" saved,
    // the result is "de" and the system's language is not asked. The code chosen here is not
    // written back to the preferences, so a language given for one run leaves the player's choice
    // alone.
    std::string code = options.language;
    if (code.empty()) code = e.prefs().GetString(Keys::Language);
    if (code.empty()) code = options.systemLanguage;
    // NOTE: only English and the chosen language are read and checked here (every language
    // is checked by the content tool); a switch in the settings reads the next one then.
    TextTable& table = TextTable::Current();
    std::vector<std::string> problems;
    const bool ok = table.LoadFor(e.content(), options.contentDir, code, problems);
    // The content's own texts are registered before Check runs, so the check works on the table in
    // its final state.
    ContentTexts::Register(records, table);
    // Check is skipped when nothing was loaded, since it would bury the real cause under follow-on
    // problems.
    for (const std::string& p : table.loaded() ? table.Check() : std::vector<std::string>{}) problems.push_back(p);
    for (const std::string& p : problems) engine::Log::Error(p);
    // Problems alone do not stop the start, they are just logged. Only a failed load does, and
    // then the first problem becomes the error shown.
    if (!ok) {
        error = problems.empty() ? "cannot read the texts in " + options.contentDir : problems.front();
        return false;
    }
    // The language is switched after the load has succeeded, so a failed start does not select it.
    table.Use(code);
    return true;
}

}  // namespace

// False means the start failed and error says why; on success error is left as it was. The three
// loads that can fail come before the scene is touched, so a failure leaves no half-built objects,
// though the shared text table may already be filled.
bool GameScene::Build(engine::Engine& e, const Options& options, std::string& error) {
    ContentRecords records;
    if (!LoadContent(e.content(), options.contentDir, records, error)) return false;
    if (!LoadTexts(e, options, records, error)) return false;
    SocialLinks links;
    if (!SocialLinks::Load(e.content(), options.contentDir, links, error)) return false;
    const SceneAssets& assets = SceneAssets::Get();
    // With soundLater set, the sound is not started here and the caller has to do it. The audio
    // entries are still made below.
    if (!options.soundLater) assets.StartSound();
    // This must come before the background is built, which looks up its sprite by name.
    assets.RegisterSprites(e.sprites());

    // The batch lives until Build returns, so all objects made below fall within it.
    engine::Scene::Batch batch(e.scene());
    ScaleBG* scale = BuildCameraAndBackground(e);
    BuildPools(e);
    BuildAudio(e, assets);
    GameManager* gm = BuildGameManager(e, options, records, assets);
    LevelSystem* levels = BuildLevelSystem(e, records);
    // The player's own keys, before the first tick reads any.
    e.bindings().Load(e.prefs());
    ControlGame* game = BuildController(e, scale, assets);
    ScreenLayout::Result screens = ScreenLayout::Build(e, options.canQuit);
    // PlayScreens is the controller's way to the screens. It sits on the UI object, which exists
    // only after ScreenLayout has run, so the controller gets it late.
    game->views = screens.ui->gameObject().AddComponent<PlayScreens>();
    gm->gameObject().AddComponent<SceneLinks>()->Connect(*gm, *levels);
    UiKit kit(e);
    // The pages go into the shop that ScreenLayout made, so this cannot move above it.
    ShopLayout::BuildPages(kit, *screens.ui->shop, records.pageScrolls);
    gm->imageDola = screens.imageDola;
    SettingPopup* settings = screens.popups->settingPopup;
    settings->groupUrl = links.groupUrl;
    settings->pageUrl = links.pageUrl;
    // The store links go to the ads service, while the group and page links went to the settings
    // popup.
    e.ads().SetStorePages(links.rateUrl, links.moreGamesUrl);
    // Tr is called at each lookup and no text is stored here, so a later language switch needs no
    // new registration.
    e.ads().SetTextLookup([](const std::string& key) { return Tr(key); });
    engine::KeyBindings::SetNameLookup(&KeyHint::KeyText);
    // This needs both the starting values from BuildLevelSystem and the bars from ScreenLayout, so
    // it cannot come before either.
    WireLevelSystem(*levels, screens.popups ? screens.popups->expPopup : nullptr);
    // Last, so everything the game made before stands as it does without the bar.
    if (options.watchBar) WatchBarLayout::Build(e);
    return true;
}

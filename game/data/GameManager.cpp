/*
 * Holds the player's progress in memory on top of the authored content records and mirrors it to
 * the progress files and the preferences. Awake takes the level table and the knife file, Start
 * the remaining files. A load reads the file, passes it through SaveCheck, lays it over the
 * records by position and then reports the resulting state to SaveSystem. A save goes the other
 * way: a snapshot of this object is checked and written. While some file cannot be read, Update
 * keeps retrying, and what comes back is merged with the session's progress along the same loading
 * path.
 */
#include "game/data/GameManager.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

#include "engine/Advertising.h"
#include "engine/Engine.h"
#include "engine/FileStore.h"
#include "engine/GameObject.h"
#include "engine/KeyBindings.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SaveStatus.h"
#include "engine/SkeletonAnimation.h"
#include "game/data/ContentFolder.h"
#include "game/data/ContentTables.h"
#include "game/data/Keys.h"
#include "game/data/Paths.h"
#include "game/data/SaveCheck.h"
#include "game/data/LevelSystem.h"
#include "game/data/SaveMerge.h"
#include "game/data/RecordBook.h"
#include "game/data/RunState.h"
#include "game/data/SaveChallenge.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveSystem.h"

void GameManager::Awake() {
    // A second manager destroys its own object and returns before it touches ins or reads a file,
    // so the first one's progress stays in force.
    if (ins) {
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    gameObject().scene().DontDestroyOnLoad(&gameObject());
    ins = this;
    // Key bindings share the preferences with the game's own keys, so both kinds have to be
    // accepted here; otherwise a stored binding would count as an unknown key.
    engine().prefs().CheckKeys(
        [](const std::string& key) { return Keys::IsKnown(key) || engine::KeyBindings::IsPrefKey(key); });
    engine().prefs().KeepHigher([](const std::string& key) { return key == Keys::HighScore || key == Keys::HighStage; });
    ReadLevel();
    // The knives have to be in place before Start reads the inventory, because its check is given
    // this manager and the equipped knife must be an owned one.
    LoadKnife();
}

void GameManager::Start() {
    LoadItems();
    LoadChall();
    LoadIven();
    // Adding nothing still sends the loaded count to the screens and writes the inventory file.
    AddApple(0);
    // Bounded by the icons there are: a count of 5 with 3 icons switches on all 3. Icons past the
    // count are left as the scene set them.
    for (int i = 0; i < countDola && i < int(imageDola.size()); ++i)
        if (imageDola[i]) imageDola[i]->SetActive(true);
    highScore = CheckedPreference(Keys::HighScore, 0, 0);
    highStage = CheckedPreference(Keys::HighStage, 1, 1);
    if (idKnifeSelect >= 0 && idKnifeSelect < int(dataKnife.size()))
        knifeSelected.Emit(dataKnife[idKnifeSelect]->spriteKnife);
    engine().ads().ShowBanner();
}

// A best score or stage below its start value was not earned; it reads as the start value.
int GameManager::CheckedPreference(const std::string& key, int defaultValue, int lowest) {
    // For HighStage the default and the lowest value are both 1: a stored 0 logs the warning and
    // reads as 1. The stored preference itself is not rewritten here.
    const int value = engine().prefs().GetInt(key, defaultValue);
    if (value >= lowest) return value;
    engine::Log::Warning("Preferences file " + engine().prefs().FilePath() + ": " + key + " " + std::to_string(value) +
                         " is below " + std::to_string(lowest) + "; using " + std::to_string(defaultValue));
    return defaultValue;
}

void GameManager::OnDestroy() {
    // A duplicate that Awake destroyed also ends up here, and it must not clear the pointer to the
    // first manager.
    if (ins == this) ins = nullptr;
}

void GameManager::Update() {
    if (debugKeys) RunDebugKeys();
    // A save file the disk would not let us read is tried again now and then.
    if ((SaveSystem::AnyUnreadable() || engine().prefs().Unreachable()) && engine().time() >= nextReclaim_) {
        // The next try is set before the attempt, so tries stay at least kReclaimEvery apart: one
        // at 12.4 seconds holds the next back until 13.4. The start value 0 lets the first one run
        // at once.
        nextReclaim_ = engine().time() + kReclaimEvery;
        ReclaimUnreadable();
    }
}

void GameManager::RunDebugKeys() {
    const engine::Input& in = engine().input();
    auto playOnce = [this] {
        if (!test) return;
        test->ClearTrack(3);
        test->SetAnimation(3, "1", false);
    };
    // Tested in this order; only the first key pressed acts (J does what H does).
    if (in.KeyPressed(engine::Key::H)) {
        playOnce();
    } else if (in.KeyPressed(engine::Key::K)) {
        if (test) {
            test->ClearTrack(3);
            test->SetToSetupPose();
            test->SetAnimation(4, "0", false);
            // Skins are named by the decimal text of a number, the same form in which a boss id
            // names its skin.
            test->SetSkin(std::to_string(indexSkin));
        }
    } else if (in.KeyPressed(engine::Key::J)) {
        playOnce();
    } else if (in.KeyPressed(engine::Key::E)) {
        if (RunState::current) RunState::current->UIRevive();
    }
}

void GameManager::AddApple(int amount) {
    // Saturates in 64 bits: a gain can never wrap the count, however large either is.
    const long long sum = (long long)countApple + amount;
    // The upper bound is the save check's own limit, so saving has no excess to mend. The lower
    // bound only protects the conversion to int and does not stop at zero, so a price has to be
    // checked before it is spent.
    countApple = int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), SaveCheck::kMaxAppleCount));
    // The book receives the requested amount, not the change after clamping: at the cap, a gain of
    // 10 is still passed on as 10.
    if (RecordBook::ins) RecordBook::ins->ApplesChanged(amount);
    applesChanged.Emit(countApple);
    SaveIven();
}

void GameManager::UpdateScoreKnife() {
    scoreKnife += 1;
    // The best follows the run as it happens: with a best of 20, the 21st knife already hands 21
    // to the preferences, without waiting for the run to end.
    if (scoreKnife > highScore) {
        highScore = scoreKnife;
        engine().prefs().SetInt(Keys::HighScore, highScore);
    }
    scoreChanged.Emit(scoreKnife);
}

void GameManager::UnlockKnife(int id) {
    if (id < 0 || id >= int(dataKnife.size())) {
        engine::Log::Error("UnlockKnife: no knife " + std::to_string(id));
        return;
    }
    // A knife already owned takes the same steps, so the signal is raised and the file saved
    // again. Ownership regained from a file is announced through knifeOwned instead.
    dataKnife[id]->isUnlock = true;
    // The shop answers with the purchase sound and the tile's new look.
    knifeUnlocked.Emit(id);
    SaveKnifes();
}

// The caller makes the draw, for example 1 to 100 in LevelSystem::RunExp. With an ownedRate of 30,
// draws 1 to 30 hit and 31 to 100 miss; a rate of 0 never hits. isUnlock is not consulted, so the
// rate alone decides.
bool GameManager::Roll(int recordIndex, int indexChange) const {
    if (recordIndex >= int(dataItem.size())) return false;
    return indexChange > 0 && indexChange <= dataItem[recordIndex]->ownedRate;
}

void GameManager::SecondsChange(int indexChange, const std::function<void(bool)>& action) {
    if (action) action(Roll(0, indexChange));
}

void GameManager::ExtraContinue(int indexChange, const std::function<void(bool)>& action) {
    if (action) action(Roll(1, indexChange));
}

// The callback runs before this returns. LevelSystem::RunExp relies on that: it reads isDouble
// straight after the call and would see the old flag if the answer came later.
void GameManager::DoubleExp(int indexChange, const std::function<void(bool)>& action) {
    if (action) action(Roll(5, indexChange));
}

// --- content import ---------------------------------------------------------------------
namespace {
std::optional<std::string> Table(const engine::FileStore& store, const std::string& dir, const std::string& name) {
    return ContentFolder::LoadText(store, dir, name);  // logs a missing table itself
}
}  // namespace

void GameManager::ReadLevel() {
    // Without a table the records keep their present values. The reader's result is not needed
    // here because it logs its own error line.
    if (auto text = Table(engine().content(), contentDir, "Level")) ContentTables::ReadLevel(*text, dataLevel);
}
void GameManager::ReadKnife() {
    // Both sprite name lists must be filled first, or the sprites stay as they were. Running this
    // after LoadKnife would put the table's costs over the saved ones, which for Video knives
    // count the videos still to watch.
    if (auto text = Table(engine().content(), contentDir, "DataKnife"))
        ContentTables::ReadKnife(*text, dataKnife, KnifeSprites, KnifeShadowSprites);
}
void GameManager::ReadBoss() {
    if (auto text = Table(engine().content(), contentDir, "DataBoss")) ContentTables::ReadBoss(*text, dataBosses);
}
void GameManager::ReadStage() {
    if (auto text = Table(engine().content(), contentDir, "DataTarget")) ContentTables::ReadStage(*text, dataTarget);
}
// Matches by boss id, so it belongs after ReadBoss: the skin with id 17 takes "17_shadow".
void GameManager::GetSpriteShadow() { ContentTables::GetSpriteShadow(dataBosses, spriteShadow); }

// --- progress files ---------------------------------------------------------------------
namespace {

// A file written when the content had more or fewer records (records added or removed
// since) restores the entries both have; the others keep their authored values. One line
// per file says so.
void NoteLengths(const std::string& path, const char* records, std::size_t have,
                 std::initializer_list<std::size_t> saved) {
    // Returns at the first length that differs: 30 records with saved arrays of 30 and 28 give a
    // single warning, which names 28.
    for (std::size_t n : saved) {
        if (n == have) continue;
        engine::Log::Warning(path + " holds " + std::to_string(n) + " entries for " + std::to_string(have) + " " +
                             records + ": restored the entries both have, the others keep their authored values");
        return;
    }
}

template <class T>
std::optional<T> LoadSave(engine::Engine& e, const std::string& path) {
    SaveSystem saves(e.files());
    if (!saves.HasData(path)) return std::nullopt;  // first start: the authored values stand
    return saves.LoadData<T>(path);
}

}  // namespace

void GameManager::LoadKnife() {
    const std::string path = Paths::For(engine().dataFolder()).knife;
    UseKnife(path, LoadSave<SaveKnife>(engine(), path));
    // Snapshot taken after UseKnife, so it holds the checked values actually in play; taken
    // earlier, it would describe the authored records.
    SaveSystem(engine().files()).PlayingFrom(path, SaveKnife(*this));
}

void GameManager::UseKnife(const std::string& path, std::optional<SaveKnife> save) {
    if (!save) return;
    // Checked before anything is applied, so the records receive the values as the check leaves
    // them.
    SaveCheck(path, "using").Knife(*save, *this);
    NoteLengths(path, "knives", dataKnife.size(), {save->unlock.size(), save->cost.size()});
    // Each array has its own bound because their lengths may differ: with 30 knives, 30 flags and
    // 28 costs, knives 28 and 29 take the saved flag but keep their authored cost.
    for (std::size_t i = 0; i < dataKnife.size(); ++i) {
        if (i < save->unlock.size()) dataKnife[i]->isUnlock = save->unlock[i];
        if (i < save->cost.size()) dataKnife[i]->cost = save->cost[i];
    }
}

void GameManager::LoadItems() {
    const std::string path = Paths::For(engine().dataFolder()).items;
    UseItems(path, LoadSave<SaveItem>(engine(), path));
    SaveSystem(engine().files()).PlayingFrom(path, SaveItem(*this));
}

void GameManager::UseItems(const std::string& path, std::optional<SaveItem> save) {
    if (!save) return;
    SaveCheck(path, "using").Items(*save);
    NoteLengths(path, "power-ups", dataItem.size(), {save->owenRate.size(), save->unlock.size()});
    for (std::size_t i = 0; i < dataItem.size(); ++i) {
        if (i < save->owenRate.size()) dataItem[i]->ownedRate = save->owenRate[i];
        if (i < save->unlock.size()) dataItem[i]->isUnlock = save->unlock[i];
    }
}

void GameManager::LoadChall() {
    const std::string path = Paths::For(engine().dataFolder()).challenge;
    // The leading :: selects the record type; inside this class the plain name means the member
    // function.
    UseChall(path, LoadSave<::SaveChallenge>(engine(), path));
    SaveSystem(engine().files()).PlayingFrom(path, ::SaveChallenge(*this));
}

void GameManager::UseChall(const std::string& path, std::optional<::SaveChallenge> save) {
    if (!save) return;
    SaveCheck(path, "using").Challenge(*save, *this);
    NoteLengths(path, "challenges", dataChallenges.size(),
                {save->levelUnlock.size(), save->levelBoss.size(), save->idUnlock.size()});
    // Progress is matched by position, so the order of the ladders is part of the file format: a
    // ladder inserted at the front would inherit the progress of the former first one. Knives and
    // power-ups follow the same rule.
    for (std::size_t i = 0; i < dataChallenges.size(); ++i) {
        DataChallenge& challenge = *dataChallenges[i];
        if (i < save->levelUnlock.size()) challenge.levelUnlock = save->levelUnlock[i];
        if (i < save->levelBoss.size()) challenge.levelBoss = save->levelBoss[i];
        if (i < save->idUnlock.size()) challenge.idUnlock = save->idUnlock[i];
    }
}

void GameManager::LoadIven() {
    const std::string path = Paths::For(engine().dataFolder()).iventory;
    UseIven(path, LoadSave<SaveIventory>(engine(), path));
    SaveSystem(engine().files()).PlayingFrom(path, SaveIventory(*this));
}

void GameManager::UseIven(const std::string& path, std::optional<SaveIventory> save) {
    if (!save) return;
    SaveCheck(path, "using").Iventory(*save, *this);
    // No signal is raised here, so Start and ReclaimUnreadable follow up with AddApple(0) to show
    // the count.
    countApple = save->countApple;
    countDola = save->countDola;
    idKnifeSelect = save->idKnifeSelect;
}

// NOTE: knives first: the equipped knife of the merged inventory must be one owned.
void GameManager::ReclaimUnreadable() {
    const Paths paths = Paths::For(engine().dataFolder());
    SaveSystem saves(engine().files());
    if (auto back = saves.Reclaimed<SaveKnife>(paths.knife)) {
        // The merged result passes through UseKnife like a normal load, so it is checked too.
        // Without a disk record there is nothing to merge, and the session's state is saved alone.
        if (back->disk) UseKnife(paths.knife, SaveMerge::Knife(*back->disk, back->start, SaveKnife(*this)));
        SaveKnifes();
        // NOTE: the shop's tiles must show what the file owned, or a player could pay again.
        for (std::size_t id = 0; id < dataKnife.size(); ++id)
            if (dataKnife[id]->isUnlock) knifeOwned.Emit(int(id));
    }
    if (auto back = saves.Reclaimed<SaveItem>(paths.items)) {
        if (back->disk) UseItems(paths.items, SaveMerge::Items(*back->disk, back->start, SaveItem(*this)));
        SaveItems();
    }
    if (auto back = saves.Reclaimed<::SaveChallenge>(paths.challenge)) {
        if (back->disk) UseChall(paths.challenge, SaveMerge::Challenge(*back->disk, ::SaveChallenge(*this)));
        SaveChallenge();
    }
    if (auto back = saves.Reclaimed<SaveIventory>(paths.iventory)) {
        if (back->disk) UseIven(paths.iventory, SaveMerge::Iventory(*back->disk, back->start, SaveIventory(*this)));
        AddApple(0);  // shows the count and saves it
    }
    // The level and the record book have files of their own and reclaim them themselves; either
    // object may be absent.
    if (LevelSystem::ins) LevelSystem::ins->Reclaim();
    if (RecordBook::ins) RecordBook::ins->Reclaim();
    if (engine().prefs().Unreachable()) {
        engine().prefs().Retry();
        // Until the retry succeeds, the bests in memory stand.
        if (!engine().prefs().Unreachable()) {
            highScore = CheckedPreference(Keys::HighScore, 0, 0);
            highStage = CheckedPreference(Keys::HighStage, 1, 1);
        }
    }
    // The notice goes only when nothing is left unreadable and it is still the unreadable one; any
    // other problem must stay reported.
    if (!SaveSystem::AnyUnreadable() && !engine().prefs().Unreachable() &&
        engine::SaveStatus::Problem() == engine::SaveStatus::kUnreadable)
        engine::SaveStatus::Succeeded();
}

void GameManager::SaveKnifes() {
    const std::string path = Paths::For(engine().dataFolder()).knife;
    SaveKnife record(*this);
    // The check works on the snapshot, not on the records, so a value out of range in memory would
    // be mended again at each save. Values are therefore best limited where they change, as
    // AddApple does.
    SaveCheck(path, "saving").Knife(record, *this);
    SaveSystem(engine().files()).SaveData(record, path);
    engine::Log::Info(path);
}

void GameManager::SaveItems() {
    const std::string path = Paths::For(engine().dataFolder()).items;
    SaveItem record(*this);
    SaveCheck(path, "saving").Items(record);
    SaveSystem(engine().files()).SaveData(record, path);
}

void GameManager::SaveChallenge() {
    const std::string path = Paths::For(engine().dataFolder()).challenge;
    ::SaveChallenge record(*this);
    SaveCheck(path, "saving").Challenge(record, *this);
    SaveSystem(engine().files()).SaveData(record, path);
}

void GameManager::SaveIven() {
    const std::string path = Paths::For(engine().dataFolder()).iventory;
    // Apples, countDola and the equipped knife share one file, so a direct change to any of them
    // lasts only after a call to this method.
    SaveIventory record(*this);
    SaveCheck(path, "saving").Iventory(record, *this);
    SaveSystem(engine().files()).SaveData(record, path);
}

void GameManager::ResetData() {
    // The scene has to set resetData first; without it a call erases nothing.
    if (!resetData) return;
    const Paths paths = Paths::For(engine().dataFolder());
    SaveSystem saves(engine().files());
    for (const std::string* path :
         {&paths.challenge, &paths.knife, &paths.items, &paths.level, &paths.iventory, &paths.records})
        saves.DeleteData(*path);
    if (RecordBook::ins) RecordBook::ins->Clear();
    engine().prefs().DeleteAll();
    // Memory is reset along with the files, because the next save writes whatever these fields and
    // records hold and would bring the old progress back.
    idKnifeSelect = 0;
    countApple = 0;
    countDola = 0;
    for (auto& challenge : dataChallenges) {
        challenge->levelBoss = 0;
        challenge->idUnlock = 0;
        // Back to the default in DataChallenge, not to zero: this is the rung that pays the first
        // reward knife.
        challenge->levelUnlock = 3;
    }
    // Knife 0 is the starting knife and the Owned knives come with the game: they stay owned.
    for (std::size_t i = 1; i < dataKnife.size(); ++i)
        if (dataKnife[i]->typeKnife != TypeKnife::Owned) dataKnife[i]->isUnlock = false;
    for (auto& item : dataItem) {
        // With a rate of 0 every Roll misses, until LevelSystem::ActionLevelUp unlocks the
        // power-up again at its baseRate.
        item->ownedRate = 0;
        item->isUnlock = false;
    }
}

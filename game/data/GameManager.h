#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "game/data/ContentRecords.h"
#include "game/data/SaveChallenge.h"
#include "game/data/SaveItem.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

// Owner of the player's state and of the content record arrays. Lives as long as the app;
// every change of progress is saved by the operation that makes it.
class GameManager : public engine::Component {
public:
    static inline GameManager* ins = nullptr;

    int idKnifeSelect = 0;
    int countApple = 0;
    int countDola = 0;
    int scoreKnife = 0;
    int rewardMultiplier = 1;  // multiplies the timed gift's apples and a boss's experience
    int highScore = 0;
    int highStage = 1;
    engine::SkeletonAnimation* test = nullptr;
    std::vector<engine::GameObject*> imageDola;
    std::vector<std::shared_ptr<DataBoss>> dataBosses;
    std::vector<std::shared_ptr<DataTarget>> dataTarget;
    std::vector<std::shared_ptr<KnifeData>> dataKnife;
    std::vector<std::shared_ptr<DataItem>> dataItem;
    std::vector<std::shared_ptr<LevelData>> dataLevel;
    std::vector<std::shared_ptr<DataChallenge>> dataChallenges;
    std::vector<std::string> KnifeSprites;        // sprite names the knife table is matched against
    std::vector<std::string> KnifeShadowSprites;
    std::string spriteDola;
    bool resetData = false;
    std::vector<std::string> spriteShadow;        // boss shadow sprite names
    int indexSkin = 0;

    static constexpr int low = 2;
    static constexpr int normal = 3;
    static constexpr int high = 4;

    // Scene values beyond the records: where the text tables are read from, and whether
    // the debug keys H, K, J, E act.
    std::string contentDir;
    bool debugKeys = false;

    // What the player state tells the screens, raised right after the change (so a text
    // follows in the same tick). The scene connects them once when it is built.
    engine::Signal<int> applesChanged;             // the new apple count
    engine::Signal<int> scoreChanged;              // the run's new knife score
    engine::Signal<int> knifeUnlocked;             // the id of a knife just unlocked
    engine::Signal<const std::string&> knifeSelected;  // the selected knife's sprite, at start
    engine::Signal<int> knifeOwned;  // a knife owned again from a file read back, no purchase

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddApple(int amount);
    void UpdateScoreKnife();
    void UnlockKnife(int id);
    void SecondsChange(int indexChange, const std::function<void(bool)>& action);
    void ExtraContinue(int indexChange, const std::function<void(bool)>& action);
    void DoubleExp(int indexChange, const std::function<void(bool)>& action);

    // Content import: the text tables onto the records.
    void ReadLevel();
    void ReadKnife();
    void ReadBoss();
    void ReadStage();
    void GetSpriteShadow();

    // Saves and loads of the progress files.
    void LoadKnife();
    void LoadItems();
    void LoadChall();
    void LoadIven();
    void SaveKnifes();
    void SaveItems();
    void SaveChallenge();
    void SaveIven();
    void ResetData();
    // Save files the disk would not let the game read at start are tried again this often
    // (seconds of game time): once one can be read, its progress and the session's are put
    // together and saving it resumes.
    static constexpr double kReclaimEvery = 1.0;
    void ReclaimUnreadable();

private:
    void UseKnife(const std::string& path, std::optional<SaveKnife> save);
    void UseItems(const std::string& path, std::optional<SaveItem> save);
    void UseChall(const std::string& path, std::optional<::SaveChallenge> save);
    void UseIven(const std::string& path, std::optional<SaveIventory> save);
    double nextReclaim_ = 0;
    bool Roll(int recordIndex, int indexChange) const;
    int CheckedPreference(const std::string& key, int defaultValue, int lowest);
    void RunDebugKeys();
};

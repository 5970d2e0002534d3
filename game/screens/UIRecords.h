#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/screens/ControlUI.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

// The records screen behind the home screen's leaderboard button, in three pages: the
// ten best normal runs (score, stage, the knife they were thrown with, the day), the
// ladders (rung reached and fastest win of each challenge), and the lifetime figures. A
// best run whose replay was kept has a WATCH button on its row.
// Everything is read afresh each time the screen is shown.
class UIRecords : public ControlUI {
public:
    enum class Page { Runs = 0, Ladders = 1, Lifetime = 2 };

    struct RunRow {
        engine::GameObject* row = nullptr;
        engine::UIText* rank = nullptr;
        engine::UIImage* knife = nullptr;
        engine::UIText* score = nullptr;
        engine::UIText* stage = nullptr;
        engine::UIText* date = nullptr;
        engine::GameObject* best = nullptr;  // the mark of a new best run
        engine::Button* watch = nullptr;     // shown when the run's replay is there and reads
    };
    struct LadderRow {
        engine::GameObject* row = nullptr;
        engine::UIImage* logo = nullptr;
        engine::UIText* name = nullptr;
        engine::UIText* rung = nullptr;
        engine::UIText* fastest = nullptr;
    };
    // Scene values: the pages, their tab buttons and their rows.
    std::vector<engine::GameObject*> pages;      // by Page
    std::vector<engine::Button*> tabs;           // by Page
    std::vector<engine::UIImage*> tabFaces;      // tinted to show the open page
    std::vector<engine::UIImage*> tabBases;
    std::vector<RunRow> runRows;                 // ten
    engine::GameObject* noRuns = nullptr;        // shown while no run is recorded
    std::vector<LadderRow> ladderRows;
    std::vector<engine::UIText*> figures;        // the lifetime values, in kFigureNames order
    // The figures' caption keys ("records.figure.<name>" in the text table).
    static constexpr const char* kFigureNames[] = {"runs_played",   "knives_thrown", "knives_landed",
                                                   "landing_rate",  "apples_earned", "apples_spent",
                                                   "bosses_beaten", "best_stage"};

    // Told when the player asks to watch a run: the path of its replay. The platform
    // plays it (the window on a private copy of its data); unset, WATCH says it cannot.
    std::function<void(const std::string& runFile)> onWatch;

    void Show(bool value) override;
    void Watch(int row);
    // The replay file of row i when it is there, reads as that run's and was made by this
    // game with this content (so it plays the same); "" otherwise.
    const std::string& WatchFile(int row) const;
    void ShowRecords();
    void ShowPage(Page page);
    void Back();
    Page page() const { return page_; }

    // "24 DEC 2026" from a stored date; the text itself when it is not a date.
    static std::string DayText(const std::string& stored);
    // "42.5 S", "1:05.0"; "—" for a challenge never won.
    static std::string WinTime(float seconds);

private:
    void Refresh();
    void RefreshRuns();
    void RefreshWatch();
    void RefreshLadders();
    void RefreshLifetime();

    Page page_ = Page::Runs;
    const std::string& ContentDigestNow();

    std::vector<std::string> watchFiles_;  // per row
    std::string contentDigest_;
};

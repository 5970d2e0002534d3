// Every screen and popup in each of its states, with the longest values the game can
// show, read with the window's real font: no text runs into another or into a button it
// is not part of, none sticks out of the plank it sits on, nothing leaves the canvas,
// and the HUD keeps clear of the field of play. One table: a new screen or state is one
// more row.
#ifdef WHIRLWOOD_HAS_SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "backend/NativeFileStore.h"
#include "backend/sdl/SdlTextMeasure.h"
#include "engine/Engine.h"
#include "engine/KeyBindings.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/TextFit.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "game/data/DataBoss.h"
#include "game/data/ContentCheck.h"
#include "game/data/DataChallenge.h"
#include "game/data/GameManager.h"
#include "game/data/DataItem.h"
#include "game/data/LevelSystem.h"
#include "game/data/Keys.h"
#include "game/data/SaveCheck.h"
#include "game/data/TextTable.h"
#include "game/play/ControlGame.h"
#include "game/play/ScaleBG.h"
#include "game/target/ControlTarget.h"
#include "game/rewards/UIChallenge.h"
#include "game/rewards/UIPowerUp.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/UIRecords.h"
#include "game/screens/PopupUI.h"
#include "game/shop/UIShop.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/UI.h"
#include "game/screens/UIBackGround.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UIGamePlay.h"
#include "game/screens/UIHome.h"
#include "support/GameHarness.h"
#include "support/LayoutCheck.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;
using testsupport::LayoutCheck;

// The longest name the content may give (its checker's limit), in the widest capital,
// on every record of that kind, so whichever the screen picks is as long as one can be.
const std::string kLongestName(ContentCheck::kMaxNameLength, 'W');
template <class Records, class Field>
void Longest(Records& records, Field field) {
    for (auto& r : records) (*r).*field = kLongestName;
}

// Each action with an added key and a pad button of the longest names it may take.
void LongestKeys(engine::KeyBindings& bindings) {
    std::vector<engine::Key> keys;
    for (int k = 0; k < int(engine::Key::Unknown); ++k) keys.push_back(engine::Key(k));
    std::stable_sort(keys.begin(), keys.end(), [](engine::Key a, engine::Key b) {
        return engine::KeyBindings::DisplayName(a).size() > engine::KeyBindings::DisplayName(b).size();
    });
    for (int a = 0; a < engine::kActionCount; ++a)
        for (bool pad : {false, true})
            for (engine::Key k : keys)
                if (engine::KeyBindings::IsPadButton(k) == pad && engine::KeyBindings::Default(engine::Action(a)).key != k) {
                    const auto result = bindings.Bind(engine::Action(a), k);
                    if (result != engine::KeyBindings::Result::InUse && result != engine::KeyBindings::Result::Fixed) break;
                }
}

// The biggest figures the game keeps: the apple counter's cap, and the records'
// counters, which stop at the top of an int.
void LongestValues(GameHarness& h) {
    GameManager& gm = h.manager();
    Longest(gm.dataBosses, &DataBoss::nameBoss);
    Longest(gm.dataChallenges, &DataChallenge::nameChallenge);
    h.Run(1);
    for (PageScroll& page : UI::ins->shop->pageScrolls) page.namePage = kLongestName;
    gm.countApple = SaveCheck::kMaxAppleCount;
    UI::ins->backGround->UpdateApple();
    h.engine().prefs().SetInt(Keys::HighScore, INT_MAX);
    h.engine().prefs().SetInt(Keys::HighStage, INT_MAX);
    gm.scoreKnife = INT_MAX;
    LongestKeys(h.engine().bindings());
}

// The whole reach of the target: the wood's rim, a knife stuck in it and an apple on
// it, measured from the authored stage (2.75 world units at the field's scale 1), on the
// canvas (128 units to a world unit).
LayoutCheck::KeepOut TargetReach(GameHarness& h) {
    constexpr float kReachWorld = 2.75f;
    constexpr float kCanvasPerWorld = engine::RectTransform::kCanvasHeight / 10.0f;
    engine::Vec3 centre = h.game().target->transform().position();
    const float s = h.game().scale ? h.game().scale->scaleX : 1.0f;
    return {"the target's reach", {centre.x * kCanvasPerWorld, centre.y * kCanvasPerWorld},
            kReachWorld * s * kCanvasPerWorld};
}

struct State {
    const char* name;
    std::function<void(GameHarness&)> open;
    bool field = false;  // the HUD over a run: keep clear of the target's reach
    double awaySeconds = 0;  // the game was away this long: the timed gift is ready
};

// Tests are listed by the state's name, not its bytes.
void PrintTo(const State& state, std::ostream* os) { *os << state.name; }

void Home(GameHarness&) { UI::ins->home->ShowHome(); }
void Popup(GameHarness& h, MenuPopup popup) {
    Home(h);
    PopupUI::ins->ChangePopup(popup);
}
void Run(GameHarness& h) {
    h.game().modePlay = ModePlay::Normal;
    h.game().RestartGame();
    h.game().countStage = INT_MAX - 1;
    UI::ins->gamePlay->SpawnCountKnife();
}

// The detail popup of power-up `id`, every power-up unlocked.
std::function<void(GameHarness&)> PowerUpDetail(int id) {
    return [id](GameHarness& h) {
        for (auto& item : h.manager().dataItem) item->isUnlock = true;
        UI::ins->powerUp->ShowPower();
        h.RunSeconds(1);
        EXPECT_TRUE(h.Tap("btnPowerInfo" + std::to_string(id)));
    };
}

// The level-up panel over a beaten boss, granting an upgrade of power-up `id`.
std::function<void(GameHarness&)> LevelUp(int id) {
    return [id](GameHarness& h) {
        Run(h);
        h.RunSeconds(1);
        h.manager().dataItem.at(id)->isUnlock = true;
        LevelSystem::ins->baseLevel = id;
        LevelSystem::ins->expPopup->ShowExp(true);
        LevelSystem::ins->ActionLevelUp();
        EXPECT_TRUE(LevelSystem::ins->expPopup->levelUp->activeSelf());
    };
}

std::function<void(GameHarness&)> RecordsPage(UIRecords::Page page) {
    return [page](GameHarness& h) {
        UI::ins->ChangeUI(MenuUI::Records);
        h.RunSeconds(1);
        UI::ins->records->ShowPage(page);
    };
}

const State kStates[] = {
    {"home", Home},
    {"settings", [](GameHarness& h) { Popup(h, MenuPopup::Setting); }},
    {"controls page",
     [](GameHarness& h) {
         Popup(h, MenuPopup::Setting);
         h.RunSeconds(1);
         PopupUI::ins->settingPopup->ShowControls();
     }},
    {"gift", [](GameHarness& h) { Popup(h, MenuPopup::Gift); }},
    {"gift ready", [](GameHarness& h) { Popup(h, MenuPopup::Gift); }, false, 359 * 60 + 59},
    {"home, gift ready", Home, false, 359 * 60 + 59},
    {"knife shop", [](GameHarness&) { UI::ins->shop->Shop(); }},
    {"knife shop, a locked knife picked",
     [](GameHarness& h) {
         UI::ins->shop->Shop();
         h.RunSeconds(1);
         h.Tap("btnKnife1");
     }},
    {"power-ups", [](GameHarness&) { UI::ins->ChangeUI(MenuUI::Power); }},
    {"chest", [](GameHarness&) { UI::ins->ChangeUI(MenuUI::Chest); }},
    {"challenges", [](GameHarness&) { UI::ins->challenge->ShowChallenge(); }},
    {"records", [](GameHarness&) { UI::ins->ChangeUI(MenuUI::Records); }},
    {"records, ladders", RecordsPage(UIRecords::Page::Ladders)},
    {"records, lifetime", RecordsPage(UIRecords::Page::Lifetime)},
    {"power-up 1", PowerUpDetail(0)},
    {"power-up 2", PowerUpDetail(1)},
    {"power-up 3", PowerUpDetail(2)},
    {"power-up 4", PowerUpDetail(3)},
    {"power-up 5", PowerUpDetail(4)},
    {"power-up 6", PowerUpDetail(5)},
    {"level-up 1", LevelUp(0)},
    {"level-up 2", LevelUp(1)},
    {"level-up 3", LevelUp(2)},
    {"level-up 4", LevelUp(3)},
    {"level-up 5", LevelUp(4)},
    {"level-up 6", LevelUp(5)},
    {"run", Run, true},
    {"boss stage",
     [](GameHarness& h) {
         Run(h);
         h.RunSeconds(1);
         UI::ins->gamePlay->txtStage->text = "BOSS " + h.manager().dataBosses.at(0)->nameBoss;
     },
     true},
    {"challenge run",
     [](GameHarness& h) {
         UI::ins->challenge->ShowChallenge();
         h.RunSeconds(1);
         UI::ins->challenge->PlayGame(0);
     },
     true},
    {"revive",
     [](GameHarness& h) {
         Run(h);
         h.RunSeconds(1);
         h.game().UIRevive();
         h.manager().scoreKnife = INT_MAX;
     }},
    {"end of a run",
     [](GameHarness& h) {
         Run(h);
         h.RunSeconds(1);
         h.manager().scoreKnife = INT_MAX;
         UI::ins->endGame->ShowEndGame();
     }},
    {"end of a challenge",
     [](GameHarness& h) {
         h.game().modePlay = ModePlay::Challenge;
         h.manager().dataChallenges.at(0)->levelBoss = 9;
         UI::ins->endGame->ShowEndGame();
     }},
    {"challenge won",
     [](GameHarness& h) {
         h.game().modePlay = ModePlay::Challenge;
         h.game().idChallenge = 0;
         UI::ins->gamePlay->ShowGamePlay();
         h.manager().dataChallenges.at(0)->levelBoss = 9;
         UI::ins->gamePlay->ChangePopup(MenuPopup::NextChallenge);
     }},
    {"knife won",
     [](GameHarness&) {
         UI::ins->gamePlay->ShowGamePlay();
         UI::ins->gamePlay->ChangePopup(MenuPopup::UnlockKnife);
     }},
    {"pause card",
     [](GameHarness& h) {
         Run(h);
         h.RunSeconds(1);
         h.Key(engine::Key::Escape);
     }},
    {"quit question",
     [](GameHarness& h) {
         h.Key(engine::Key::Escape);
     }},
};

// Each state in each language: a translation is checked like the English.
class LayoutCheckTest : public ::testing::TestWithParam<std::tuple<State, std::string>> {
protected:
    const State& state() const { return std::get<0>(GetParam()); }
    const std::string& language() const { return std::get<1>(GetParam()); }
};

TEST_P(LayoutCheckTest, NothingOverlapsOrLeavesItsPlace) {
    static backend::SdlTextMeasure font;
    if (!font.ready()) GTEST_SKIP() << "no font to measure with";
    // Texts are fitted with the font they are measured with, as the window does.
    engine::TextFit::SetMeasurer([](const std::string& line, bool bold) {
        constexpr float kSize = 100;
        return font.Width(line, kSize, bold) / kSize;
    });
    testsupport::TempDir dir;
    const engine::DateTime now{2026, 12, 24, 9, 0, 0, 0};
    {
        backend::NativeFileStore files;
        engine::Preferences prefs(files, dir.path());
        prefs.SetString(Keys::Language, language());
        if (state().awaySeconds > 0)
            prefs.SetString(Keys::Offline, now.AddSeconds(-state().awaySeconds).ToString());
    }
    GameHarness h(1, dir.path(), "", now);
    LongestValues(h);
    state().open(h);
    h.RunSeconds(1.5);  // every entrance has finished
    std::vector<LayoutCheck::KeepOut> keepOut;
    if (state().field) keepOut.push_back(TargetReach(h));
    LayoutCheck check([](const std::string& line, float size, bool bold) { return font.Width(line, size, bold); });
    std::vector<std::string> problems = check.Problems(h.engine(), keepOut);
    engine::TextFit::SetMeasurer({});
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << state().name << " (" << language() << "):" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LayoutCheckTest,
                         ::testing::Combine(::testing::ValuesIn(kStates), ::testing::ValuesIn(TextTable::Codes())),
                         [](const ::testing::TestParamInfo<std::tuple<State, std::string>>& info) {
                             std::string name;
                             for (const char* c = std::get<0>(info.param).name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name + "_" + std::get<1>(info.param);
                         });

}  // namespace
#endif  // WHIRLWOOD_HAS_SDL

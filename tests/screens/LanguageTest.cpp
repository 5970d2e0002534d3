// The game in the player's language: the saved choice at start, the settings' language row,
// and every text of every screen filled and fitted in each of the ten languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "backend/NativeFileStore.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/TextFit.h"
#include "engine/UIText.h"
#include "game/data/Keys.h"
#include "game/data/TextTable.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;

class LanguageTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::unique_ptr<GameHarness> h;

    void Launch(const std::string& savedLanguage = "") {
        h.reset();
        if (!savedLanguage.empty()) {
            backend::NativeFileStore files;
            engine::Preferences(files, dir.path()).SetString(Keys::Language, savedLanguage);
        }
        h = std::make_unique<GameHarness>(1, dir.path());
        h->Run(1);
    }
    // The text of the first object of that name.
    std::string Text(const std::string& object) {
        engine::GameObject* obj = h->engine().scene().Find(object);
        auto* text = obj ? obj->GetComponent<engine::UIText>() : nullptr;
        return text ? text->text : "<no text " + object + ">";
    }
    // Every text of the scene by object path, shown or not.
    std::map<std::string, std::string> AllTexts() {
        std::map<std::string, std::string> out;
        for (const auto& obj : h->engine().scene().objects())
            if (auto* t = obj->GetComponent<engine::UIText>()) out[Path(*obj)] += t->text + "|";
        return out;
    }
    static std::string Path(const engine::GameObject& obj) {
        std::string path = obj.name;
        for (const engine::Transform* p = obj.transform.parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
        return path;
    }
};

TEST_F(LanguageTest, AGermanChoiceStartsTheGameInGerman) {
    Launch("de");
    EXPECT_EQ(TextTable::Current().language(), "de");
    EXPECT_EQ(Text("btnPlayLabel"), "SPIELEN");
    EXPECT_EQ(Text("txtHighScore"), "PUNKTE 0");
    h->StartRun();
    h->Run(30);
    EXPECT_EQ(Text("txtStage"), "STUFE 1");
    EXPECT_EQ(Text("txtThrowHint"), "TIPPE ODER DRÜCKE LEERTASTE ZUM WERFEN") << "key names too";
}

TEST_F(LanguageTest, TheLanguageRowSwitchesAtOnceKeepsTheChoiceAndComesRoundToEnglish) {
    Launch();
    EXPECT_EQ(TextTable::Current().language(), "en") << "a headless game never reads the locale";
    const std::map<std::string, std::string> english = AllTexts();
    ASSERT_TRUE(h->Tap("btnSetting"));
    h->RunSeconds(0.5);
    EXPECT_EQ(Text("btnLanguageLabel"), "ENGLISH");
    ASSERT_TRUE(h->Tap("btnLanguage"));
    EXPECT_EQ(Text("btnLanguageLabel"), "DEUTSCH");
    EXPECT_EQ(Text("btnPlayLabel"), "SPIELEN") << "the screen under the popup changed too";
    EXPECT_EQ(h->host().prefs().GetString(Keys::Language), "de");
    for (size_t i = 1; i < TextTable::Codes().size(); ++i) ASSERT_TRUE(h->Tap("btnLanguage"));
    EXPECT_EQ(Text("btnLanguageLabel"), "ENGLISH");
    ASSERT_TRUE(h->Tap("btnHide"));
    h->RunSeconds(0.5);
    EXPECT_EQ(AllTexts(), english) << "ten switches later every text reads as before";

    ASSERT_TRUE(h->Tap("btnSetting"));
    h->RunSeconds(0.5);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(h->Tap("btnLanguage"));
    EXPECT_EQ(Text("btnLanguageLabel"), "РУССКИЙ");
    Launch();
    EXPECT_EQ(Text("btnPlayLabel"), "ИГРАТЬ") << "the choice outlives the session";
}

// Every keyed text of the scene is found and filled in each language, and reads at a size
// close to the English: it shrinks no further than TextFit's minimum, or fits on two lines,
// or still reads at a glance, or shrinks little more than the English in the same box.
// (The layout check of every screen state, in tests/scene, looks at overlaps.)
TEST_F(LanguageTest, EveryTextIsFilledAndReadsAsLargeAsTheEnglish) {
    constexpr float kBelowEnglish = 0.85f;
    constexpr float kSmallestScale = 0.55f;  // still read at a glance on a phone
    std::map<std::string, float> english;  // by object path and occurrence
    for (const std::string& code : TextTable::Codes()) {
        Launch(code);
        ASSERT_EQ(TextTable::Current().language(), code);
        std::map<std::string, int> seen;
        for (const auto& obj : h->engine().scene().objects()) {
            auto* t = obj->GetComponent<engine::UIText>();
            auto* rt = obj->GetComponent<engine::RectTransform>();
            if (!t || !rt || t->textKey.empty()) continue;
            const std::string where = Path(*obj) + "#" + std::to_string(seen[Path(*obj)]++);
            EXPECT_NE(t->text, t->textKey) << code << ": " << where << " has no text";
            EXPECT_EQ(t->text.find('{'), std::string::npos) << code << ": " << where << ": " << t->text;
            const engine::Vec2 box = rt->CanvasRect().size;
            const engine::TextFit::Result fit = engine::TextFit::Fit(t->text, t->fontSize, box.x, box.y, t->bold);
            const float scale = fit.lineHeight / t->fontSize;
            if (code == TextTable::kSource) {
                english[where] = scale;
                continue;
            }
            if (!fit.belowMinimum) continue;  // shrunk a little, or on two lines
            EXPECT_GE(scale, std::min(kSmallestScale, english[where] * kBelowEnglish)) << code << ": " << where << " \"" << t->text << "\" is drawn at " << scale
                                    << " of its size in " << box.x << " x " << box.y;
        }
    }
}

}  // namespace

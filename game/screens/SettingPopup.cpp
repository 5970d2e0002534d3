#include "game/screens/SettingPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Advertising.h"
#include "engine/CanvasGroup.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundName.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/TextTable.h"
#include "game/screens/ControlsPage.h"
#include "game/data/MenuPopup.h"
#include "game/data/Motion.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"

namespace {

void ShowLook(const SettingPopup::SwitchLooks& obj, bool on) {
    if (obj[0]) obj[0]->SetActive(on);
    if (obj[1]) obj[1]->SetActive(!on);
}

// A social reward is still to be had while its key is missing or 0.
bool RewardPending(const engine::Preferences& prefs, const std::string& key) {
    return !prefs.HasKey(key) || prefs.GetInt(key, 0) == 0;
}

}  // namespace

void SettingPopup::Start() {
    CheckOn(Keys::Sound, sound);
    CheckOn(Keys::Vibration, vibration);
    CheckOn(Keys::LeftHand, leftHand);
    // Off unless chosen: a missing key is not written.
    ShowLook(reducedMotion, engine().prefs().GetInt(Keys::ReducedMotion, 0) == 1);
    // The badges follow the stored keys, so a reward taken in an earlier run stays taken.
    CheckAddApple(Keys::MoreGame, addApple[0]);
    CheckAddApple(Keys::Like, addApple[1]);
    CheckAddApple(Keys::JoinGroup, addApple[2]);
    CheckAddApple(Keys::Rate, addApple[3]);
}

void SettingPopup::Show(bool value) {
    ControlUI::Show(value);
    if (!value) return;
    // It always opens on its main page.
    if (controlsPage) controlsPage->gameObject().SetActive(false);
    if (bg) bg->gameObject().SetActive(true);
    // NOTE: the close button stays hidden until the panel is fully in, so the popup can
    // never be closed half-open.
    if (btnHide) btnHide->SetActive(false);
    engine::TweenManager& tweens = engine().tweens();
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        tweens.Fade(*canvasGroup, 1, kAnimSeconds);
    }
    auto closable = [this] {
        if (btnHide) btnHide->SetActive(true);
    };
    if (bg && Motion::Reduced(engine())) {
        // Only the fade; the close button still waits the same time.
        bg->transform().localScale = {1, 1, 1};
        Wait().OnComplete(closable);
    } else if (bg) {
        bg->transform().localScale = {0, 0, 1};
        tweens.Scale(bg->transform(), {1, 1, 1}, kAnimSeconds).OnComplete(closable);
    } else if (btnHide) {
        btnHide->SetActive(true);
    }
}

engine::Tween SettingPopup::Wait() {
    // A tween that moves nothing: it completes in the same phase of the same tick as the
    // scaling it stands in for.
    return engine().tweens().Add(&gameObject(), kAnimSeconds, [](float) {});
}

void SettingPopup::ShowSetting() {
    if (PopupUI::ins) PopupUI::ins->ChangePopup(MenuPopup::Setting);
}

void SettingPopup::HideSetting() {
    engine::TweenManager& tweens = engine().tweens();
    if (canvasGroup) tweens.Fade(*canvasGroup, 0, kAnimSeconds);
    if (btnHide) btnHide->SetActive(false);
    auto close = [] {
        if (PopupUI::ins) PopupUI::ins->ChangePopup(MenuPopup::None);
    };
    if (bg && !Motion::Reduced(engine())) tweens.Scale(bg->transform(), {0, 0, 1}, kAnimSeconds).OnComplete(close);
    else if (bg) Wait().OnComplete(close);
    else close();
}

void SettingPopup::CheckOn(const std::string& key, const SwitchLooks& obj) {
    engine::Preferences& prefs = engine().prefs();
    if (!prefs.HasKey(key)) {
        ShowLook(obj, true);
        prefs.SetInt(key, 1);
        return;
    }
    ShowLook(obj, prefs.GetInt(key, 1) != 0);
}

void SettingPopup::CheckAddApple(const std::string& key, engine::GameObject* obj) {
    if (obj) obj->SetActive(RewardPending(engine().prefs(), key));
}

bool SettingPopup::Toggle(const std::string& key, const SwitchLooks& obj) {
    engine::Preferences& prefs = engine().prefs();
    const bool on = prefs.GetInt(key, 1) != 1;
    ShowLook(obj, on);
    prefs.SetInt(key, on ? 1 : 0);
    return on;
}

void SettingPopup::Sound() {
    const bool on = Toggle(Keys::Sound, sound);
    AudioManager* audio = AudioManager::instance;
    if (!audio) return;
    // The player checks "Sound" on every request, so the key is stored before the music
    // is asked to play.
    if (on) audio->Play(SoundName::Theme);
    else audio->Stop(SoundName::Theme);
}

void SettingPopup::Vibration() { Toggle(Keys::Vibration, vibration); }

void SettingPopup::LeftHand() {
    Toggle(Keys::LeftHand, leftHand);
    // The gameplay screen places its knife column from the key, now and every time it opens.
    if (UI::ins && UI::ins->gamePlay) UI::ins->gamePlay->CheckHand();
}

void SettingPopup::ReducedMotion() {
    engine::Preferences& prefs = engine().prefs();
    const bool on = prefs.GetInt(Keys::ReducedMotion, 0) != 1;
    ShowLook(reducedMotion, on);
    prefs.SetInt(Keys::ReducedMotion, on ? 1 : 0);
}

void SettingPopup::NextLanguage() {
    TextTable& table = TextTable::Current();
    const std::vector<std::string>& codes = TextTable::Codes();
    auto at = std::find(codes.begin(), codes.end(), table.language());
    const std::string next = at == codes.end() || at + 1 == codes.end() ? codes.front() : *(at + 1);
    std::vector<std::string> problems;
    table.Choose(engine().content(), next, problems);
    for (const std::string& p : problems) engine::Log::Error(p);
    engine().prefs().SetString(Keys::Language, next);
    RelocalizeScene(engine().scene());
}

void SettingPopup::ShowControls() {
    if (!controlsPage) return;
    if (bg) bg->gameObject().SetActive(false);
    controlsPage->gameObject().SetActive(true);
}

void SettingPopup::MoreGame() {
    engine().ads().OpenMoreGames();
    Reward(Keys::MoreGame, 0);
}

void SettingPopup::RateGame() {
    engine().ads().OpenRatePage();
    Reward(Keys::Rate, 3);
}

void SettingPopup::JoinGroup() {
    engine().device().OpenURL(groupUrl);
    Reward(Keys::JoinGroup, 2);
}

void SettingPopup::LikePage() {
    engine().device().OpenURL(pageUrl);
    Reward(Keys::Like, 1);
}

void SettingPopup::Reward(const std::string& key, int badge) {
    engine::Preferences& prefs = engine().prefs();
    const bool pending = RewardPending(prefs, key);
    prefs.SetInt(key, 1);
    if (pending && GameManager::ins) GameManager::ins->AddApple(kSocialRewardApples);
    if (addApple[badge]) addApple[badge]->SetActive(false);
}

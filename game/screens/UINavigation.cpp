/*
 * Turns the navigator's back, pause and other-key callbacks into game actions. Back works from the
 * innermost layer outwards (quit question, pause card, running game, popup, then the current
 * screen) and stops at the first that applies. RunOn decides whether there is a game to pause, and
 * PressNamed lets a layer's own button do the closing where there is one.
 */
#include "game/screens/UINavigation.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/UILayer.h"
#include "game/data/Keys.h"
#include "game/play/ControlGame.h"
#include "game/screens/ExpPopup.h"
#include "game/screens/PauseCard.h"
#include "game/screens/PopupUI.h"
#include "game/screens/QuitConfirm.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/Toast.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/data/TextTable.h"

void UINavigation::Awake() {
    engine().navigator().onBack = [this] { Back(); };
    engine().navigator().onPause = [this] { TogglePause(); };
    engine().navigator().onOtherKey = [this](engine::Key key) {
        if (key == engine::Key::M) ToggleSound();
    };
}

void UINavigation::ToggleSound() {
    SettingPopup* settings = PopupUI::ins ? PopupUI::ins->settingPopup : nullptr;
    if (!settings) return;
    // Sound() goes first: the toast reads the stored value after the switch, and a missing key
    // counts as on.
    settings->Sound();
    Toast::Say(Tr(engine().prefs().GetInt(Keys::Sound, 1) == 1 ? "toast.sound_on" : "toast.sound_off"));
}

// The callbacks hold a bare this, so they must not outlive the component.
void UINavigation::OnDestroy() {
    engine().navigator().onBack = nullptr;
    engine().navigator().onPause = nullptr;
    engine().navigator().onOtherKey = nullptr;
}

void UINavigation::OnApplicationPause(bool paused) {
    // Only going away acts; coming back does not resume, and a card already up is left alone.
    if (paused && pauseCard && !pauseCard->Paused() && RunOn()) pauseCard->Pause();
}

bool UINavigation::RunOn() const {
    return UI::ins && UI::ins->current == MenuUI::GamePlay && ControlGame::ins &&
           ControlGame::ins->gameStatus != GameStatus::None;
}

// Name order beats button order: with btnClose listed before btnHide, btnClose is clicked even if
// btnHide comes first in the layer.
bool UINavigation::PressNamed(std::initializer_list<const char*> names) {
    std::vector<engine::ButtonSpot> spots = engine::TopLayerButtons(engine());
    for (const char* name : names)
        for (const engine::ButtonSpot& s : spots)
            if (s.button->gameObject().name == name) {
                // Returns straight after the click, which may change the layer the spots were
                // taken from.
                s.button->Click();
                return true;
            }
    return false;
}

void UINavigation::TogglePause() {
    if (!pauseCard || (quitConfirm && quitConfirm->IsShown())) return;
    if (pauseCard->Paused()) pauseCard->Resume();
    else if (RunOn()) pauseCard->Pause();
}

void UINavigation::Back() {
    if (quitConfirm && quitConfirm->IsShown()) return quitConfirm->No();
    if (pauseCard && pauseCard->Paused()) return pauseCard->Resume();
    // Returns even without a pause card, so back in a run never falls through to leaving the
    // screen.
    if (RunOn()) {
        if (pauseCard) pauseCard->Pause();
        return;
    }
    if (PopupUI* popups = PopupUI::ins) {
        MenuPopup open = popups->OpenPopup();
        if (open == MenuPopup::Setting || open == MenuPopup::Gift || open == MenuPopup::Exp) {
            if (PressNamed({"btnClose", "btnHide", "btnBack"})) return;
            // The settings popup cannot be closed half-open: its close button appears once
            // it is fully in, and Esc waits for it like a finger would.
            if (open == MenuPopup::Setting) return;
            if (open == MenuPopup::Exp && popups->expPopup) popups->expPopup->Show(false);
            else popups->ChangePopup(MenuPopup::None);
            return;
        }
    }
    if (!UI::ins) return;
    if (UI::ins->current == MenuUI::Home) {
        if (!canQuit) return;
        if (quitConfirm) quitConfirm->Ask();
        else engine().RequestQuit();
        return;
    }
    if (PressNamed({"btnBack", "btnClose", "btnHome"})) return;
    if (UI::ins->home) UI::ins->home->ShowHome();
}

#include "game/scene/PauseLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/scene/UiKit.h"
#include "game/screens/KeyHint.h"
#include "game/screens/PauseCard.h"

using uistyle::Palette;

PauseCard* PauseLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiKit::Popup popup = kit.PopupFrame(parent, "PauseCard", "PAUSED", {480, 600}, Palette::kSlate);
    auto* card = popup.root->AddComponent<PauseCard>();
    auto* resume = kit.Button(popup.panel, "btnResume", UiKit::RoleLook("icon_play", "RESUME", Palette::kGreen, {340, 110}),
                              {0, 125}, [card] { card->Resume(); });
    resume->defaultFocus = true;
    kit.Button(popup.panel, "btnHome", UiKit::RoleLook("icon_home", "HOME", Palette::kBlue, {340, 96}), {0, -20},
               [card] { card->GoHome(); });
    kit.Button(popup.panel, "btnQuit", UiKit::RoleLook("icon_close", "QUIT GAME", Palette::kRed, {340, 96}), {0, -145},
               [card] { card->QuitGame(); });
    auto* hint = popup.root->AddComponent<KeyHint>();
    hint->text = kit.Title(popup.panel, "txtResumeHint", "", {0, -240}, uistyle::TypeScale::kSmall, Palette::kMuted, 440);
    hint->format = "{Pause} OR {Back} TO GO ON";
    popup.root->SetActive(false);
    return card;
}

/*
 * Lays out the pause popup, with room for a quit button where one is wanted, and returns its
 * PauseCard with the popup hidden; the buttons call back into that card.
 */
#include "game/scene/PauseLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "game/scene/UiKit.h"
#include "game/screens/KeyHint.h"
#include "game/screens/PauseCard.h"

using uistyle::Palette;

namespace {

// Top to bottom: resume, home, quit (when there is one), the key hint; the card grows
// by one row for the quit button.
constexpr float kRow = 120;

}  // namespace

PauseCard* PauseLayout::Build(UiKit& kit, engine::GameObject* parent, bool canQuit) {
    const float extra = canQuit ? kRow : 0;
    UiKit::Popup popup = kit.PopupFrame(parent, "PauseCard", L("pause.title"), {480, 420 + extra}, Palette::kSlate);
    auto* card = popup.root->AddComponent<PauseCard>();
    // With quit, extra is 120: the panel is 540 high, resume sits at 100, home at -30, quit at
    // -150 and the hint at -242. Without it the panel is 420 high and resume, home and the hint
    // sit at 40, -90 and -182. Either way the hint stays 28 above the panel's bottom edge.
    const float top = 40 + extra / 2;
    auto* resume = kit.Button(popup.panel, "btnResume", UiKit::RoleLook("icon_play", L("pause.resume"), Palette::kGreen, {340, 110}),
                              {0, top}, [card] { card->Resume(); });
    resume->defaultFocus = true;
    kit.Button(popup.panel, "btnHome", UiKit::RoleLook("icon_home", L("common.home"), Palette::kBlue, {340, 96}), {0, top - 130},
               [card] { card->Home(); });
    if (canQuit)
        kit.Button(popup.panel, "btnQuit", UiKit::RoleLook("icon_close", L("pause.quit"), Palette::kRed, {340, 96}),
                   {0, top - 130 - kRow}, [card] { card->QuitGame(); });
    auto* hint = popup.root->AddComponent<KeyHint>();
    hint->text = kit.Title(popup.panel, "txtResumeHint", "", {0, top - 222 - extra}, uistyle::TypeScale::kSmall,
                           Palette::kMuted, 440);
    hint->formatKey = "pause.hint";
    popup.root->SetActive(false);
    return card;
}

/*
 * Builds the settings popup from the top down on one panel: four switch rows, the language row,
 * the controls button, four social buttons and a close button. Each control's handler captures the
 * raw SettingPopup pointer and only calls a method on it, so that component, which sits on the
 * popup's root, must live as long as the buttons do. Build also leaves the popup pointers to the
 * two looks of each switch, the apple badges, the close button and the controls page.
 */
#include "game/scene/SettingLayout.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/scene/ControlsLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/SettingPopup.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

constexpr engine::Vec2 kPanelSize{600, 1000};
// Row centres step down from here: 390, 298, 206 and 114 for the switches, then 22 for the
// language. Rows are 88 high, so a step of 92 leaves a gap of 4.
constexpr float kFirstRowY = 390;
constexpr float kRowStep = 92;
constexpr engine::Vec2 kRowSize{530, 88};
constexpr engine::Vec2 kSwitchSize{150, 64};
constexpr float kSwitchX = 170;
constexpr float kControlsY = -80;
constexpr engine::Vec2 kLanguageButtonSize{250, 70};
constexpr float kLanguageButtonX = 125;
constexpr engine::Vec2 kControlsSize{530, 84};
constexpr float kSocialCaptionY = -140;
constexpr float kSocialTopY = -230;
constexpr float kSocialStepY = 128;
constexpr float kSocialX = 134;
constexpr engine::Vec2 kSocialSize{252, 96};
constexpr engine::Vec2 kBadgeSize{108, 42};

// One switch row: its name in the scene ("btn" + name is its button), the caption the
// player reads, its handler and where its two looks go.
struct SwitchRow {
    const char* name;
    UiLabel caption;
    std::function<void()> onClick;
    // Points into the popup: BuildSwitchRow writes the on look to [0] and the off look to [1].
    SettingPopup::SwitchLooks* looks;
};

// A pill with its knob at the right and green (on), or at the left and grey (off).
engine::GameObject* SwitchLook(UiKit& kit, engine::GameObject* parent, bool on) {
    auto* look = kit.builder().Rect(parent, on ? "On" : "Off", {0, 0}, kSwitchSize);
    const int r = int(kSwitchSize.y / 2);
    const engine::Color track = on ? Palette::kGreen : uistyle::Darker(Palette::kSlate, 0.85f);
    kit.Box(look, "TrackEdge", {0, -3}, kSwitchSize, uistyle::Darker(track, 0.6f), r);
    kit.Box(look, "Track", {0, 0}, kSwitchSize, track, r);
    const float knob = kSwitchSize.y - 12;
    // The knob is 52 wide in a pill 150 wide and 64 high. knobX comes to 43, so the knob ends at
    // 69, 6 short of the pill's edge at 75; the off look mirrors this.
    const float knobX = (kSwitchSize.x - kSwitchSize.y) * 0.5f * (on ? 1.0f : -1.0f);
    // The word goes on the side away from the knob, at about -27 when on, and may take the 82
    // units left beside the knob after a margin.
    kit.Title(look, "State", on ? L("common.on") : L("common.off"), {-knobX * 0.62f, 0}, TypeScale::kSmall + 2,
              on ? Palette::kCream : Palette::kMuted, kSwitchSize.x - knob - 16);
    kit.Box(look, "KnobShadow", {knobX, -3}, {knob, knob}, Palette::kShadow, int(knob / 2));
    kit.Box(look, "Knob", {knobX, 0}, {knob, knob}, Palette::kCream, int(knob / 2));
    return look;
}

// Both looks hang under the one button object and only the on look starts visible, so a press
// works the same in either state. The handler is copied into the button, so row need not outlive
// the call.
void BuildSwitchRow(UiKit& kit, engine::GameObject* panel, const SwitchRow& row, float y) {
    auto* back = kit.Box(panel, std::string(row.name) + "Row", {0, y}, kRowSize, Palette::kPanelInset, 26);
    auto* caption = kit.builder().Text(back, "Caption", row.caption, {-80, 0}, TypeScale::kBody - 4, Palette::kCream,
                                       engine::TextAlign::Left, 320);
    caption->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.6f);
    auto* hit = kit.builder().Rect(back, std::string("btn") + row.name, {kSwitchX, 0}, kSwitchSize);
    // The looks are swapped, so the press area is this separate image of the full switch size:
    // fully transparent, yet a raycast target.
    auto* image = hit->AddComponent<engine::UIImage>();
    image->color = {1, 1, 1, 0};
    image->raycastTarget = true;
    hit->AddComponent<engine::Button>()->onClick = row.onClick;
    (*row.looks)[0] = SwitchLook(kit, hit, true);
    (*row.looks)[1] = SwitchLook(kit, hit, false);
    (*row.looks)[1]->SetActive(false);
}

// The language row: its caption and a button with the language's own name; each press
// switches to the next language.
void BuildLanguageRow(UiKit& kit, engine::GameObject* panel, SettingPopup* popup, float y) {
    auto* back = kit.Box(panel, "LanguageRow", {0, y}, kRowSize, Palette::kPanelInset, 26);
    auto* caption = kit.builder().Text(back, "Caption", L("settings.language"), {-125, 0}, TypeScale::kBody - 4,
                                       Palette::kCream, engine::TextAlign::Left, 250);
    caption->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.6f);
    auto look = UiKit::RoleLook("", L("language.name"), Palette::kTeal, kLanguageButtonSize);
    look.fontSize = TypeScale::kSmall + 2;
    kit.Button(back, "btnLanguage", look, {kLanguageButtonX, 0}, [popup] { popup->NextLanguage(); });
}

// A social button with its "+10" apple badge on the top corner; returns the badge.
engine::GameObject* BuildSocial(UiKit& kit, engine::GameObject* panel, const char* name, const UiLabel& label,
                                engine::Vec2 pos, engine::Color face, std::function<void()> onClick) {
    UiKit::ButtonLook look = UiKit::RoleLook("", label, face, kSocialSize);
    look.fontSize = TypeScale::kCaption + 2;
    engine::Button* button = kit.Button(panel, name, look, pos, std::move(onClick));
    // Hung on the button itself, so it follows the button. Its centre is at (92, 52), 4 above the
    // button's top edge at 48, and its right end at 146 sticks out 20 past the button's side.
    auto* badge = kit.builder().Rect(&button->gameObject(), "addApple",
                                     {kSocialSize.x * 0.5f - 34, kSocialSize.y * 0.5f + 4}, kBadgeSize);
    const int r = int(kBadgeSize.y / 2);
    kit.Box(badge, "Base", {0, -3}, kBadgeSize, uistyle::Darker(Palette::kRed, 0.6f), r);
    kit.Box(badge, "Face", {0, 0}, kBadgeSize, Palette::kRed, r);
    kit.builder().Text(badge, "Amount", "+10", {-16, 0}, TypeScale::kSmall + 2, Palette::kCream,
                       engine::TextAlign::Center, 60);
    kit.builder().Image(badge, "Apple", "apple", {28, 1}, {32, 32});
    return badge;
}

}  // namespace

SettingPopup* SettingLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiKit::Popup frame = kit.PopupFrame(parent, "SettingPopup", L("settings.title"), kPanelSize, Palette::kSlate);
    auto* popup = frame.root->AddComponent<SettingPopup>();
    popup->canvasGroup = kit.builder().Group(frame.root);
    popup->bg = frame.panel->GetComponent<engine::RectTransform>();

    const std::vector<SwitchRow> rows = {
        {"Sound", L("settings.sound"), [popup] { popup->Sound(); }, &popup->sound},
        {"Vibration", L("settings.vibration"), [popup] { popup->Vibration(); }, &popup->vibration},
        {"LeftHand", L("settings.left_hand"), [popup] { popup->LeftHand(); }, &popup->leftHand},
        {"ReducedMotion", L("settings.reduce_motion"), [popup] { popup->ReducedMotion(); }, &popup->reducedMotion},
    };
    for (size_t i = 0; i < rows.size(); ++i)
        BuildSwitchRow(kit, frame.panel, rows[i], kFirstRowY - kRowStep * float(i));

    // Takes the slot after the last switch, at 22 with four of them. The controls button and the
    // social block have fixed places: a fifth switch would put this row at -70, on top of the
    // controls button at -80, so those would have to move down too.
    BuildLanguageRow(kit, frame.panel, popup, kFirstRowY - kRowStep * float(rows.size()));
    kit.Button(frame.panel, "btnControls", UiKit::RoleLook("icon_gamepad", L("controls.title"), Palette::kTeal, kControlsSize),
               {0, kControlsY}, [popup] { popup->ShowControls(); });
    kit.Title(frame.panel, "SocialCaption", L("settings.free_apples"), {0, kSocialCaptionY}, TypeScale::kCaption, Palette::kGold);
    const float y0 = kSocialTopY, y1 = kSocialTopY - kSocialStepY;
    // The addApple index does not follow the order on screen: 0 is more games, 1 the page like, 2
    // the group and 3 the rating. Keep each badge with its index when moving the buttons.
    popup->addApple[0] = BuildSocial(kit, frame.panel, "btnMoreGame", L("settings.more_games"), {-kSocialX, y0}, Palette::kPurple,
                                     [popup] { popup->MoreGame(); });
    popup->addApple[3] = BuildSocial(kit, frame.panel, "btnRate", L("settings.rate_us"), {kSocialX, y0}, Palette::kOrange,
                                     [popup] { popup->RateGame(); });
    popup->addApple[2] = BuildSocial(kit, frame.panel, "btnJoinGroup", L("settings.join_group"), {-kSocialX, y1}, Palette::kBlue,
                                     [popup] { popup->JoinGroup(); });
    popup->addApple[1] = BuildSocial(kit, frame.panel, "btnLike", L("settings.like_page"), {kSocialX, y1}, Palette::kBlue,
                                     [popup] { popup->LikePage(); });

    // Centred at (270, 470), 30 in from the panel's corner, so with a size of 84 it overhangs both
    // edges by 12.
    auto* close = kit.IconButton(frame.panel, "btnHide", "icon_close", Palette::kRed,
                                 {kPanelSize.x / 2 - 30, kPanelSize.y / 2 - 30}, 84, [popup] { popup->HideSetting(); });
    popup->btnHide = &close->gameObject();
    popup->controlsPage = ControlsLayout::Build(kit, frame.root, frame.panel);
    frame.root->SetActive(false);
    return popup;
}

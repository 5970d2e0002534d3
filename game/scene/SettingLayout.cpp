#include "game/scene/SettingLayout.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "game/data/SocialLinks.h"
#include "game/scene/UiBuilder.h"
#include "game/screens/SettingPopup.h"

namespace {

const engine::Color kGold = UiBuilder::Hex(0xffc940);
const engine::Color kGreen = UiBuilder::Hex(0x3fbf5f);
const engine::Color kGrey = UiBuilder::Hex(0x59627a);
const engine::Color kRed = UiBuilder::Hex(0xe0504a);
const engine::Color kBlue = UiBuilder::Hex(0x3b8fe0);
const engine::Color kShade = UiBuilder::Hex(0x10131c, 0.78f);
const engine::Color kPanel = UiBuilder::Hex(0x263046, 0.97f);
const engine::Color kRow = UiBuilder::Hex(0x1b2233);

constexpr engine::Vec2 kPanelSize{600, 900};
constexpr float kFirstRowY = 250;
constexpr float kRowStep = 104;
constexpr engine::Vec2 kRowSize{520, 88};
constexpr engine::Vec2 kSwitchSize{132, 60};
constexpr float kSwitchX = 170;
constexpr float kSocialTopY = -150;
constexpr float kSocialStepY = 118;
constexpr float kSocialX = 134;
constexpr engine::Vec2 kSocialSize{250, 96};
constexpr engine::Vec2 kHomeButtonPos{290, 470};
constexpr engine::Vec2 kHomeButtonSize{96, 96};

// One switch row: its name in the scene, the caption the player reads, its handler and
// where its two looks go.
struct SwitchRow {
    const char* name;
    const char* caption;
    std::function<void()> onClick;
    SettingPopup::SwitchLooks* looks;
};

// A pill with its knob at the right (on) or the left (off).
engine::GameObject* SwitchLook(UiBuilder& b, engine::GameObject* parent, const std::string& name, bool on) {
    auto* look = b.Rect(parent, name, {0, 0}, kSwitchSize);
    b.Image(look, "Track", "ui_button", {0, 0}, kSwitchSize, on ? kGreen : kGrey);
    const float knobX = (kSwitchSize.x - kSwitchSize.y) * 0.5f * (on ? 1.0f : -1.0f);
    b.Text(look, "State", on ? "ON" : "OFF", {-knobX * 0.55f, 0}, 26, engine::Color::White());
    b.Image(look, "Knob", "ui_dot", {knobX, 0}, {kSwitchSize.y - 12, kSwitchSize.y - 12}, engine::Color::White());
    return look;
}

void BuildSwitchRow(UiBuilder& b, engine::GameObject* panel, const SwitchRow& row, float y) {
    auto* back = b.Image(panel, std::string(row.name) + "Row", "ui_panel", {0, y}, kRowSize, kRow);
    b.Text(&back->gameObject(), "Caption", row.caption, {-60, 0}, 36, engine::Color::White(), engine::TextAlign::Left,
           300);
    auto* button = b.Button(&back->gameObject(), std::string("btn") + row.name, "", {kSwitchX, 0}, kSwitchSize,
                            UiBuilder::Hex(0x000000, 0.0f), row.onClick);
    (*row.looks)[0] = SwitchLook(b, &button->gameObject(), "On", true);
    (*row.looks)[1] = SwitchLook(b, &button->gameObject(), "Off", false);
    (*row.looks)[1]->SetActive(false);
}

// A social button with its "+10" apple badge in the top corner.
engine::GameObject* BuildSocial(UiBuilder& b, engine::GameObject* panel, const char* name, const char* label,
                                engine::Vec2 pos, engine::Color color, std::function<void()> onClick) {
    auto* button = b.Button(panel, name, "", pos, kSocialSize, color, std::move(onClick));
    b.Text(&button->gameObject(), "Label", label, {0, -4}, 30, engine::Color::White());
    auto* badge = b.Rect(&button->gameObject(), "addApple", {kSocialSize.x * 0.5f - 24, kSocialSize.y * 0.5f - 6},
                         {88, 40});
    b.Image(badge, "Back", "ui_button", {0, 0}, {88, 40}, kRed);
    b.Text(badge, "Amount", "+10", {-12, 0}, 26, engine::Color::White());
    b.Image(badge, "Apple", "apple", {24, 0}, {30, 30});
    return badge;
}

}  // namespace

SettingPopup* SettingLayout::Build(UiBuilder& b, engine::GameObject* canvas, engine::GameObject* home,
                                   const SocialLinks& links) {
    auto* root = b.Fill(canvas, "SettingPopup");
    auto* popup = root->AddComponent<SettingPopup>();
    popup->canvasGroup = b.Group(root);
    popup->groupUrl = links.groupUrl;
    popup->pageUrl = links.pageUrl;
    b.Image(root, "Shade", "ui_white", {0, 0}, {720, 1280}, kShade)->raycastTarget = true;
    auto* panel = b.Rect(root, "bg", {0, 0}, kPanelSize);
    popup->bg = panel->GetComponent<engine::RectTransform>();
    b.Image(panel, "Panel", "ui_panel", {0, 0}, kPanelSize, kPanel)->raycastTarget = true;
    b.Text(panel, "Title", "SETTINGS", {0, kPanelSize.y * 0.5f - 80}, 60, kGold);

    const std::vector<SwitchRow> rows = {
        {"Sound", "SOUND", [popup] { popup->Sound(); }, &popup->sound},
        {"Vibration", "VIBRATION", [popup] { popup->Vibration(); }, &popup->vibration},
        {"LeftHand", "LEFT HAND", [popup] { popup->LeftHand(); }, &popup->leftHand},
    };
    for (size_t i = 0; i < rows.size(); ++i) BuildSwitchRow(b, panel, rows[i], kFirstRowY - kRowStep * float(i));

    b.Text(panel, "SocialCaption", "FREE APPLES", {0, kSocialTopY + 86}, 32, kGold);
    const float y0 = kSocialTopY, y1 = kSocialTopY - kSocialStepY;
    popup->addApple[0] = BuildSocial(b, panel, "btnMoreGame", "MORE GAMES", {-kSocialX, y0}, kBlue,
                                     [popup] { popup->MoreGame(); });
    popup->addApple[3] = BuildSocial(b, panel, "btnRate", "RATE US", {kSocialX, y0}, kGreen,
                                     [popup] { popup->RateGame(); });
    popup->addApple[2] = BuildSocial(b, panel, "btnJoinGroup", "JOIN GROUP", {-kSocialX, y1}, kBlue,
                                     [popup] { popup->JoinGroup(); });
    popup->addApple[1] = BuildSocial(b, panel, "btnLike", "LIKE PAGE", {kSocialX, y1}, kBlue,
                                     [popup] { popup->LikePage(); });

    auto* close = b.Button(panel, "btnHide", "X", {kPanelSize.x * 0.5f - 50, kPanelSize.y * 0.5f - 50}, {76, 76}, kRed,
                           [popup] { popup->HideSetting(); });
    popup->btnHide = &close->gameObject();
    b.Button(home, "btnSetting", "", kHomeButtonPos, kHomeButtonSize, UiBuilder::Hex(0x263046, 0.9f),
             [popup] { popup->ShowSetting(); });
    root->SetActive(false);
    return popup;
}

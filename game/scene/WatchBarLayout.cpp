/*
 * Builds the whole watch bar in code: a canvas carrying the UIWatchBar, the bar with its five
 * round controls, two lines of text, a progress track and a notice box above it. Each control is
 * both drawn and entered in the component's controls list. The discs have to exist before the
 * icons, which find theirs by name. The caller gets the component back with its pointers filled
 * in.
 */
#include "game/scene/WatchBarLayout.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/scene/UiKit.h"
#include "game/scene/UiStyle.h"
#include "game/screens/UIWatchBar.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

constexpr int kBarOrder = 20;  // above the pause card
constexpr engine::Vec2 kBarPos{0, -588};
constexpr engine::Vec2 kBarSize{720, 104};
constexpr float kControlDiameter = 76;
constexpr float kIconSize = 40;
constexpr float kBackX = -305, kPlayX = -220, kSpeedX = -135, kSkipX = -50, kExportX = 305;
// The text column spans 0 to 250, between the skip disc, which ends at -50 + 38 = -12, and the
// export disc, which begins at 305 - 38 = 267.
constexpr float kTextX = 125, kTextWidth = 250;
constexpr float kCaptionY = 20, kTimeY = -14, kProgressY = -38;
constexpr float kNoticeY = 86;

void Control(UiKit& kit, engine::GameObject* bar, UIWatchBar* watch, UIWatchBar::Action action, const char* name,
             float x, engine::Color face) {
    kit.Box(bar, name, {x, 0}, {kControlDiameter, kControlDiameter}, face, int(kControlDiameter / 2));
    // The entry is in canvas units, so the bar's position is added: back lies at (-305, -588). Its
    // reach is 76 / 2 + 4 = 42, a little past the disc; the left four stand 85 apart, so
    // neighbours do not overlap.
    watch->controls.push_back({action, {kBarPos.x + x, kBarPos.y}, kControlDiameter / 2 + 4});
}

// The disc must already be there under a matching name: "icon_back" looks for "Discicon_back".
engine::UIImage* Icon(UiKit& kit, engine::GameObject* bar, const char* icon) {
    return kit.builder().Image(bar->FindChild(std::string("Disc") + icon), "Icon", icon, {0, 0}, {kIconSize, kIconSize},
                               Palette::kCream);
}

}  // namespace

UIWatchBar* WatchBarLayout::Build(engine::Engine& e) {
    UiKit kit(e);
    UiBuilder& b = kit.builder();
    auto* canvas = e.scene().CreateObject("CanvasWatch");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kBarOrder;
    auto* watch = canvas->AddComponent<UIWatchBar>();
    auto* bar = kit.Box(canvas, "WatchBar", kBarPos, kBarSize, uistyle::WithAlpha(Palette::kPanel, 0.94f), 0);
    kit.Box(bar, "Edge", {0, kBarSize.y / 2 - 2}, {kBarSize.x, 4}, Palette::kOrange, 2);
    using A = UIWatchBar::Action;
    Control(kit, bar, watch, A::Back, "Discicon_back", kBackX, Palette::kSlate);
    Control(kit, bar, watch, A::PlayPause, "Discicon_pause", kPlayX, Palette::kGreen);
    Control(kit, bar, watch, A::Speed, "DiscSpeed", kSpeedX, Palette::kBlue);
    Control(kit, bar, watch, A::Skip, "Discicon_skip", kSkipX, Palette::kSlate);
    Control(kit, bar, watch, A::Export, "Discicon_export", kExportX, Palette::kOrange);
    Icon(kit, bar, "icon_back");
    watch->playIcon = Icon(kit, bar, "icon_pause");
    Icon(kit, bar, "icon_skip");
    Icon(kit, bar, "icon_export");
    watch->speedText = kit.Title(bar->FindChild("DiscSpeed"), "txtSpeed", "1X", {0, 0}, TypeScale::kCaption,
                                 Palette::kCream, kControlDiameter);
    watch->caption = b.Text(bar, "txtRun", "", {kTextX, kCaptionY}, TypeScale::kSmall, Palette::kGold,
                            engine::TextAlign::Center, kTextWidth);
    watch->timeText = b.Text(bar, "txtTime", "0:00", {kTextX, kTimeY}, TypeScale::kSmall, Palette::kCream,
                             engine::TextAlign::Center, kTextWidth);
    auto* track = kit.Box(bar, "Track", {kTextX, kProgressY}, {kTextWidth, 8}, Palette::kPanelInset, 4);
    // Starts as an 8-unit dot at the left end: x is (8 - 250) / 2 = -121, so it begins at -125,
    // the track's left edge.
    watch->progressFill = kit.Box(track, "Fill", {(8 - kTextWidth) / 2, 0}, {8, 8}, Palette::kOrange, 4);
    watch->progressWidth = kTextWidth;
    // A child of the canvas, not of the bar, so the bar's height is added: -588 + 86 = -502. Its
    // lower edge at -530 clears the bar's top at -536.
    auto* notice = kit.Box(canvas, "WatchNotice", {0, kBarPos.y + kNoticeY}, {680, 56},
                           uistyle::WithAlpha(Palette::kPanelInset, 0.92f), 28);
    watch->notice = b.Text(notice, "txtNotice", "", {0, 0}, TypeScale::kSmall, Palette::kCream,
                           engine::TextAlign::Center, 660);
    watch->noticeBox = notice;
    notice->SetActive(false);
    return watch;
}

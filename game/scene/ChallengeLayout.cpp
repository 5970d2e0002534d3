/*
 * Builds the challenge screen: a framed page with a hint and one pressable card per ladder.
 * BuildCard appends one entry to each of the screen's lists, so the card number is the shared
 * index that UIChallenge uses to fill, slide and start a challenge. Names and reward lines are
 * left empty here, because UIChallenge writes them from the records when the screen is shown.
 */
#include "game/scene/ChallengeLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/art/ChallengeArt.h"
#include "game/rewards/ChallengeWin.h"
#include "game/rewards/UIChallenge.h"
#include "game/scene/UiKit.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

// One card per ladder, stacked under the header; they slide in from alternate sides.
constexpr int kCards = art::ChallengeArt::kPictureCount;
// The card centres fall at y 302, 88, -126 and -340. With cards 192 high, the gap of 214 leaves 22
// between them.
constexpr float kFirstCardY = 302;
constexpr float kCardGap = 214;
constexpr engine::Vec2 kCardSize{620, 192};
// A card is 310 to each side of its centre, so at this offset its nearer edge starts 450 from the
// middle.
constexpr float kOffScreenX = 760;
constexpr float kPictureSize = 156;
constexpr float kPipGap = 30;
constexpr float kPipSize = 20;
constexpr float kTextX = -118;  // left edge of the card's texts
// The texts end at x 202, short of the play icon, whose left edge is at 230.
constexpr float kTextWidth = 320;

// The dark rung line on each card reads at this contrast at least.
constexpr float kRungTextContrast = 4.5f;
// One face per card, in card order. A larger picture count needs another colour here, and a
// smaller one does not compile with four listed.
const engine::Color kCardFaces[kCards] = {Palette::kGreen, Palette::kOrange, Palette::kBlue, Palette::kPurple};

engine::UIText* LeftText(UiKit& kit, engine::GameObject* parent, const std::string& name, const UiLabel& text,
                         engine::Vec2 pos, float size, engine::Color color, float width) {
    // Left-aligned texts are placed by their centre: shift by half the width.
    auto* t = kit.builder().Text(parent, name, text, {pos.x + width / 2, pos.y}, size, color, engine::TextAlign::Left,
                                 width);
    t->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.55f);
    t->shadowOffset = {0, -3};
    t->shrinkToFit = true;  // a long name keeps to the card
    return t;
}

void BuildCard(UiKit& kit, engine::GameObject* root, UIChallenge* screen, int i) {
    float y = kFirstCardY - kCardGap * float(i);
    // Even cards wait on the left, odd ones on the right.
    float fromX = i % 2 == 0 ? -kOffScreenX : kOffScreenX;
    UiKit::ButtonLook look;
    look.face = kCardFaces[i];
    look.size = kCardSize;
    look.clickSound = false;  // PlayGame plays the click itself
    // The index is captured by value, so each button keeps its own card number after the build
    // loop has moved on.
    auto* button = kit.Button(root, "btnChallenge" + std::to_string(i), look, {0, y},
                              [screen, i] { screen->PlayGame(i); });
    if (i == 0) button->defaultFocus = true;
    engine::GameObject* face = button->gameObject().FindChild("Face");
    UiBuilder& b = kit.builder();
    // The card's left edge is -310, which puts the picture at -210. Its well ends at -124, just
    // before the texts begin at -118.
    float left = -kCardSize.x / 2;
    kit.Box(face, "PictureWell", {left + 100, 0}, {172, 172}, uistyle::Darker(look.face, 0.7f), 86);
    screen->imageChallenge.push_back(
        b.Image(face, "imageChallenge", art::ChallengeArt::Name(i), {left + 100, 0}, {kPictureSize, kPictureSize}));
    screen->txtName.push_back(
        LeftText(kit, face, "txtName", "", {kTextX, 50}, TypeScale::kBody + 6, Palette::kCream, kTextWidth));
    screen->txtStageChallenge.push_back(LeftText(kit, face, "txtStageChallenge", L("challenge.n", {{"rung", "1"}}), {kTextX, 8},
                                                 TypeScale::kCaption, uistyle::ReadableShade(look.face, kRungTextContrast),
                                                 kTextWidth));
    screen->txtReward.push_back(LeftText(kit, face, "txtReward", "", {kTextX, -28}, TypeScale::kSmall - 2,
                                         uistyle::WithAlpha(Palette::kCream, 0.85f), kTextWidth));
    std::vector<engine::UIImage*> pips;
    // The track is 308 wide and centred on 36, so its left end is -118, in line with the texts
    // above it.
    auto* track = kit.Box(face, "Rungs", {kTextX + kPipGap * 5 + 4, -64}, {kPipGap * 10 + 8, 34}, uistyle::Darker(look.face, 0.6f), 17);
    for (int rung = 0; rung <= ChallengeWin::kLastRung; ++rung) {
        // The 4.5 centres a row of ten: rung 0 sits at -135 and rung 9 at 135. A different number
        // of rungs needs this factor and the track width changed together.
        float x = -kPipGap * 4.5f + kPipGap * float(rung);
        pips.push_back(b.Image(track, "pip" + std::to_string(rung), "ui_dot", {x, 0}, {kPipSize, kPipSize}));
    }
    screen->rungPips.push_back(pips);
    b.Image(face, "Go", "icon_play", {kCardSize.x / 2 - 52, 0}, {56, 56}, Palette::kCream);
    screen->groupBtn.push_back(button->gameObject().GetComponent<engine::RectTransform>());
    // The button is built at its resting place; AnimShow moves it out to posBegin and slides it
    // back to posEnd.
    screen->posBegin.push_back({fromX, y});
    screen->posEnd.push_back({0, y});
}

}  // namespace

UIChallenge* ChallengeLayout::Build(UiKit& kit, engine::GameObject* parent) {
    // The home screen is looked up when the button is pressed, so it need not exist yet while this
    // screen is being built.
    auto* root = kit.ScreenFrame(parent, "UIChallenge", L("challenge.title"), Palette::kOrange, [] { UI::ins->home->ShowHome(); });
    auto* screen = root->AddComponent<UIChallenge>();
    kit.Title(root, "Hint", L("challenge.hint"), {0, 422}, TypeScale::kCaption, Palette::kMuted, 640);
    for (int i = 0; i < kCards; ++i) BuildCard(kit, root, screen, i);
    root->SetActive(false);
    return screen;
}

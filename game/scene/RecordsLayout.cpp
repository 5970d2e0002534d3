/*
 * Builds the records screen: three tabs above one panel that holds three pages of equal size in
 * the same place. The builders fill the lists of UIRecords with pointers to texts, images and
 * buttons, whose contents start empty or as placeholders. Tabs and pages are added in the order
 * runs, ladders, lifetime, and list positions carry that meaning. None of the pages is hidden
 * here, so one has to be chosen through ShowPage before the screen makes sense. The root is left
 * inactive.
 */
#include "game/scene/RecordsLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/scene/UiKit.h"
#include "game/screens/EntryMotion.h"
#include "game/screens/UIRecords.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

// The tabs reach down to 400 - 36 = 364, and the page, centred at -110 with a height of 880,
// reaches up to 330, which leaves 34 between them.
constexpr float kTabsY = 400;
constexpr float kTabGap = 218;
constexpr engine::Vec2 kTabSize{204, 72};
constexpr engine::Vec2 kPagePos{0, -110};
constexpr engine::Vec2 kPageSize{660, 880};
// Best runs: a header line and ten rows, top down, inside the page.
constexpr float kRunsHeaderY = 395;
// Row i is centred at 325 - 77 * i. The tenth lies at -368 and ends at -402, inside the page's
// lower edge at -440; an eleventh would cross it.
constexpr float kFirstRowY = 325;
constexpr float kRowStep = 77;
constexpr engine::Vec2 kRowSize{620, 68};
// Column centres, measured from the middle of the row. They are tight on the right: the date
// column spans 90 to 240 and the watch button starts at 242, so widening one means moving the
// other.
constexpr float kRankX = -262, kKnifeX = -165, kScoreX = -45, kStageX = 60, kDateX = 165, kWatchX = 268;
constexpr float kDateWidth = 150, kWatchDiameter = 52;
// Ladders: one card per challenge.
constexpr float kFirstLadderY = 300;
// Cards sit at 300, 100, -100 and -300. A fifth at -500 would fall off the page, so raising
// kMaxLadders needs a smaller step and smaller cards.
constexpr float kLadderStep = 200;
constexpr engine::Vec2 kLadderSize{620, 180};
// Lifetime: two columns of figure cards.
constexpr float kFigureColumnX = 160;
// With centres at 160 either side and a width of 300, the two columns leave 20 between them and
// end at 310, level with the edges of the run rows.
constexpr float kFirstFigureY = 300;
constexpr float kFigureStep = 200;
constexpr engine::Vec2 kFigureSize{300, 176};
constexpr int kMaxLadders = 4;

const engine::Color kMedals[] = {Palette::kGold, uistyle::Hex(0xc9d3e6), uistyle::Hex(0xd08a4e)};

// Finds a named part of a button, or returns null when the button has no such part. The caller
// stores the result either way.
engine::UIImage* Child(engine::Button* b, const char* name) {
    engine::GameObject* obj = b->gameObject().FindChild(name);
    return obj ? obj->GetComponent<engine::UIImage>() : nullptr;
}

void BuildTabs(UiKit& kit, engine::GameObject* root, UIRecords* records) {
    const char* names[] = {"btnTabRuns", "btnTabLadders", "btnTabLifetime"};
    const UiLabel labels[] = {L("records.best_runs"), L("records.ladders"), L("records.lifetime")};
    for (int i = 0; i < 3; ++i) {
        auto look = UiKit::RoleLook("", labels[i], Palette::kSlate, kTabSize);
        look.fontSize = TypeScale::kCaption;
        // The loop index becomes the page value, so names, labels, the Page values and the list of
        // pages in Build must keep one order. The tabs land at -218, 0 and 218.
        auto page = UIRecords::Page(i);
        auto* tab = kit.Button(root, names[i], look, {kTabGap * float(i - 1), kTabsY},
                               [records, page] { records->ShowPage(page); });
        records->tabs.push_back(tab);
        // Pushed even when null, so that face, base and tab at the same index still belong
        // together. Code that reads these lists has to allow for null.
        records->tabFaces.push_back(Child(tab, "Face"));
        records->tabBases.push_back(Child(tab, "Base"));
    }
}

engine::UIText* Label(UiKit& kit, engine::GameObject* parent, const std::string& name, const UiLabel& text,
                      float x, float y, float size, engine::Color color, float width) {
    return kit.builder().Text(parent, name, text, {x, y}, size, color, engine::TextAlign::Center, width);
}

void BuildRuns(UiKit& kit, engine::GameObject* page, UIRecords* records) {
    UiBuilder& b = kit.builder();
    const float headerSize = TypeScale::kSmall;
    Label(kit, page, "HeadRank", "#", kRankX, kRunsHeaderY, headerSize, Palette::kMuted, 60);
    Label(kit, page, "HeadKnife", L("records.knife"), kKnifeX, kRunsHeaderY, headerSize, Palette::kMuted, 120);
    Label(kit, page, "HeadScore", L("common.score"), kScoreX, kRunsHeaderY, headerSize, Palette::kMuted, 140);
    Label(kit, page, "HeadStage", L("common.stage"), kStageX, kRunsHeaderY, headerSize, Palette::kMuted, 120);
    Label(kit, page, "HeadDate", L("records.date"), kDateX, kRunsHeaderY, headerSize, Palette::kMuted, kDateWidth);
    Label(kit, page, "HeadWatch", L("records.watch"), kWatchX, kRunsHeaderY, headerSize, Palette::kMuted, 90);
    for (int i = 0; i < 10; ++i) {
        // Collects pointers to the parts of one row. It is copied into the list at the end of the
        // loop body, so each field must be set before that.
        UIRecords::RunRow row;
        const float y = kFirstRowY - kRowStep * float(i);
        // Even rows use the full inset colour and odd ones a fainter version, which stripes the
        // table.
        const engine::Color inset = i % 2 == 0 ? Palette::kPanelInset : uistyle::WithAlpha(Palette::kPanelInset, 0.55f);
        row.row = kit.Box(page, "Run" + std::to_string(i + 1), {0, y}, kRowSize, inset, 24);
        // Only the first three rows read kMedals, which has exactly three entries. The same test
        // picks dark rank digits for the bright medals and light digits for the slate discs.
        const engine::Color medal = i < 3 ? kMedals[i] : Palette::kSlate;
        auto* disc = kit.Box(row.row, "RankDisc", {kRankX, 0}, {50, 50}, medal, 25);
        row.rank = Label(kit, disc, "txtRank", std::to_string(i + 1), 0, 0, TypeScale::kCaption,
                         i < 3 ? Palette::kInk : Palette::kCream, 50);
        // The knife lies on its side, point to the right.
        auto* stand = b.Rect(row.row, "KnifeStand", {kKnifeX, 0}, {22, 106});
        // Turning the stand instead of the picture leaves the image an upright 22 by 106 rectangle
        // inside it, so another knife sprite can be put in without handling rotation.
        stand->transform.localRotation = -90;
        row.knife = b.Image(stand, "imageKnife", "knife_0", {0, 0}, {22, 106});
        row.knife->preserveAspect = true;
        row.score = kit.Title(row.row, "txtScore", "0", {kScoreX, 0}, TypeScale::kBody + 4,
                              i == 0 ? Palette::kGold : Palette::kCream, 140);
        row.stage = Label(kit, row.row, "txtStage", "1", kStageX, 0, TypeScale::kCaption, Palette::kCream, 100);
        row.date = Label(kit, row.row, "txtDate", "", kDateX, 0, TypeScale::kSmall, Palette::kMuted, kDateWidth);
        // The click passes the index from zero, while the button's name counts from one: btnWatch1
        // calls Watch(0). It starts hidden, since a row has no run to show until it is filled.
        row.watch = kit.IconButton(row.row, "btnWatch" + std::to_string(i + 1), "icon_play", Palette::kGreen,
                                   {kWatchX, 0}, kWatchDiameter, [records, i] { records->Watch(i); });
        row.watch->gameObject().SetActive(false);
        // Only the top row gets a sticker, so code that uses best should look at row 0 alone.
        if (i == 0) {
            // The sticker of a run that just beat every other, on the row's corner.
            auto* best = b.Rect(row.row, "imageBest", {190, 38}, {150, 44});
            kit.Box(best, "Base", {0, -3}, {150, 40}, uistyle::Darker(Palette::kGold, 0.6f), 20);
            kit.Box(best, "Face", {0, 0}, {150, 40}, Palette::kGold, 20);
            // A clear shadow keeps the dark letters crisp on gold.
            kit.Title(best, "Label", L("common.new_best"), {0, 0}, TypeScale::kSmall - 2, Palette::kInk, 140)->shadowColor.a = 0;
            best->transform.localRotation = 6;
            best->SetActive(false);
            row.best = best;
        }
        records->runRows.push_back(row);
    }
    // Shares the page with the rows, and both are left active; noRuns and each row's own object
    // are the handles for showing one or the other.
    auto* empty = b.Rect(page, "NoRuns", {0, 60}, {600, 300});
    b.Image(empty, "Icon", "icon_leaderboard", {0, 70}, {140, 140}, uistyle::WithAlpha(Palette::kMuted, 0.5f));
    kit.Title(empty, "Text", L("records.no_runs"), {0, -40}, TypeScale::kHeading - 8, Palette::kCream, 560);
    kit.Title(empty, "Hint", L("records.no_runs_hint"), {0, -100}, TypeScale::kCaption, Palette::kMuted, 560);
    records->noRuns = empty;
}

void BuildLadders(UiKit& kit, engine::GameObject* page, UIRecords* records) {
    UiBuilder& b = kit.builder();
    // Builds the full number of cards up front with empty logo, name and rung; the stored rows are
    // what gets filled in later.
    for (int i = 0; i < kMaxLadders; ++i) {
        UIRecords::LadderRow row;
        const float y = kFirstLadderY - kLadderStep * float(i);
        row.row = kit.Box(page, "Ladder" + std::to_string(i + 1), {0, y}, kLadderSize, Palette::kPanelInset, 30);
        // Made before the logo so that the faint disc lies behind it.
        b.Image(row.row, "LogoGlow", "ui_dot", {-220, 0}, {170, 170}, uistyle::WithAlpha(Palette::kOrange, 0.16f));
        row.logo = b.Image(row.row, "logo", "", {-220, 0}, {124, 124});
        row.logo->preserveAspect = true;
        row.name = kit.Title(row.row, "txtName", "", {70, 45}, TypeScale::kBody, Palette::kCream, 400);
        auto* rung = kit.Box(row.row, "RungPlate", {70, -12}, {300, 50}, uistyle::WithAlpha(Palette::kOrange, 0.9f), 25);
        row.rung = kit.Title(rung, "txtRung", "", {0, 0}, TypeScale::kCaption, Palette::kCream, 290);
        Label(kit, row.row, "FastestCaption", L("records.fastest_win"), -10, -60, TypeScale::kSmall, Palette::kMuted, 200);
        row.fastest = Label(kit, row.row, "txtFastest", "", 170, -60, TypeScale::kCaption, Palette::kGold, 200);
        records->ladderRows.push_back(row);
    }
}

void BuildLifetime(UiKit& kit, engine::GameObject* page, UIRecords* records) {
    // One colour per figure, read by index: the list must be at least as long as kFigureNames.
    const engine::Color accents[] = {Palette::kBlue,  Palette::kTeal,   Palette::kGreen, Palette::kGold,
                                     Palette::kRed,   Palette::kOrange, Palette::kPurple, Palette::kGold};
    int i = 0;
    for (const char* name : UIRecords::kFigureNames) {
        // The index fills left, then right, then the next row down. For i = 5, x is 160 and y is
        // 300 - 200 * 2 = -100, because i / 2 drops the remainder.
        const float x = i % 2 == 0 ? -kFigureColumnX : kFigureColumnX;
        const float y = kFirstFigureY - kFigureStep * float(i / 2);
        auto* card = kit.Box(page, std::string("Figure") + std::to_string(i + 1), {x, y}, kFigureSize,
                             Palette::kPanelInset, 30);
        kit.Box(card, "Accent", {0, 78}, {260, 8}, accents[i], 4);
        records->figures.push_back(kit.Title(card, "txtValue", "0", {0, 14}, TypeScale::kHeading, accents[i], 280));
        // The text key is built from the figure's name, so a new name also needs its
        // records.figure entry. Position n in figures belongs to name n.
        kit.builder().Text(card, "Caption", L(std::string("records.figure.") + name), {0, -52}, TypeScale::kSmall, Palette::kMuted,
                           engine::TextAlign::Center, 280);
        ++i;
    }
}

}  // namespace

UIRecords* RecordsLayout::Build(UiKit& kit, engine::GameObject* parent) {
    // The frame gets no callback: UIRecords sits on the root that this call returns, so it does
    // not exist yet. The back button is added once it does.
    auto* root = kit.ScreenFrame(parent, "UIRecords", L("records.title"), Palette::kRed, nullptr);
    auto* records = root->AddComponent<UIRecords>();
    kit.IconButton(root, "btnBack", "icon_back", Palette::kSlate, {-290, UiKit::kScreenHeaderY}, 96, [records] { records->Back(); });
    BuildTabs(kit, root, records);
    auto* panel = kit.Panel(root, "Panel", kPagePos, kPageSize);
    panel->AddComponent<EntryMotion>()->kind = EntryMotion::Kind::Rise;
    // The header belongs to the frame and is looked up by name; if it is not found, it simply gets
    // no motion.
    if (auto* header = root->FindChild("Header")) header->AddComponent<EntryMotion>()->kind = EntryMotion::Kind::Drop;
    const char* pageNames[] = {"PageRuns", "PageLadders", "PageLifetime"};
    // The pages must be in the list before the builders below index it. As children of the panel
    // they share its entry motion.
    for (const char* name : pageNames) records->pages.push_back(kit.builder().Rect(panel, name, {0, 0}, kPageSize));
    BuildRuns(kit, records->pages[0], records);
    BuildLadders(kit, records->pages[1], records);
    BuildLifetime(kit, records->pages[2], records);
    root->SetActive(false);
    return records;
}

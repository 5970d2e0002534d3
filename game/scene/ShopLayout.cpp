/*
 * Builds the knife shop in two steps. Build makes the UIShop component and its bg panel with the
 * showcase, header, counter, unlock and bottom controls, and gives the shop a template for knife
 * tiles. BuildPages then adds a sideways strip of pages, a pager and a row of dots to that panel
 * and hands over the grid measures, so it needs a shop that Build has made. Several controls are
 * stacked on one spot, such as the knife counter and the use-all button, and some of them start
 * hidden. Presses end up in UIShop methods.
 */
#include "game/scene/ShopLayout.h"

#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/scene/UiKit.h"
#include "game/screens/ButtonFeel.h"
#include "game/screens/UI.h"
#include "game/shop/ShopKnifeItem.h"
#include "game/shop/SnapPager.h"
#include "game/shop/UIShop.h"

using uistyle::Palette;
using uistyle::TypeScale;

namespace {

using engine::Vec2;

// A deep night-blue room; blue tiles for owned knives, slate ones for locked knives; gold
// for the equipped frame, white for the selected locked one.
constexpr engine::Color kRoom = uistyle::Hex(0x151b2b);
constexpr engine::Color kShowcaseBand = uistyle::Hex(0x1e2740);
constexpr engine::Color kTileLocked = uistyle::Hex(0x56627f);
constexpr engine::Color kTileOwned = uistyle::Hex(0x2f6fd6);
constexpr engine::Color kSlot = uistyle::Hex(0x8c97b3);
constexpr engine::Color kSwitchOff = uistyle::Hex(0x5a6684);

// Layout, canvas units (720 x 1280, origin at the centre, y up).
constexpr Vec2 kBackPos{-296, 572};
constexpr float kBackDiameter = 84;
constexpr Vec2 kHeaderPos{0, 572};
constexpr Vec2 kApplesPos{256, 572};
constexpr Vec2 kCounterPos{-238, 452};
constexpr Vec2 kWatchPos{242, 452};
constexpr Vec2 kShowcasePos{0, 370};
constexpr float kShowcaseScale = 1.35f;
constexpr float kRaysSize = 560;
constexpr Vec2 kUnlockPos{0, 204};
constexpr Vec2 kUnlockSize{280, 72};
constexpr Vec2 kTitlePos{0, 136};
constexpr Vec2 kViewportPos{0, -170};
constexpr Vec2 kPageSize{720, 620};
constexpr int kGridColumns = 4;
constexpr Vec2 kFirstCell{-240, 212};
// With a step of 160 the four columns stand at -240, -80, 80 and 240. Tiles are 140 wide, which
// leaves 20 between them and 50 to either edge of the page.
constexpr Vec2 kCellStep{160, 150};
constexpr float kTileDepth = 6;
constexpr float kCellKnifeTilt = -45;  // tip to the upper right, as knives hang on a rack
constexpr float kCellKnifeScale = 0.82f;
constexpr float kDotsY = -512;
constexpr float kDotSpacing = 34;
constexpr Vec2 kBottomPos{0, -584};
constexpr Vec2 kRandomSize{440, 86};

// Icons and captions go on the face rather than on the button's root, so that they move with it
// when the button sinks. This relies on UiKit naming that child "Face".
engine::GameObject* FaceOf(engine::Button* button) { return button->gameObject().FindChild("Face"); }

// The factory captures nothing: it makes a short-lived UiKit from the engine it is passed and
// returns a root without a parent. ShopKnifeItem is given pointers to the frames, the blue tile
// and the knife images.
engine::Template ItemTemplate() {
    return {"ShopKnifeItem", [](engine::Engine& e) {
                UiKit kit(e);
                UiBuilder& b = kit.builder();
                auto* root = b.Rect(nullptr, "ShopKnifeItem", {}, {140, 140 + kTileDepth});
                auto* item = root->AddComponent<ShopKnifeItem>();
                auto* button = root->AddComponent<engine::Button>();
                // The shop is looked up at the moment of the press, since the template holds no
                // pointer to one; without a shop the press does nothing.
                button->onClick = [item] {
                    if (UI::ins && UI::ins->shop) UI::ins->shop->TileClicked(item);
                };
                item->btnUnlock = button;
                // Both frames are made before the tile, so the tile is drawn over them and only
                // their rim shows, 8 units at each side: (156 - 140) / 2.
                item->boderWhite = &b.Image(root, "boderWhite", "shop_frame", {}, {156, 156})->gameObject();
                item->boderYellow = &b.Image(root, "boderYellow", "shop_frame", {}, {156, 156}, Palette::kGold)->gameObject();
                // The base sits 3 below the middle and the face 3 above it. Together they fill the
                // root's height of 146, and 6 units of the base show below the face.
                b.Image(root, "Base", "shop_cell", {0, -kTileDepth / 2}, {140, 140}, uistyle::Darker(kTileLocked, 0.55f));
                // The tile sinks onto its base when pressed, like every button of the game.
                auto* face = b.Rect(root, "Face", {0, kTileDepth / 2}, {140, 140});
                b.Image(face, "tile", "shop_cell", {}, {140, 140}, kTileLocked);
                // Same size and place as the slate tile beneath it, so the tile looks blue while
                // this image is shown and slate while it is hidden.
                item->bgBlue = b.Image(face, "bgBlue", "shop_cell", {}, {140, 140}, kTileOwned);
                b.Image(face, "slot", "shop_slot", {}, {140, 140}, kSlot);
                auto* holder = b.Rect(face, "knife", {}, {140, 140});
                // Turned and scaled on the holder, so that the knife and its shadow keep the same
                // tilt and size.
                holder->transform.localRotation = kCellKnifeTilt;
                holder->transform.localScale = engine::Vec3::One() * kCellKnifeScale;
                item->imageShadow = b.Image(holder, "imageShadow", "", {}, {33, 160});
                item->imageKnife = b.Image(holder, "imageKnife", "", {}, {33, 160});
                auto* feel = root->AddComponent<ButtonFeel>();
                feel->button = button;
                feel->face = face->GetComponent<engine::RectTransform>();
                // The same offset the face was made with. A sink of 4.2 takes the face from 3 down
                // to -1.2, so 1.8 units of the base still show under a pressed tile.
                feel->restPosition = {0, kTileDepth / 2};
                feel->sinkUnits = kTileDepth * 0.7f;
                feel->pressSeconds = uistyle::Shapes::kPressSeconds;
                item->boderWhite->SetActive(false);
                item->boderYellow->SetActive(false);
                return root;
            }};
}

void BuildTop(UiKit& kit, engine::GameObject* bg, UIShop* shop) {
    UiBuilder& b = kit.builder();
    shop->btnBack = kit.IconButton(bg, "btnBack", "icon_back", Palette::kSlate, kBackPos, kBackDiameter,
                                   [shop] { shop->Back(); });
    b.Group(&shop->btnBack->gameObject());
    auto* header = kit.Box(bg, "Header", kHeaderPos, {260, 84}, Palette::kBlue, 28);
    kit.Box(header, "HeaderShine", {0, 15}, {240, 30}, {1, 1, 1, 0.15f}, 15);
    kit.Title(header, "Title", L("shop.title"), {0, 0}, TypeScale::kHeading - 8, Palette::kCream, 240);
    auto* apples = kit.Box(bg, "Apples", kApplesPos, {176, 64}, uistyle::WithAlpha(Palette::kPanelInset, 0.9f), 32);
    b.Image(apples, "AppleIcon", "apple", {58, 2}, {50, 50});
    shop->txtApple = kit.Title(apples, "txtApple", "0", {-22, 0}, TypeScale::kBody, Palette::kCream, 120);
}

void BuildShowcase(UiKit& kit, engine::GameObject* bg, UIShop* shop) {
    UiBuilder& b = kit.builder();
    auto* show = b.Rect(bg, "Showcase", kShowcasePos, {400, 400});
    auto* rays1 = b.Image(show, "flare1", "shop_rays", {}, {kRaysSize, kRaysSize}, uistyle::WithAlpha(Palette::kGold, 0.22f));
    auto* rays2 = b.Image(show, "flare2", "shop_rays", {}, {kRaysSize, kRaysSize}, uistyle::WithAlpha(Palette::kCream, 0.12f));
    // Turned by 12 degrees so that the two flares, which use the same picture at the same size, do
    // not line up.
    rays2->gameObject().transform.localRotation = 12;
    shop->flare1 = rays1->gameObject().GetComponent<engine::RectTransform>();
    shop->flare2 = rays2->gameObject().GetComponent<engine::RectTransform>();
    b.Image(show, "glow", "shop_glow", {}, {300, 300}, uistyle::WithAlpha(Palette::kCream, 0.35f));
    // A soft pool of shadow under the knife's pommel, as if it stood on a plinth.
    b.Image(show, "plinth", "shop_glow", {0, -150}, {170, 34}, uistyle::WithAlpha(Palette::kInk, 0.55f));
    auto* holder = b.Rect(show, "knife", {}, {60, 290});
    // Scaling the holder enlarges the picture inside it: 40 x 192 shows as 54 x 259.
    holder->transform.localScale = engine::Vec3::One() * kShowcaseScale;
    shop->imageKnifeSelect = b.Image(holder, "imageKnifeSelect", "knife_0", {}, {40, 192});
}

// The knife counter and the use-all button take the same spot at the upper left, the button 8
// further right, so they are meant to be seen one at a time. The counter is the one visible at the
// start.
void BuildCounter(UiKit& kit, engine::GameObject* bg, UIShop* shop) {
    UiBuilder& b = kit.builder();
    auto* counter = kit.Box(bg, "Counter", kCounterPos, {210, 72}, uistyle::WithAlpha(Palette::kPanelInset, 0.9f), 36);
    shop->objKnife = &b.Image(counter, "objKnife", "ui_knife_icon", {-66, 0}, {15, 60}, Palette::kGold)->gameObject();
    shop->txtCountKnife = kit.Title(counter, "txtCountKnife", "0/20", {18, 0}, TypeScale::kBody + 4, Palette::kCream, 150);
    auto look = UiKit::RoleLook("", "", Palette::kSlate, {236, 64});
    auto* useAll = kit.Button(bg, "btnUseAll", look, kCounterPos + Vec2{8, 0}, [shop] { shop->UseAllKnife(); });
    auto* face = FaceOf(useAll);
    kit.Title(face, "Label", L("shop.use_all"), {-38, 0}, TypeScale::kCaption - 2, Palette::kCream, 150);
    auto* on = kit.Box(face, "on", {72, 0}, {72, 42}, Palette::kGreen, 21);
    kit.Title(on, "Label", L("common.on"), {0, 0}, TypeScale::kSmall, Palette::kCream, 72);
    auto* off = kit.Box(face, "off", {72, 0}, {72, 42}, kSwitchOff, 21);
    kit.Title(off, "Label", L("common.off"), {0, 0}, TypeScale::kSmall, Palette::kMuted, 72);
    // Despite its name this is the whole button, so hiding it takes the caption and both badges
    // away too.
    shop->txtUseAll = &useAll->gameObject();
    // Entry 0 is the on badge and entry 1 the off badge. They lie on top of each other at (72, 0),
    // and both stay active here; only the button around them is hidden.
    shop->useAllKnife = {on, off};
    shop->txtUseAll->SetActive(false);
}

void BuildWatch(UiKit& kit, engine::GameObject* bg, UIShop* shop) {
    auto* watch = kit.Button(bg, "btnWatch", UiKit::RoleLook("icon_video", L("shop.free"), Palette::kBlue, {210, 76}), kWatchPos,
                             [shop] { shop->WatchVideo(); });
    // The reward, stuck on the button's corner like a sticker.
    kit.builder().Image(FaceOf(watch), "Apple", "apple", {98, 34}, {44, 44});
    // btnWatch is the group put on the button's object, not the Button itself, so it covers the
    // label and the sticker as well.
    shop->btnWatch = kit.builder().Group(&watch->gameObject());
}

// Three alternatives stacked in one place: a price in apples, a video offer and a line of text.
// Only the text starts hidden. Both buttons call the same UnlockKnife without saying which was
// pressed, so the way to unlock has to come from the shop's own state.
void BuildUnlockButton(UiKit& kit, engine::GameObject* bg, UIShop* shop) {
    UiBuilder& b = kit.builder();
    auto* group = b.Rect(bg, "btnUnlock", kUnlockPos, kUnlockSize);
    auto* apple = kit.Button(group, "btnApple", UiKit::RoleLook("", "", Palette::kGreen, kUnlockSize), {},
                             [shop] { shop->UnlockKnife(); });
    b.Image(FaceOf(apple), "Apple", "apple", {-62, 2}, {50, 50});
    shop->txtCostApple = kit.Title(FaceOf(apple), "txtCostApple", "0", {34, 0}, TypeScale::kButton, Palette::kCream, 160);
    auto* video = kit.Button(group, "btnVideo", UiKit::RoleLook("", "", Palette::kBlue, kUnlockSize), {},
                             [shop] { shop->UnlockKnife(); });
    b.Image(FaceOf(video), "Icon", "icon_video", {-92, 0}, {44, 44}, Palette::kCream);
    shop->txtVideo = kit.Title(FaceOf(video), "txtVideo", "", {26, 0}, TypeScale::kBody, Palette::kCream, 200);
    auto* origin = kit.Box(group, "objOrigin", {}, {kUnlockSize.x + 40, kUnlockSize.y - 8},
                           uistyle::WithAlpha(Palette::kPanelInset, 0.92f), 32);
    shop->txtOrigin = kit.Title(origin, "txtOrigin", "", {0, 0}, TypeScale::kCaption, Palette::kMuted, kUnlockSize.x + 20);
    shop->objOrigin = origin;
    origin->SetActive(false);
    shop->btnUnlock = group;
    shop->btnApple = &apple->gameObject();
    shop->btnVideo = &video->gameObject();
}

// The random-unlock button and the progress bar share kBottomPos. The bar starts hidden, and the
// shop gets pointers to both.
void BuildBottom(UiKit& kit, engine::GameObject* bg, UIShop* shop) {
    UiBuilder& b = kit.builder();
    auto* group = b.Rect(bg, "unlockButton", kBottomPos, kRandomSize);
    auto* random = kit.Button(group, "btnUnlockRandom", UiKit::RoleLook("", "", Palette::kGreen, kRandomSize), {},
                              [shop] { shop->UnlockRandom(); });
    auto* face = FaceOf(random);
    kit.Title(face, "Caption", L("shop.random"), {-78, 0}, TypeScale::kButton - 6, Palette::kCream, 220);
    b.Image(face, "Apple", "apple", {68, 2}, {46, 46});
    shop->txtCostUnlockRandom = b.Text(face, "txtCostUnlockRandom", "0", {150, 0}, TypeScale::kButton - 6,
                                       Palette::kCream, engine::TextAlign::Left, 110);
    shop->unlockButton = group;
    shop->btnUnlockRandom = random;
    b.Group(&random->gameObject());

    // The page's progress: a bar, and the count beside it where it stays readable.
    auto* bar = b.Rect(bg, "slideKnifeInPage", kBottomPos, {560, 40});
    kit.Box(bar, "Back", {-60, 0}, {420, 40}, Palette::kPanelInset, 20);
    auto* fill = kit.Box(bar, "Fill", {-270, 0}, {420, 40}, Palette::kGold, 20);
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // With the pivot at its left end the fill hangs from x -270, which is the left edge of the
    // back: -60 - 420 / 2. A change of width then moves only the right end.
    fillRect->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fillRect;
    shop->slideKnifeInPage = slider;
    shop->txtCountKinfeSlider = kit.Title(bar, "txtCountKinfeSlider", "0/0", {215, 0}, TypeScale::kBody, Palette::kCream, 130);
    bar->SetActive(false);
}

}  // namespace

// Later children are drawn over earlier ones, so the room and band come first and each plate comes
// before its text. The pages are left to BuildPages, which finds the panel through shop->bg.
UIShop* ShopLayout::Build(UiKit& kit, engine::GameObject* parent) {
    UiBuilder& b = kit.builder();
    // The shop's own object stays active (see UIShop); showing it switches the panel.
    auto* root = b.Fill(parent, "UIShop");
    auto* shop = root->AddComponent<UIShop>();
    shop->knifeTemplate = ItemTemplate();
    auto* bg = b.Rect(root, "bg", {}, {720, 1280});
    shop->bg = bg->GetComponent<engine::RectTransform>();
    // Covers the whole panel and takes raycasts, so a press between the shop's controls stops here
    // instead of reaching a screen underneath.
    b.Image(bg, "Room", "ui_white", {}, {720, 1280}, kRoom)->raycastTarget = true;
    b.Image(bg, "Band", "ui_white", {0, 370}, {720, 420}, kShowcaseBand);
    BuildShowcase(kit, bg, shop);
    BuildTop(kit, bg, shop);
    BuildCounter(kit, bg, shop);
    BuildWatch(kit, bg, shop);
    BuildUnlockButton(kit, bg, shop);
    kit.Box(bg, "namePlate", kTitlePos, {380, 58}, uistyle::WithAlpha(Palette::kPanelInset, 0.8f), 29);
    shop->namePage = kit.Title(bg, "namePage", "", kTitlePos, TypeScale::kHeading - 14, Palette::kGold, 350);
    BuildBottom(kit, bg, shop);
    bg->SetActive(false);
    return shop;
}

// Call it once, after Build: it reads shop.bg and appends to the shop's lists without clearing
// them, so a second call would double the pages and dots. Entry i of pages, pageScrolls and
// groupIconDot belongs to page i; keep the three in step.
void ShopLayout::BuildPages(UiKit& kit, UIShop& shop, const std::vector<PageScroll>& pages) {
    UiBuilder& b = kit.builder();
    engine::GameObject* bg = &shop.bg->gameObject();
    auto* viewport = b.Rect(bg, "Viewport", kViewportPos, kPageSize);
    auto* strip = b.Rect(viewport, "Content", {}, kPageSize);
    auto* pager = viewport->AddComponent<SnapPager>();
    pager->content = strip->GetComponent<engine::RectTransform>();
    pager->viewport = viewport->GetComponent<engine::RectTransform>();
    pager->pageWidth = kPageSize.x;
    pager->pageCount = int(pages.size());
    UIShop* shopPtr = &shop;
    // The page number is dropped, because ActiveIconDot takes no argument.
    pager->onPageChange = [shopPtr](int) { shopPtr->ActiveIconDot(); };
    // One pager under two names: both fields point to the same component.
    shop.scrollSnap = pager;
    shop.scroll = pager;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Pages lie side by side in the strip. Page 2 sits at x 1440, so the strip has to move
        // 1440 to the left to bring it into the viewport.
        auto* page = b.Rect(strip, "Page" + std::to_string(i), {kPageSize.x * float(i), 0}, kPageSize);
        pager->pages.push_back(page);
        shop.pages.push_back(page);
        shop.pageScrolls.push_back(pages[i]);
        // A page without knives of its own shows the knives owned from the start.
        if (pages[i].idKnifeMin == -1) {
            shop.extraKnifePanels.push_back(page);
            kit.Title(page, "Hint", L("shop.more_knives"), {0, -150},
                      TypeScale::kCaption, Palette::kMuted);
        }
    }
    // Centres the row of dots: four pages give -34 * 3 / 2 = -51, so the dots stand at -51, -17,
    // 17 and 51.
    float left = -kDotSpacing * float(pages.size() - 1) * 0.5f;
    for (size_t i = 0; i < pages.size(); ++i) {
        Vec2 pos{left + kDotSpacing * float(i), kDotsY};
        // The faint dot of 16 stays as a backing, and the gold one of 22 covers it while shown.
        // Only the gold dots are handed to the shop.
        b.Image(bg, "dotBack" + std::to_string(i), "ui_dot", pos, {16, 16}, uistyle::WithAlpha(Palette::kCream, 0.25f));
        shop.groupIconDot.push_back(&b.Image(bg, "dot" + std::to_string(i), "ui_dot", pos, {22, 22}, Palette::kGold)->gameObject());
    }
    // Only the grid's measures are passed on; no tile is made here.
    shop.gridColumns = kGridColumns;
    shop.gridFirstCell = kFirstCell;
    shop.gridStep = kCellStep;
}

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
#include "game/scene/UiBuilder.h"
#include "game/screens/UI.h"
#include "game/shop/ShopKnifeItem.h"
#include "game/shop/SnapPager.h"
#include "game/shop/UIShop.h"

namespace {

using engine::Vec2;

// Colours of the collection: a deep night-blue room, blue tiles for owned knives, slate
// tiles for locked ones, gold for the equipped frame and the prices.
const engine::Color kRoom = UiBuilder::Hex(0x161c2c);
const engine::Color kRoomBand = UiBuilder::Hex(0x1f2740);
const engine::Color kTileLocked = UiBuilder::Hex(0x5a6684);
const engine::Color kTileOwned = UiBuilder::Hex(0x2f6fd6);
const engine::Color kSlot = UiBuilder::Hex(0x8c97b3);
const engine::Color kGold = UiBuilder::Hex(0xffc940);
const engine::Color kGreen = UiBuilder::Hex(0x3fbf5f);
const engine::Color kBlue = UiBuilder::Hex(0x3b8fe0);
const engine::Color kRed = UiBuilder::Hex(0xe0504a);

// Layout, canvas units (720 x 1280, origin at the centre, y up).
constexpr Vec2 kBackPos{-285, 585};
constexpr Vec2 kCounterPos{-240, 470};
constexpr Vec2 kApplesPos{250, 585};
constexpr Vec2 kWatchPos{245, 470};
constexpr Vec2 kShowcasePos{0, 395};
constexpr float kShowcaseScale = 1.35f;
constexpr float kRaysSize = 560;
constexpr Vec2 kUnlockPos{0, 228};
constexpr Vec2 kUnlockSize{280, 76};
constexpr Vec2 kTitlePos{0, 141};
constexpr Vec2 kViewportPos{0, -170};
constexpr Vec2 kPageSize{720, 620};
constexpr int kGridColumns = 4;
constexpr Vec2 kFirstCell{-240, 212};
constexpr Vec2 kCellStep{160, 150};
constexpr float kCellKnifeTilt = -45;      // tip to the upper right, as knives hang on a rack
constexpr float kCellKnifeScale = 0.82f;
constexpr float kDotsY = -512;
constexpr float kDotSpacing = 34;
constexpr Vec2 kBottomPos{0, -586};
constexpr Vec2 kRandomSize{440, 92};

engine::Template ItemTemplate() {
    return {"ShopKnifeItem", [](engine::Engine& e) {
                UiBuilder b(e);
                auto* root = b.Rect(nullptr, "ShopKnifeItem", {}, {140, 140});
                auto* item = root->AddComponent<ShopKnifeItem>();
                auto* button = root->AddComponent<engine::Button>();
                button->onClick = [item] { item->CheckCost(); };
                item->btnUnlock = button;
                item->boderWhite = &b.Image(root, "boderWhite", "shop_frame", {}, {156, 156})->gameObject();
                item->boderYellow = &b.Image(root, "boderYellow", "shop_frame", {}, {156, 156}, kGold)->gameObject();
                b.Image(root, "tile", "shop_cell", {}, {140, 140}, kTileLocked);
                item->bgBlue = b.Image(root, "bgBlue", "shop_cell", {}, {140, 140}, kTileOwned);
                b.Image(root, "slot", "shop_slot", {}, {140, 140}, kSlot);
                auto* holder = b.Rect(root, "knife", {}, {140, 140});
                holder->transform.localRotation = kCellKnifeTilt;
                holder->transform.localScale = engine::Vec3::One() * kCellKnifeScale;
                item->imageShadow = b.Image(holder, "imageShadow", "", {}, {33, 160});
                item->imageKnife = b.Image(holder, "imageKnife", "", {}, {33, 160});
                item->boderWhite->SetActive(false);
                item->boderYellow->SetActive(false);
                return root;
            }};
}

void BuildShowcase(UiBuilder& b, engine::GameObject* bg, UIShop* shop) {
    auto* show = b.Rect(bg, "Showcase", kShowcasePos, {400, 400});
    auto* rays1 = b.Image(show, "flare1", "shop_rays", {}, {kRaysSize, kRaysSize}, UiBuilder::Hex(0xffd760, 0.22f));
    auto* rays2 = b.Image(show, "flare2", "shop_rays", {}, {kRaysSize, kRaysSize}, UiBuilder::Hex(0xffffff, 0.12f));
    rays2->gameObject().transform.localRotation = 12;
    shop->flare1 = rays1->gameObject().GetComponent<engine::RectTransform>();
    shop->flare2 = rays2->gameObject().GetComponent<engine::RectTransform>();
    b.Image(show, "glow", "shop_glow", {}, {300, 300}, UiBuilder::Hex(0xfff0c0, 0.35f));
    auto* holder = b.Rect(show, "knife", {}, {60, 290});
    holder->transform.localScale = engine::Vec3::One() * kShowcaseScale;
    shop->imageKnifeSelect = b.Image(holder, "imageKnifeSelect", "knife_0", {}, {40, 192});
}

void BuildCounter(UiBuilder& b, engine::GameObject* bg, UIShop* shop) {
    auto* counter = b.Rect(bg, "Counter", kCounterPos, {200, 70});
    shop->objKnife = &b.Image(counter, "objKnife", "ui_knife_icon", {-60, 0}, {16, 64}, kGold)->gameObject();
    shop->txtCountKnife = b.Text(counter, "txtCountKnife", "0/20", {30, 0}, 40, engine::Color::White(),
                                 engine::TextAlign::Left, 140);
    auto* useAll = b.Button(counter, "txtUseAll", "", {10, 0}, {220, 64}, UiBuilder::Hex(0x2e3858),
                            [shop] { shop->UseAllKnife(); });
    b.Text(&useAll->gameObject(), "Label", "USE ALL", {-38, 0}, 28, engine::Color::White(), engine::TextAlign::Center, 130);
    auto* on = b.Image(&useAll->gameObject(), "on", "ui_button", {62, 0}, {76, 44}, kGreen);
    b.Text(&on->gameObject(), "Label", "ON", {0, 0}, 24, engine::Color::White(), engine::TextAlign::Center, 76);
    auto* off = b.Image(&useAll->gameObject(), "off", "ui_button", {62, 0}, {76, 44}, UiBuilder::Hex(0x5a6684));
    b.Text(&off->gameObject(), "Label", "OFF", {0, 0}, 24, UiBuilder::Hex(0xc8d0e4), engine::TextAlign::Center, 76);
    shop->txtUseAll = &useAll->gameObject();
    shop->useAllKnife = {&on->gameObject(), &off->gameObject()};
    shop->txtUseAll->SetActive(false);
}

void BuildUnlockButton(UiBuilder& b, engine::GameObject* bg, UIShop* shop) {
    auto* group = b.Rect(bg, "btnUnlock", kUnlockPos, kUnlockSize);
    auto* apple = b.Button(group, "btnApple", "", {}, kUnlockSize, kGreen, [shop] { shop->UnlockKnife(); });
    b.Image(&apple->gameObject(), "Apple", "apple", {-70, 2}, {52, 52});
    shop->txtCostApple = b.Text(&apple->gameObject(), "txtCostApple", "0", {30, 0}, 42, engine::Color::White(),
                                engine::TextAlign::Center, 160);
    auto* video = b.Button(group, "btnVideo", "", {}, kUnlockSize, kBlue, [shop] { shop->UnlockKnife(); });
    b.Text(&video->gameObject(), "Caption", "WATCH", {0, 18}, 24, UiBuilder::Hex(0xd8e8ff), engine::TextAlign::Center, 280);
    shop->txtVideo = b.Text(&video->gameObject(), "txtVideo", "", {0, -12}, 36, engine::Color::White(),
                            engine::TextAlign::Center, 280);
    shop->btnUnlock = group;
    shop->btnApple = &apple->gameObject();
    shop->btnVideo = &video->gameObject();
}

void BuildPages(engine::Engine& e, UiBuilder& b, engine::GameObject* bg, UIShop* shop,
                const std::vector<PageScroll>& pages) {
    auto* viewport = b.Rect(bg, "Viewport", kViewportPos, kPageSize);
    auto* strip = b.Rect(viewport, "Content", {}, kPageSize);
    auto* pager = viewport->AddComponent<SnapPager>();
    pager->content = strip->GetComponent<engine::RectTransform>();
    pager->pageWidth = kPageSize.x;
    pager->pageCount = int(pages.size());
    pager->onPageChange = [shop](int) { shop->ActiveIconDot(); };
    shop->scrollSnap = pager;
    shop->scroll = pager;
    for (size_t i = 0; i < pages.size(); ++i) {
        auto* page = b.Rect(strip, "Page" + std::to_string(i), {kPageSize.x * float(i), 0}, kPageSize);
        shop->pages.push_back(page);
        shop->pageScrolls.push_back(pages[i]);
        // A page without knives of its own shows the knives owned from the start.
        if (pages[i].idKnifeMin == -1) {
            shop->extraKnifePanels.push_back(page);
            b.Text(page, "Hint", "MORE KNIVES WAIT IN CHESTS\nAND ON THE CHALLENGE LADDER", {0, -150}, 28,
                   UiBuilder::Hex(0x8c97b3));
        }
    }
    float left = -kDotSpacing * float(pages.size() - 1) * 0.5f;
    for (size_t i = 0; i < pages.size(); ++i) {
        Vec2 pos{left + kDotSpacing * float(i), kDotsY};
        b.Image(bg, "dotBack" + std::to_string(i), "ui_dot", pos, {16, 16}, UiBuilder::Hex(0xffffff, 0.25f));
        shop->groupIconDot.push_back(&b.Image(bg, "dot" + std::to_string(i), "ui_dot", pos, {22, 22}, kGold)->gameObject());
    }
    shop->gridColumns = kGridColumns;
    shop->gridFirstCell = kFirstCell;
    shop->gridStep = kCellStep;
    (void)e;
}

void BuildBottom(UiBuilder& b, engine::GameObject* bg, UIShop* shop) {
    auto* group = b.Rect(bg, "unlockButton", kBottomPos, kRandomSize);
    auto* random = b.Button(group, "btnUnlockRandom", "", {}, kRandomSize, kGreen, [shop] { shop->UnlockRandom(); });
    b.Text(&random->gameObject(), "Caption", "RANDOM", {-80, 0}, 36, engine::Color::White(), engine::TextAlign::Center, 220);
    b.Image(&random->gameObject(), "Apple", "apple", {70, 2}, {46, 46});
    shop->txtCostUnlockRandom = b.Text(&random->gameObject(), "txtCostUnlockRandom", "0", {158, 0}, 36,
                                       engine::Color::White(), engine::TextAlign::Left, 110);
    shop->unlockButton = group;
    shop->btnUnlockRandom = random;

    auto* bar = b.Rect(bg, "slideKnifeInPage", kBottomPos, {420, 40});
    b.Image(bar, "Back", "ui_button", {}, {420, 40}, UiBuilder::Hex(0x2e3858));
    auto* fill = b.Image(bar, "Fill", "ui_button", {-210, 0}, {420, 40}, kGold);
    auto* fillRect = fill->gameObject().GetComponent<engine::RectTransform>();
    fillRect->pivot = {0, 0.5f};
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fillRect;
    shop->slideKnifeInPage = slider;
    shop->txtCountKinfeSlider = b.Text(bar, "txtCountKinfeSlider", "0/0", {0, 0}, 28, engine::Color::White());
    bar->SetActive(false);
}

}  // namespace

UIShop* ShopLayout::Build(engine::Engine& e, engine::GameObject* canvas, const std::vector<PageScroll>& pages) {
    UiBuilder b(e);
    auto* root = b.Fill(canvas, "UIShop");
    auto* shop = root->AddComponent<UIShop>();
    shop->knifeTemplate = ItemTemplate();
    auto* bg = b.Rect(root, "bg", {}, {720, 1280});
    shop->bg = bg->GetComponent<engine::RectTransform>();
    b.Image(bg, "Room", "ui_white", {}, {720, 1280}, kRoom)->raycastTarget = true;
    b.Image(bg, "Band", "ui_white", {0, 360}, {720, 440}, kRoomBand);
    BuildShowcase(b, bg, shop);
    BuildCounter(b, bg, shop);
    auto* watch = b.Button(bg, "btnWatch", "", kWatchPos, {170, 76}, kBlue, [shop] { shop->WatchVideo(); });
    b.Text(&watch->gameObject(), "Caption", "FREE", {-22, 0}, 30, engine::Color::White(), engine::TextAlign::Center, 100);
    b.Image(&watch->gameObject(), "Apple", "apple", {46, 2}, {40, 40});
    shop->btnWatch = b.Group(&watch->gameObject());
    b.Image(bg, "AppleIcon", "apple", kApplesPos + Vec2{60, 0}, {48, 48});
    shop->txtApple = b.Text(bg, "txtApple", "0", kApplesPos - Vec2{80, 0}, 40, engine::Color::White(),
                            engine::TextAlign::Right, 200);
    shop->btnBack = b.Button(bg, "btnBack", "BACK", kBackPos, {130, 70}, kRed, [shop] { shop->Back(); });
    BuildUnlockButton(b, bg, shop);
    shop->namePage = b.Text(bg, "namePage", "", kTitlePos, 42, kGold);
    BuildPages(e, b, bg, shop, pages);
    BuildBottom(b, bg, shop);
    bg->SetActive(false);
    return shop;
}

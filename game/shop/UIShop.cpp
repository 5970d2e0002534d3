#include "game/shop/UIShop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Advertising.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/FocusNavigator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/SpriteCatalog.h"
#include "engine/TweenManager.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/data/GameManager.h"
#include "game/data/Keys.h"
#include "game/data/TextTable.h"
#include "game/play/PoolKnifeShop.h"
#include "game/data/MenuUI.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/screens/UIHome.h"
#include "game/shop/SnapPager.h"

namespace {

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetText(engine::UIText* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// ---- start-up and frame --------------------------------------------------------------

void UIShop::Start() {
    // TileClicked parks a pressed tile, and the release decides: a tap selects it, a drag drops
    // it. The exchange empties pendingTile_ in both cases, so a dropped tile cannot answer a later
    // press.
    if (scrollSnap)
        scrollSnap->onPressEnd = [this](bool dragged) {
            ShopKnifeItem* tile = std::exchange(pendingTile_, nullptr);
            if (tile && !dragged) tile->CheckCost();
        };
    InitShop();
    // The Owned knives sit on their own panels and are never sold, so they take no part
    // in the page lists or the owned count.
    GameManager* gm = GameManager::ins;
    std::vector<int> placed(extraKnifePanels.size(), 0);
    for (int id = kPageKnifeCount; id < int(gm->dataKnife.size()); ++id) {
        int panel = gm->dataKnife[id]->indexPage;
        bool onPanel = panel >= 0 && panel < int(extraKnifePanels.size());
        // A knife whose panel number fits no panel still gets a cell, under the shop's own object,
        // because skipping it would shift the ids after it in shopKnife.
        ShopKnifeItem* item = SpawnItem(id, onPanel ? extraKnifePanels[panel] : &gameObject());
        if (onPanel) PlaceInGrid(item, placed[panel]++);
        shopKnife.push_back(item);
    }
}

void UIShop::Show(bool value) {
    if (bg) bg->gameObject().SetActive(value);
}

bool UIShop::Shown() const { return bg && bg->gameObject().ActiveInHierarchy(); }

void UIShop::InitShop() {
    GameManager* gm = GameManager::ins;
    int last = std::min(kPageKnifeCount, int(gm->dataKnife.size()));
    std::vector<int> placed(pages.size(), 0);
    for (int id = 0; id < last; ++id) {
        int page = gm->dataKnife[id]->indexPage;
        bool onPage = page >= 0 && page < int(pages.size());
        ShopKnifeItem* item = SpawnItem(id, onPage ? pages[page] : &gameObject());
        if (onPage) PlaceInGrid(item, placed[page]++);
        item->CheckUnlock();
        if (item->unlock) owenKnife.push_back(item);
        shopKnife.push_back(item);
        item->SetImage();
    }
    UpdateCountKnife();
    // UpdateCountKnife leaves the two marks alone once a choice is stored, so this call sets them
    // from the stored value.
    if (Owen20Knife()) CheckUseAllKnife();
}

// Builds the cell for one record from the pool. cost and unlock are copies, so a later change has
// to be made in the cell and in the record alike, or the two drift apart.
ShopKnifeItem* UIShop::SpawnItem(int id, engine::GameObject* parent) {
    const KnifeData& r = *GameManager::ins->dataKnife[id];
    engine::GameObject* obj = PoolKnifeShop::pool->Spawn(knifeTemplate);
    obj->transform.SetParent(&parent->transform, false);
    obj->name = "btnKnife" + std::to_string(id);  // each cell is a button of its own name
    auto* item = obj->GetComponent<ShopKnifeItem>();
    item->id = id;
    item->cost = r.cost;
    item->unlock = r.isUnlock;
    if (item->imageShadow) item->imageShadow->sprite = engine().sprites().Find(r.spriteShadowKnife);
    if (item->imageKnife) item->imageKnife->sprite = engine().sprites().Find(r.spriteKnife);
    item->typeKnife = r.typeKnife;
    return item;
}

void UIShop::PlaceInGrid(ShopKnifeItem* item, int indexInPage) {
    auto* rt = item->gameObject().GetComponent<engine::RectTransform>();
    if (!rt || gridColumns <= 0) return;
    int col = indexInPage % gridColumns, row = indexInPage / gridColumns;
    rt->anchoredPosition = {gridFirstCell.x + gridStep.x * col, gridFirstCell.y - gridStep.y * row};
}

void UIShop::Update() {
    // NOTE: the light rays (flare1, flare2) hold still, crossed at the angle the scene
    // gives them. Two large translucent layers turning every tick kept the picture from
    // ever being still, so a machine without a GPU redrew the whole screen 60 times a
    // second while the player only looked at the shop.
    // A button that cannot be pressed looks it, where the scene gave it a group to fade.
    for (engine::Button* held : {btnUnlockRandom, btnBack})
        if (auto* group = held ? held->gameObject().GetComponent<engine::CanvasGroup>() : nullptr)
            group->alpha = held->interactable ? 1.0f : kHeldAlpha;
    if (txtApple && Shown()) {
        std::string apples = std::to_string(GameManager::ins->countApple);
        if (txtApple->text != apples) txtApple->text = apples;
    }
    ReadNavigationKeys();
}

// The shoulder buttons and Page Up / Page Down turn pages; so do the arrows from a tile at
// the page's edge, where the focus can go no further (unseen pages are switched off).
void UIShop::ReadNavigationKeys() {
    if (!scrollSnap || randomRunning_ || !Shown()) return;
    const engine::Input& in = engine().input();
    if (in.frame().keysPressed.empty()) return;
    bool leftEdge = false, rightEdge = false;
    if (const engine::ButtonSpot* spot = engine().navigator().focused(); spot && gridColumns > 0) {
        std::vector<ShopKnifeItem*> cells = CellsOfPage(CurrentPage());
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]->btnUnlock != spot->button) continue;
            // With 3 columns and 7 cells, index 6 is both the first of its row and the last cell,
            // so from there either arrow asks for another page.
            leftEdge = int(i) % gridColumns == 0;
            rightEdge = int(i) % gridColumns == gridColumns - 1 || i + 1 == cells.size();
        }
    }
    if (in.KeyPressed(engine::Key::PageUp) || in.KeyPressed(engine::Key::PadL) ||
        (leftEdge && in.KeyPressed(engine::Key::Left)))
        TurnPage(-1);
    if (in.KeyPressed(engine::Key::PageDown) || in.KeyPressed(engine::Key::PadR) ||
        (rightEdge && in.KeyPressed(engine::Key::Right)))
        TurnPage(1);
}

void UIShop::TurnPage(int delta) {
    int from = CurrentPage();
    if (delta < 0) scrollSnap->PreviousScreen();
    else scrollSnap->NextScreen();
    // The pager changes its page number at once and only the strip eases after it, so an equal
    // number means an end was reached or a drag is on.
    int to = CurrentPage();
    if (to == from) return;
    // A focused tile hands the focus to the tile on the same row at the near edge of the
    // new page.
    const engine::ButtonSpot* spot = engine().navigator().focused();
    std::vector<ShopKnifeItem*> before = CellsOfPage(from), after = CellsOfPage(to);
    if (!spot || after.empty() || gridColumns <= 0) return;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i]->btnUnlock != spot->button) continue;
        size_t row = i / size_t(gridColumns);
        size_t column = delta > 0 ? 0 : size_t(gridColumns - 1);
        // With 3 columns, leaving row 1 to the right picks index 3 and to the left index 5; on a
        // page of only 4 cells the latter is cut to index 3.
        size_t pick = std::min(row * size_t(gridColumns) + column, after.size() - 1);
        engine().navigator().FocusOn(after[pick]->btnUnlock);
        return;
    }
}

// Gathers a page's cells in knife-id order, the order PlaceInGrid numbered them in, so an index
// here also gives row and column. A page number out of range gives an empty list, which
// PaintPagesAhead relies on at either end.
std::vector<ShopKnifeItem*> UIShop::CellsOfPage(int page) const {
    std::vector<ShopKnifeItem*> cells;
    if (page < 0 || page >= int(pages.size())) return cells;
    for (ShopKnifeItem* item : shopKnife)
        if (item->transform().parent() == &pages[page]->transform) cells.push_back(item);
    return cells;
}

// ---- opening and leaving --------------------------------------------------------------

void UIShop::ShowShop() {
    if (UI::ins->home) UI::ins->home->HideHome([this] { Shop(); });
    else Shop();
}

void UIShop::Shop() {
    UI::ins->ChangeUI(MenuUI::Shop);
    idKnife = GameManager::ins->idKnifeSelect;
    // An equipped id without a cell falls back to knife 0, so at least one cell must exist by now.
    if (idKnife < 0 || idKnife >= int(shopKnife.size())) idKnife = 0;
    knifeSelect = shopKnife[idKnife];
    // The keyboard's focus starts on the equipped knife.
    for (ShopKnifeItem* item : shopKnife)
        if (item->btnUnlock) item->btnUnlock->defaultFocus = item == knifeSelect;
    // knifeSelect is set before these steps because the page refresh inside ActiveIconDot reads
    // it. That refresh follows CheckBoder since it may override the state CheckBoder gave
    // btnUnlock.
    CheckBoder(idKnife);
    SetImageKnifeSelect(idKnife);
    ActiveIconDot();
    if (bg) {
        bg->anchoredPosition = {0, bgHiddenY};
        engine().tweens().MoveAnchored(*bg, {0, 0}, bgSlideSeconds);
    }
}

void UIShop::GetMoreKnife() {
    if (scrollSnap) {
        // startingScreen is set too, so that if the pager's Start has yet to run, it also goes to
        // this page.
        scrollSnap->startingScreen = kMorePage;
        scrollSnap->GoToScreen(kMorePage);
    }
    Shop();
}

void UIShop::Back() {
    if (randomRunning_) return;
    if (UI::ins->home) UI::ins->home->ShowHome();
    else UI::ins->ChangeUI(MenuUI::Home);
}

void UIShop::TileClicked(ShopKnifeItem* item) {
    // A pointer press may still become a drag, so the tile waits in pendingTile_ for the release.
    // A click without a pointer press, as from the keyboard, has no release to wait for and acts
    // now.
    if (scrollSnap && scrollSnap->horizontal && engine().input().PointerPressed()) {
        pendingTile_ = item;
        return;
    }
    item->CheckCost();
}

int UIShop::CurrentPage() const { return scrollSnap ? scrollSnap->CurrentPage() : 0; }

// ---- refresh steps ----------------------------------------------------------------------

void UIShop::CheckBoder(int value) {
    // Goes through all the cells, so the border of the former selection and a highlight left by
    // the random draw are cleared. The selected cell's unlock flag also decides whether btnUnlock
    // shows, so that flag has to be set before the call.
    for (ShopKnifeItem* item : shopKnife) {
        if (item->id != value) {
            SetShown(item->boderWhite, false);
            SetShown(item->boderYellow, false);
        } else if (item->unlock) {
            SetShown(item->boderWhite, false);
            SetShown(item->boderYellow, true);
            SetShown(btnUnlock, false);
        } else {
            SetShown(item->boderWhite, true);
            SetShown(item->boderYellow, false);
            SetShown(btnUnlock, true);
        }
    }
}

void UIShop::SetImageKnifeSelect(int id) {
    if (!imageKnifeSelect || id < 0 || id >= int(GameManager::ins->dataKnife.size())) return;
    const KnifeData& r = *GameManager::ins->dataKnife[id];
    // The lock state comes from the record and not from the cell, so a route that unlocks a knife
    // updates the record before asking for the picture.
    imageKnifeSelect->sprite = engine().sprites().Find(r.isUnlock ? r.spriteKnife : r.spriteShadowKnife);
    imageKnifeSelect->SetNativeSize();
}

void UIShop::ActiveIconDot() {
    int page = CurrentPage();
    for (int i = 0; i < int(groupIconDot.size()); ++i) SetShown(groupIconDot[i], i == page);
    UpdateListKinfe();
    PaintPagesAhead(page);
}

// The knives of the pages either side are painted ahead, so a drag shows them at once.
void UIShop::PaintPagesAhead(int page) {
    for (int near : {page - 1, page + 1})
        for (ShopKnifeItem* item : CellsOfPage(near))
            for (engine::UIImage* image : {item->imageKnife, item->imageShadow})
                if (image && image->sprite) image->sprite->Prefetch();
}

void UIShop::UpdateListKinfe() {
    int pageIndex = CurrentPage();
    if (pageIndex < 0 || pageIndex >= int(pageScrolls.size())) return;
    const PageScroll& p = pageScrolls[pageIndex];
    SetText(namePage, ContentText(p.namePage));
    knifeInPage.clear();
    knifeUnlockInPage.clear();
    knifeNotUnlockInPage.clear();
    if (p.idKnifeMin == -1) {
        SetShown(unlockButton, false);
        if (slideKnifeInPage) slideKnifeInPage->gameObject().SetActive(false);
        return;
    }
    for (int id = p.idKnifeMin; id < p.idKnifeMax && id < int(shopKnife.size()); ++id) {
        ShopKnifeItem* item = shopKnife[id];
        knifeInPage.push_back(item);
        (item->unlock ? knifeUnlockInPage : knifeNotUnlockInPage).push_back(item);
    }
    // A page with nothing left to unlock offers no random unlock, so it can never take
    // apples without giving a knife.
    if (btnUnlockRandom) btnUnlockRandom->interactable = !KnifeUnlockFullInPage() && !knifeNotUnlockInPage.empty();
    bool selectedLocked = knifeSelect && !knifeSelect->unlock;
    // The price of the knife picked is shown on its own page only: on another page it
    // would read as the price of what is there.
    const bool selectedHere = std::find(knifeInPage.begin(), knifeInPage.end(), knifeSelect) != knifeInPage.end();
    if (pageIndex <= kLastApplePage) {
        SetShown(btnUnlock, selectedLocked && selectedHere);
        SetShown(btnVideo, false);
        SetShown(unlockButton, true);
        if (slideKnifeInPage) slideKnifeInPage->gameObject().SetActive(false);
        SetText(txtCostUnlockRandom, std::to_string(p.countAppleRandom));
    } else if (pageIndex <= kLastProgressPage) {
        if (knifeSelect && knifeSelect->typeKnife == TypeKnife::Video && selectedHere) {
            SetShown(btnVideo, knifeSelect->cost > 0);
            SetShown(btnUnlock, knifeSelect->cost > 0);
        } else if (!selectedHere) {
            SetShown(btnVideo, false);
            SetShown(btnUnlock, false);
        }
        SetShown(unlockButton, false);
        UpdateSlider();
        if (slideKnifeInPage) slideKnifeInPage->gameObject().SetActive(true);
    } else {
        SetShown(btnUnlock, false);
        SetShown(btnVideo, false);
    }
}

// The comparison is strict: owning exactly kFullPageOwned still leaves the page open to a random
// unlock while a locked knife remains.
bool UIShop::KnifeUnlockFullInPage() const { return int(knifeUnlockInPage.size()) > kFullPageOwned; }

void UIShop::UpdateSlider() {
    int maximum = int(knifeInPage.size()), value = int(knifeUnlockInPage.size());
    if (slideKnifeInPage) {
        slideKnifeInPage->maxValue = float(maximum);
        slideKnifeInPage->value = float(value);
    }
    SetText(txtCountKinfeSlider, std::to_string(value) + "/" + std::to_string(maximum));
}

void UIShop::UpdateCountKnife() {
    SetText(txtCountKnife, std::to_string(owenKnife.size()) + "/" + std::to_string(kUseAllOwned));
    bool marks = useAllKnife.size() >= 2;
    if (Owen20Knife()) {
        // Only while no choice is stored does this pick the off mark; afterwards it would
        // overwrite the player's own setting.
        if (marks && !engine().prefs().HasKey(Keys::AllKnife)) {
            SetShown(useAllKnife[0], false);
            SetShown(useAllKnife[1], true);
        }
        SetShown(txtUseAll, true);
        if (txtCountKnife) txtCountKnife->gameObject().SetActive(false);
        SetShown(objKnife, false);
    } else {
        if (marks) {
            SetShown(useAllKnife[0], false);
            SetShown(useAllKnife[1], false);
        }
        SetShown(txtUseAll, false);
        SetShown(objKnife, true);
        if (txtCountKnife) txtCountKnife->gameObject().SetActive(true);
    }
}

bool UIShop::Owen20Knife() const { return int(owenKnife.size()) >= kUseAllOwned; }

void UIShop::CheckUseAllKnife() {
    engine::Preferences& prefs = engine().prefs();
    bool present = prefs.HasKey(Keys::AllKnife);
    bool on = present && prefs.GetInt(Keys::AllKnife, 0) != 0;
    if (useAllKnife.size() >= 2) {
        SetShown(useAllKnife[0], on);
        SetShown(useAllKnife[1], !on);
    }
    // Storing 0 makes the key exist, which tells UpdateCountKnife from now on to leave the marks
    // alone.
    if (!present) prefs.SetInt(Keys::AllKnife, 0);
}

void UIShop::UseAllKnife() {
    engine::Preferences& prefs = engine().prefs();
    bool on = prefs.GetInt(Keys::AllKnife, 0) != 0;
    if (useAllKnife.size() >= 2) {
        // The flag on holds the value before the flip, hence the reversed marks; a missing key
        // reads as off, so a first press turns the option on.
        SetShown(useAllKnife[0], !on);
        SetShown(useAllKnife[1], on);
    }
    prefs.SetInt(Keys::AllKnife, on ? 0 : 1);
}

// ---- unlock routes ----------------------------------------------------------------------

void UIShop::UnlockKnife() {
    GameManager* gm = GameManager::ins;
    ShopKnifeItem* item = knifeSelect;
    if (!item || randomRunning_) return;
    switch (item->typeKnife) {
        case TypeKnife::Video:
            // The callback may come ticks later (the window's video overlay): it counts
            // down the knife the video was asked for, whatever is selected by then.
            engine().ads().ShowRewardedVideo([this, item](bool success) { OnVideoUnlock(item, success); });
            break;
        case TypeKnife::Apple:
            if (gm->countApple < item->cost) {
                NotEnough();
                return;
            }
            UnlockAndEquip(item);
            gm->AddApple(-item->cost);
            break;
        default: break;
    }
    UpdateListKinfe();
    UpdateCountKnife();
}

// Every unlock route ends here once the knife is paid for or won: the player owns and
// holds it, its tile shows it owned and framed, the preview shows it.
void UIShop::UnlockAndEquip(ShopKnifeItem* item) {
    GameManager* gm = GameManager::ins;
    item->unlock = true;
    gm->UnlockKnife(item->id);
    gm->idKnifeSelect = item->id;
    SetImageKnifeSelect(item->id);
    CheckBoder(item->id);
}

void UIShop::OnVideoUnlock(ShopKnifeItem* item, bool success) {
    if (!success) return;
    GameManager* gm = GameManager::ins;
    item->cost -= 1;
    gm->dataKnife[item->id]->cost -= 1;
    if (item->cost <= 0) {
        engine::Log::Info("unlock");
        UnlockAndEquip(item);
        SetShown(btnVideo, false);
        gm->SaveIven();
        // The page's owned count and its slider show the new knife at once.
        UpdateListKinfe();
        UpdateCountKnife();
    } else {
        engine::Log::Info("Video");
        if (item == knifeSelect) SetText(txtVideo, Tr("shop.videos_left", {{"count", std::to_string(item->cost)}}));
    }
    gm->SaveKnifes();
}

void UIShop::WatchVideo() {
    if (randomRunning_) return;
    engine().ads().ShowRewardedVideo([](bool success) {
        GameManager* gm = GameManager::ins;
        // Entry 4 is read below, so at least five items must exist; an ownedRate of 10 would pay
        // 60 apples.
        if (!success || !gm || gm->dataItem.size() <= 4) return;
        engine::Log::Info("Video");
        gm->AddApple(gm->dataItem[4]->ownedRate + 50);
    });
}

void UIShop::UpdateShop(int id) {
    if (id < 0 || id >= int(shopKnife.size())) return;
    ShopKnifeItem* item = shopKnife[id];
    item->unlock = true;
    item->CheckUnlock();
    // The unlock routes here do not add to owenKnife themselves; this does, and the search keeps a
    // repeated call from counting a knife twice.
    if (std::find(owenKnife.begin(), owenKnife.end(), item) == owenKnife.end()) owenKnife.push_back(item);
    UpdateCountKnife();
}

void UIShop::NotEnough() {
    if (PopupUI::ins) PopupUI::ins->SpawnNotEnough();
}

// ---- random unlock ----------------------------------------------------------------------

void UIShop::UnlockRandom() {
    if (randomRunning_) return;
    int pageIndex = CurrentPage();
    if (pageIndex < 0 || pageIndex >= int(pageScrolls.size())) return;
    // Nothing left to unlock on this page: the price would buy nothing.
    if (knifeNotUnlockInPage.empty()) return;
    GameManager* gm = GameManager::ins;
    int price = pageScrolls[pageIndex].countAppleRandom;
    if (gm->countApple < price) {
        NotEnough();
        return;
    }
    if (knifeNotUnlockInPage.size() > 1) {
        const float time = engine().random().Range(kRandomRunMinSeconds, kRandomRunMaxSeconds);
        // NOTE: the knife is decided, owned and saved here, its file before the price's: a
        // quit, a kill or a crash during the roll leaves the knife owned. The roll only
        // shows it.
        ShopKnifeItem* pick = knifeNotUnlockInPage[RollSteps(time) % knifeNotUnlockInPage.size()];
        gm->dataKnife[pick->id]->isUnlock = true;
        gm->idKnifeSelect = pick->id;
        gm->SaveKnifes();
        gm->AddApple(-price);
        StartCoroutine(RunUnlockRandom(time, pick));
        return;
    }
    gm->AddApple(-price);
    ShopKnifeItem* c = knifeNotUnlockInPage.front();
    knifeSelect = c;
    UnlockAndEquip(c);
    UpdateListKinfe();
    UpdateCountKnife();
    if (btnUnlockRandom) btnUnlockRandom->interactable = false;
    gm->SaveIven();
}

void UIShop::LockForRandom(bool locked) {
    randomRunning_ = locked;
    // Releasing the lock does not switch this button back on; RunUnlockRandom decides that after
    // the lists are rebuilt.
    if (btnUnlockRandom && locked) btnUnlockRandom->interactable = false;
    if (scroll) scroll->horizontal = !locked;
    if (btnBack) btnBack->interactable = !locked;
    if (btnWatch) {
        btnWatch->blocksRaycasts = !locked;
        btnWatch->interactable = !locked;
        btnWatch->alpha = locked ? kHeldAlpha : 1.0f;
    }
    SetShown(btnUnlock, !locked);
    // Both calls must find the same knifeInPage, or a cell that left the list in between would
    // keep its button switched off.
    for (ShopKnifeItem* item : knifeInPage)
        if (item->btnUnlock) item->btnUnlock->interactable = !locked;
}

std::size_t UIShop::RollSteps(float time) {
    // The same sums as the roll's loop below, at the tick's fixed length.
    std::size_t steps = 0;
    for (float t = 0; t <= 1.0f; ++steps) t += float(engine().deltaTime()) / time;
    return steps;
}

engine::Sequence UIShop::RunUnlockRandom(float time, ShopKnifeItem* pick) {
    // The highlight runs over the candidates as they were when the apples were paid.
    std::vector<ShopKnifeItem*> candidates = knifeNotUnlockInPage;
    float t = 0;
    size_t index = 0;
    LockForRandom(true);
    while (t <= 1.0f) {
        t += float(engine().deltaTime()) / time;
        SetShown(candidates[index]->boderWhite, true);
        // The wait grows with the cube of t: quick flicks at first, then a slow landing.
        co_await engine::WaitSeconds(0.5 * double(t) * t * t);
        SetShown(candidates[index]->boderWhite, false);
        index = (index + 1) % candidates.size();
        co_await engine::NextFrame();
    }
    LockForRandom(false);
    GameManager* gm = GameManager::ins;
    SetShown(pick->boderYellow, true);
    knifeSelect = pick;
    idKnife = pick->id;
    UnlockAndEquip(pick);
    UpdateListKinfe();
    if (btnUnlockRandom)
        btnUnlockRandom->interactable = !knifeUnlockInPage.empty() && !knifeNotUnlockInPage.empty() &&
                                        !KnifeUnlockFullInPage();
    gm->SaveIven();
}

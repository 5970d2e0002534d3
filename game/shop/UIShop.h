#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Template.h"
#include "game/screens/ControlUI.h"
#include "game/data/PageScroll.h"
#include "game/shop/ShopKnifeItem.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

class SnapPager;

// The knife shop: every knife on snapping pages, equipping, the unlock routes (apples,
// rewarded videos; chest and challenge knives are only shown), the random unlock of the
// apple pages, apples for a video and the use-all switch. Knife records and apples belong
// to GameManager; the shop changes them only through its operations.
class UIShop : public ControlUI {
public:
    // Pages 0..2 sell apple knives, 3..8 count progress, 9 and above show other knives.
    static constexpr int kLastApplePage = 2;
    static constexpr int kLastProgressPage = 8;
    static constexpr int kMorePage = 9;         // where "get more knives" opens
    static constexpr int kPageKnifeCount = 136;  // records 0..135 sit on the pages
    static constexpr int kUseAllOwned = 20;      // owned knives that offer the use-all switch
    static constexpr int kFullPageOwned = 15;    // more owned than this: no random unlock
    static constexpr float kRandomRunMinSeconds = 0.3f;
    static constexpr float kRandomRunMaxSeconds = 1.5f;
    static constexpr float kHeldAlpha = 0.5f;  // buttons held during the random unlock

    engine::Template knifeTemplate;
    std::vector<engine::GameObject*> groupIconDot;
    SnapPager* scrollSnap = nullptr;
    engine::Button* btnBack = nullptr;
    engine::CanvasGroup* btnWatch = nullptr;
    SnapPager* scroll = nullptr;  // its horizontal flag is the drag lock of the random unlock
    engine::Slider* slideKnifeInPage = nullptr;
    engine::GameObject* unlockButton = nullptr;
    std::vector<ShopKnifeItem*> shopKnife;  // index equals knife id
    std::vector<ShopKnifeItem*> owenKnife;  // owned page knives, and every knife unlocked since start
    std::vector<ShopKnifeItem*> knifeInPage;
    std::vector<ShopKnifeItem*> knifeUnlockInPage;
    std::vector<ShopKnifeItem*> knifeNotUnlockInPage;  // id order: the random unlock's candidates
    std::vector<PageScroll> pageScrolls;               // index equals page number
    engine::UIImage* imageKnifeSelect = nullptr;
    engine::Button* btnUnlockRandom = nullptr;
    engine::UIText* txtCostApple = nullptr;
    engine::UIText* txtVideo = nullptr;
    engine::UIText* txtCountKnife = nullptr;
    engine::UIText* txtCountKinfeSlider = nullptr;
    engine::UIText* namePage = nullptr;
    engine::UIText* txtCostUnlockRandom = nullptr;
    engine::GameObject* btnUnlock = nullptr;
    engine::GameObject* btnVideo = nullptr;
    engine::GameObject* btnApple = nullptr;
    engine::GameObject* txtUseAll = nullptr;
    engine::GameObject* objKnife = nullptr;
    std::vector<engine::GameObject*> btnOnOff;
    std::vector<engine::GameObject*> useAllKnife;  // [0] on mark, [1] off mark
    std::vector<engine::GameObject*> extraKnifePanels;
    ShopKnifeItem* knifeSelect = nullptr;
    int idKnife = 0;
    engine::RectTransform* bg = nullptr;
    engine::RectTransform* flare1 = nullptr;
    engine::RectTransform* flare2 = nullptr;

    // Scene values beyond the fields above: the page objects the items are parented to
    // (index equals page number), and where an item sits in its page's grid.
    std::vector<engine::GameObject*> pages;
    engine::UIText* txtApple = nullptr;  // the player's apples, kept current while shown
    // Where a knife the shop does not sell comes from, in the unlock button's place.
    engine::GameObject* objOrigin = nullptr;
    engine::UIText* txtOrigin = nullptr;
    int gridColumns = 4;
    engine::Vec2 gridFirstCell{};  // anchored position of the top-left cell
    engine::Vec2 gridStep{};       // from one cell to the next (x right, y down)
    float bgSlideSeconds = 0.5f;
    float bgHiddenY = -800.0f;

    // The component's own object stays active so that the items exist from the start
    // (the throwing side reads owenKnife) and a random unlock finishes even if the screen
    // is left; showing and hiding switch the panel `bg`.
    void Start() override;
    void Update() override;
    void Show(bool value) override;
    bool Shown() const;
    bool IsShown() const override { return Shown(); }

    void ShowShop();
    void Shop();
    void GetMoreKnife();
    // Back to the home screen.
    void Back();

    void CheckBoder(int value);
    void SetImageKnifeSelect(int id);
    void ActiveIconDot();
    void PaintPagesAhead(int page);
    void UpdateListKinfe();
    bool KnifeUnlockFullInPage() const;
    void UpdateSlider();
    void UpdateCountKnife();
    bool Owen20Knife() const;
    void CheckUseAllKnife();
    void UseAllKnife();
    void UnlockKnife();
    void UnlockRandom();
    void WatchVideo();
    void UpdateShop(int id);

    // A tile was clicked. A pointer press may yet turn into a drag of the pages, so it
    // selects the tile only when the press ends where it began; keys select at once.
    void TileClicked(ShopKnifeItem* item);
    // The page shown now (0 before the pager exists).
    int CurrentPage() const;
    // True while a random unlock's highlight runs.
    bool RandomRunning() const { return randomRunning_; }

private:
    void InitShop();
    ShopKnifeItem* SpawnItem(int id, engine::GameObject* parent);
    void UnlockAndEquip(ShopKnifeItem* item);
    void PlaceInGrid(ShopKnifeItem* item, int indexInPage);
    // Shows a roll of `time` seconds that lands on `pick`, owned already.
    engine::Sequence RunUnlockRandom(float time, ShopKnifeItem* pick);
    // How many highlights a roll of `time` seconds shows: the pick is the candidate after
    // the last one.
    std::size_t RollSteps(float time);
    void LockForRandom(bool locked);
    void OnVideoUnlock(ShopKnifeItem* item, bool success);
    void ReadNavigationKeys();
    void TurnPage(int delta);
    std::vector<ShopKnifeItem*> CellsOfPage(int page) const;
    void NotEnough();

    bool randomRunning_ = false;
    ShopKnifeItem* pendingTile_ = nullptr;  // clicked by a press that has not ended yet
};

/*
 * Assembles the UI tree: five canvases are created first, then the layout builders hang their
 * screens and popups on them, and the results are wired into UI, PopupUI and UINavigation. The
 * sorting order decides which canvas covers which, so a popup at 3 lies over the screens at 1, and
 * the pause card at 10 over both. Some pieces need others: the popups take the home screen, and
 * the pause card shares its quit dialog with the navigation.
 */
#include "game/scene/ScreenLayout.h"

#include <memory>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolNotEnough.h"
#include "game/rewards/UIChallenge.h"
#include "game/scene/BackgroundLayout.h"
#include "game/scene/ChallengeLayout.h"
#include "game/scene/ChestLayout.h"
#include "game/scene/EndGameLayout.h"
#include "game/scene/ExpLayout.h"
#include "game/scene/GiftLayout.h"
#include "game/scene/HomeLayout.h"
#include "game/scene/HudLayout.h"
#include "game/scene/NoticeLayout.h"
#include "game/scene/PauseLayout.h"
#include "game/scene/PowerUpLayout.h"
#include "game/scene/QuitConfirmLayout.h"
#include "game/scene/ToastLayout.h"
#include "game/scene/RecordsLayout.h"
#include "game/scene/SettingLayout.h"
#include "game/scene/ShopLayout.h"
#include "game/scene/UiKit.h"
#include "game/screens/PauseCard.h"
#include "game/screens/PopupUI.h"
#include "game/screens/UI.h"
#include "game/screens/UIEndGame.h"
#include "game/screens/UINavigation.h"

namespace {

// Canvas sorting orders, back to front.
constexpr int kBackgroundOrder = 0;
constexpr int kScreensOrder = 1;
constexpr int kOverlayOrder = 2;
constexpr int kPopupsOrder = 3;
constexpr int kPauseOrder = 10;
constexpr int kSaveNoticeOrder = 11;

engine::GameObject* Canvas(engine::Engine& e, const char* name, int order) {
    auto* obj = e.scene().CreateObject(name);
    obj->AddComponent<engine::Canvas>()->sortingOrder = order;
    return obj;
}

// The PopupUI component sits on the canvas object itself and only points at the popups built under
// it. home must already be built, because the gift popup is given it.
PopupUI* BuildPopups(UiKit& kit, engine::GameObject* canvas, UIHome* home) {
    auto* popups = canvas->AddComponent<PopupUI>();
    popups->settingPopup = SettingLayout::Build(kit, canvas);
    popups->gift = GiftLayout::Build(kit, canvas, home);
    popups->expPopup = ExpLayout::Build(kit, canvas);
    popups->txtNotEnough = NoticeLayout::NotEnough();
    auto* poolObj = kit.builder().Fill(canvas, "PoolNotEnough");
    auto* pool = poolObj->AddComponent<PoolNotEnough>();
    // The pool is handed over by unique_ptr, so the component owns it from here on; it is built on
    // the same object the component sits on.
    pool->Own(std::make_unique<engine::Pool>(*poolObj, "PoolNotEnough"));
    return popups;
}

}  // namespace

ScreenLayout::Result ScreenLayout::Build(engine::Engine& e, bool canQuit) {
    UiKit kit(e);
    Result result;
    auto* back = Canvas(e, "CanvasBackground", kBackgroundOrder);
    auto* screens = Canvas(e, "CanvasScreens", kScreensOrder);
    auto* overlay = Canvas(e, "CanvasOverlay", kOverlayOrder);
    auto* popups = Canvas(e, "CanvasPopups", kPopupsOrder);
    auto* pause = Canvas(e, "CanvasPause", kPauseOrder);

    auto* ui = screens->AddComponent<UI>();
    result.ui = ui;
    ui->backGround = BackgroundLayout::Build(kit, back, result.imageDola);
    ui->home = HomeLayout::Build(kit, screens);
    ui->gamePlay = HudLayout::Build(kit, screens);
    ui->endGame = EndGameLayout::Build(kit, screens);
    ui->powerUp = PowerUpLayout::Build(kit, screens);
    ui->shop = ShopLayout::Build(kit, screens);
    ui->chest = ChestLayout::Build(kit, screens);
    ui->challenge = ChallengeLayout::Build(kit, screens);
    ui->records = RecordsLayout::Build(kit, screens);
    // A failed rung is replayed from the end screen, at the same rung.
    ui->endGame->playChallengeAgain = [challenge = ui->challenge] { challenge->PlayGame(ControlGame::ins->idChallenge); };
    ui->all = BackgroundLayout::BuildOverlay(kit, overlay);
    // Comes after the screens because it passes on ui->home, which HomeLayout provides above.
    result.popups = BuildPopups(kit, popups, ui->home);
    auto* navigation = pause->AddComponent<UINavigation>();
    navigation->pauseCard = PauseLayout::Build(kit, pause, canQuit);
    navigation->canQuit = canQuit;
    navigation->quitConfirm = QuitConfirmLayout::Build(kit, pause);  // drawn over the card
    // The card and the navigation point at one dialog, so there is a single quit question
    // whichever of them uses it.
    navigation->pauseCard->quitConfirm = navigation->quitConfirm;
    ToastLayout::Build(kit, pause);
    // Gets a canvas of its own at 11, one above the pause canvas, so the notice stays visible over
    // the pause card.
    NoticeLayout::BuildSaveNotice(kit.builder(), Canvas(e, "CanvasSaveNotice", kSaveNoticeOrder));
    return result;
}

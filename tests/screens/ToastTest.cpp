// Actions with no screen of their own answer with a short line: the greyed gift, a
// locked power-up, a screenshot the platform wrote.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "game/data/TextTable.h"
#include "game/rewards/ItemPowerup.h"
#include "game/rewards/PopupGift.h"
#include "game/rewards/UIPowerUp.h"
#include "game/screens/Toast.h"
#include "game/screens/UI.h"
#include "game/shop/ShopKnifeItem.h"
#include "game/shop/UIShop.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

TEST(Toast, EveryQuietActionSaysWhatItDid) {
    const struct {
        const char* what;
        std::function<void(GameHarness&)> act;
        // For the screenshot this is the table key, while the notice itself is raised with the
        // plain line.
        std::string said;  // a text table key, or the literal shown
    } cases[] = {
        {"the greyed gift", [](GameHarness& h) { ASSERT_TRUE(h.Tap("giftClosed")); }, PopupGift::kClosedHint},
        {"a locked power-up",
         [](GameHarness& h) {
             UI::ins->powerUp->ShowPower();
             h.RunSeconds(1);
             // The path picks the lock inside this one item, since the other power-ups have parts
             // of the same kind.
             ASSERT_TRUE(h.Tap("itemPower5/imageItemLock"));
         },
         ItemPowerup::kLockedHint},
        {"a screenshot written", [](GameHarness& h) { h.engine().Notice("SCREENSHOT SAVED"); }, "notice.screenshot_saved"},
        {"a chest knife in the shop",
         [](GameHarness& h) {
             UI::ins->shop->Shop();
             h.RunSeconds(1);
             // Calls the item's cost check directly, so the test needn't page through the shop to
             // reach knife 80.
             UI::ins->shop->shopKnife.at(80)->CheckCost();
         },
         ShopKnifeItem::kChestHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, so a line left over from the previous action can't satisfy
        // the check.
        GameHarness h;
        h.RunSeconds(0.6);
        c.act(h);
        // A key found in the current table is compared by its translation; anything else is taken
        // as the literal line.
        EXPECT_EQ(Toast::ins->Showing(), TextTable::Current().Has(c.said) ? Tr(c.said) : c.said);
    }
}

TEST(Toast, ALineSaidOverThePauseCardFadesThere) {
    GameHarness h;
    h.StartRun();
    h.Key(engine::Key::Escape);
    ASSERT_TRUE(h.engine().paused());
    // Raised while the game is already paused, so the line has to appear and run out without the
    // game resuming.
    h.engine().Notice("SCREENSHOT SAVED");
    h.Run(1);
    EXPECT_EQ(Toast::ins->Showing(), Tr("notice.screenshot_saved"));
    // A tenth of a second beyond the show time, so the line has certainly expired.
    h.RunSeconds(Toast::kShowSeconds + 0.1);
    EXPECT_TRUE(h.engine().paused()) << "still on the pause card";
    EXPECT_EQ(Toast::ins->Showing(), "");
}

}  // namespace

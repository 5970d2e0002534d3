// Every power-up record names an icon the game draws, and the six roles look different.
#include "game/art/PowerUpIcons.h"

#include <gtest/gtest.h>

#include "engine/SpriteCatalog.h"
#include "game/data/GameManager.h"
#include "support/GameHarness.h"

namespace {

TEST(PowerUpIcons, EachPowerUpRecordFindsItsOwnIcon) {
    testsupport::GameHarness h;
    const auto& items = h.manager().dataItem;
    // Ties the data to the art: a record added without a role, or a role without a record, fails
    // here.
    ASSERT_EQ(int(items.size()), art::PowerUpIcons::kRoleCount);
    std::vector<engine::SpriteRef> icons;
    for (const auto& item : items) {
        engine::SpriteRef icon = h.engine().sprites().Find(item->spriteItem);
        // Must stop the test, since the next line dereferences the icon.
        ASSERT_TRUE(icon) << item->spriteItem << " is not drawn";
        EXPECT_EQ(icon->Pixels()->width, art::PowerUpIcons::kSizePx);
        // Compares with the icons collected so far, so each pair is checked once; the icon joins
        // the list afterwards and never meets itself.
        for (const engine::SpriteRef& other : icons)
            EXPECT_NE(icon->Pixels()->rgba, other->Pixels()->rgba) << item->spriteItem << " looks like " << other->name;
        icons.push_back(icon);
    }
}

}  // namespace

// The options' 450 x 800 top-left points land where they should on the canvas.
#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace {

TEST(PointerDrag, OptionPointsMapOntoTheCanvas) {
    EXPECT_EQ(GameOptions::ToCanvas({0, 0}), (engine::Vec2{-360, 640}));
    EXPECT_EQ(GameOptions::ToCanvas({225, 400}), (engine::Vec2{0, 0}));
    EXPECT_EQ(GameOptions::ToCanvas({450, 800}), (engine::Vec2{360, -640}));
}

}  // namespace

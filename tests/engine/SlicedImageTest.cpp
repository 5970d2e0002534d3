#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "support/TempDir.h"

namespace {

// A box picture as the UI paints it: a 20-pixel border around two pixels of middle.
engine::SpriteRef BoxSprite() {
    auto sprite = engine::Sprite::FromImage("box", engine::Image(42, 42));
    sprite->border = 20;
    return sprite;
}

class SlicedImageTest : public ::testing::Test {
protected:
    // The commands drawn for one sliced image of `size` canvas units turned by `rotation`.
    std::vector<engine::DrawCommand> Draw(engine::Vec2 size, float rotation = 0) {
        if (canvas) canvas->SetActive(false);  // only this image is drawn
        canvas = host.engine().scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* obj = host.engine().scene().CreateObject("Box", &canvas->transform);
        obj->AddComponent<engine::RectTransform>()->sizeDelta = size;
        obj->transform.localRotation = rotation;
        auto* image = obj->AddComponent<engine::UIImage>();
        image->sprite = sprite;
        image->type = engine::UIImage::Type::Sliced;
        host.Tick();
        engine::DrawList list;
        engine::CollectDrawList(host.engine(), list);
        std::vector<engine::DrawCommand> pieces;
        for (const auto& c : list.commands)
            if (c.sprite == sprite) pieces.push_back(c);
        unitsPerCanvas = list.viewHeight / engine::RectTransform::kCanvasHeight;
        return pieces;
    }

    testsupport::TempDir dir;
    backend::HeadlessHost host{dir.path(), 1};
    engine::SpriteRef sprite = BoxSprite();
    engine::GameObject* canvas = nullptr;
    float unitsPerCanvas = 0;
};

TEST_F(SlicedImageTest, NinePiecesTileTheRectangleAndTheCornersKeepTheBorder) {
    std::vector<engine::DrawCommand> pieces = Draw({300, 100});
    ASSERT_EQ(pieces.size(), 9u);
    float area = 0, left = 1e9f, right = -1e9f;
    for (const auto& p : pieces) {
        area += p.size.x * p.size.y;
        left = std::min(left, p.center.x - p.size.x / 2);
        right = std::max(right, p.center.x + p.size.x / 2);
    }
    const float u = unitsPerCanvas;
    EXPECT_NEAR(area, 300 * u * 100 * u, 1e-4f);
    EXPECT_NEAR(right - left, 300 * u, 1e-4f);
    // The first piece is the top-left corner: the border's size, the picture's corner.
    EXPECT_NEAR(pieces[0].size.x, 20 * u, 1e-5f);
    EXPECT_NEAR(pieces[0].size.y, 20 * u, 1e-5f);
    EXPECT_FLOAT_EQ(pieces[0].uv.u1, 20.0f / 42.0f);
    EXPECT_NEAR(pieces[0].center.x - left, 10 * u, 1e-4f);
    // The middle stretches the two middle pixels over what is left.
    EXPECT_NEAR(pieces[4].size.x, 260 * u, 1e-4f);
    EXPECT_FLOAT_EQ(pieces[4].uv.u0, 20.0f / 42.0f);
    EXPECT_FLOAT_EQ(pieces[4].uv.u1, 22.0f / 42.0f);
}

TEST_F(SlicedImageTest, ASmallRectangleShrinksTheCornersAlikeAndATurnedOneTurnsThePieces) {
    std::vector<engine::DrawCommand> small = Draw({30, 60});
    ASSERT_EQ(small.size(), 6u) << "no middle column is left";
    const float u = unitsPerCanvas;
    EXPECT_NEAR(small[0].size.x, 15 * u, 1e-5f);
    EXPECT_NEAR(small[0].size.y, 15 * u, 1e-5f) << "the corner keeps its shape";

    std::vector<engine::DrawCommand> turned = Draw({300, 100}, 90);
    ASSERT_EQ(turned.size(), 9u);
    // A quarter turn counter-clockwise carries the top-left corner to the bottom left.
    const engine::DrawCommand& corner = turned[0];
    EXPECT_FLOAT_EQ(corner.rotationDeg, 90);
    EXPECT_NEAR(corner.center.x - turned[4].center.x, -40 * u, 1e-4f);
    EXPECT_NEAR(corner.center.y - turned[4].center.y, -140 * u, 1e-4f);
}

}  // namespace

// Pictures painted on demand: asked for ahead they are painted on a worker, and the first
// use waits for that paint rather than painting again; pixels let go meanwhile are not
// painted by a late worker.
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Threads.h"

namespace {

engine::Image Dot() {
    engine::Image image(3, 1);
    image.At(0, 0)[0] = 200;
    image.At(0, 0)[3] = 255;
    return image;
}

TEST(Sprite, APictureAskedForAheadIsPaintedOnceOnAWorker) {
    if constexpr (!engine::kHaveThreads) GTEST_SKIP() << "without threads nothing is painted ahead";
    std::atomic<int> paints{0};
    std::atomic<bool> onWorker{false};
    const std::thread::id game = std::this_thread::get_id();
    auto sprite = engine::Sprite::Painted("dot", 3, 1, 100.0f, [&] {
        ++paints;
        onWorker = std::this_thread::get_id() != game;
        return Dot();
    });
    sprite->Prefetch();
    sprite->Prefetch();  // asked twice, painted once
    for (int i = 0; i < 500 && paints == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    auto pixels = sprite->TryPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(pixels->At(1, 0)[0], 200) << "bled from its visible neighbour";
}

TEST(Sprite, PixelsTakenOrLetGoBeforeTheWorkerComesAreNotPaintedByIt) {
    std::atomic<int> paints{0};
    auto sprite = engine::Sprite::Painted("dot", 3, 1, 100.0f, [&] {
        ++paints;
        return Dot();
    });
    // However the worker's turn falls, the pixels are painted once for the use and none
    // are held after they were let go.
    sprite->Prefetch();
    auto pixels = sprite->TryPixels();
    sprite->ReleasePixels();
    pixels.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(paints, 1);
    sprite->Prefetch();
    sprite->ReleasePixels();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_LE(paints, 2);
    EXPECT_TRUE(sprite->TryPixels()) << "painted again on demand";
}

}  // namespace

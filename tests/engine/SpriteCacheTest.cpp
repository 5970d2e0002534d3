/*
 * Checks a cache that knows picture sizes at once but paints the pixels later, a whole group at a
 * time. Painter registers groups whose paint function counts its runs, so the tests can tell a
 * fresh paint from pixels that were still resident. Pixels() returns the finished picture,
 * TryPixels() may return null while a worker paints, and Prefetch() only has an effect once
 * painting ahead is on. Since paints may run on worker threads, the tests call WaitIdle() before
 * judging work they did not wait for.
 */
#include "engine/SpriteCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Threads.h"

namespace {

using engine::Image;
using engine::SpriteCache;
using engine::SpriteRef;

// A group of two pictures, w x h and h x w, filled with `value`; counts its paints.
struct Painter {
    // Shared because the paint function keeps its own reference and may run on another thread.
    std::shared_ptr<std::atomic<int>> paints = std::make_shared<std::atomic<int>>(0);

    std::vector<SpriteRef> AddTo(SpriteCache& cache, const std::string& name, int w, int h, std::uint8_t value) const {
        // A local copy for the lambda to capture. Naming the member inside it would capture this
        // instead and tie the paint function to the Painter's lifetime.
        auto count = paints;
        return cache.AddGroup({{name, w, h, 10.0f}, {name + "_turned", h, w, 10.0f}}, [=] {
            // Counts inside the paint function, so requests served from resident pixels do not
            // show.
            ++*count;
            std::vector<Image> images{Image(w, h), Image(h, w)};
            for (Image& image : images) std::fill(image.rgba.begin(), image.rgba.end(), value);
            return images;
        });
    }
};

std::string GroupName(int i) {
    std::string name = "group";
    // Gives a single digit, so i must stay within 0 to 9.
    name += char('0' + i);
    return name;
}

TEST(SpriteCache, SizesAreKnownAtOnceAndAGroupIsPaintedOnceWhenFirstAsked) {
    SpriteCache cache;
    Painter painter;
    std::vector<SpriteRef> sprites = painter.AddTo(cache, "plank", 4, 2, 7);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1]->name, "plank_turned");
    EXPECT_EQ(sprites[1]->width, 2);
    // 4 pixels at 10 to the world unit give 0.4.
    EXPECT_FLOAT_EQ(sprites[0]->WorldSize().x, 0.4f);
    EXPECT_EQ(*painter.paints, 0);

    // Asking without waiting hands the paint to a worker (or paints inline without threads).
    std::shared_ptr<const Image> now = sprites[0]->TryPixels();
    cache.WaitIdle();
    std::shared_ptr<const Image> later = sprites[0]->TryPixels();
    ASSERT_TRUE(later);
    // Null when a worker took the paint; when the pixels came at once, both calls must share the
    // same image.
    if (now) {
        EXPECT_EQ(now, later);
    }
    EXPECT_EQ(later->width, 4);
    EXPECT_EQ(later->rgba[0], 7);
    // Its partner came with it.
    std::shared_ptr<const Image> turned = sprites[1]->Pixels();
    EXPECT_EQ(turned->width, 2);
    EXPECT_EQ(*painter.paints, 1);
    // Two pictures of 4 x 2 pixels at 4 bytes each: 64 bytes.
    EXPECT_EQ(cache.residentBytes(), 2u * 4 * 2 * 4);
}

TEST(SpriteCache, ReleasingWhatIsResidentKeepsHoldersAndPaintsAgainOnDemand) {
    SpriteCache cache;
    Painter painter;
    std::vector<SpriteRef> sprites = painter.AddTo(cache, "plank", 4, 2, 7);
    std::shared_ptr<const Image> held = sprites[0]->Pixels();
    ASSERT_GT(cache.residentBytes(), 0u);
    cache.ReleaseResident();
    EXPECT_EQ(cache.residentBytes(), 0u);
    EXPECT_EQ(held->rgba[0], 7) << "a holder keeps its pixels";
    EXPECT_EQ(sprites[1]->Pixels()->width, 2) << "painted again when asked for";
    // One paint for the first request and one after the release; asking for the partner repaints
    // the group.
    EXPECT_EQ(*painter.paints, 2);
}

TEST(SpriteCache, ReleasedPixelsArePaintedAgainOnlyWhenNeededAgain) {
    SpriteCache cache;
    // Needed for the test to mean anything: with painting ahead off, Prefetch would do nothing
    // anyway.
    cache.SetPaintAhead(true);
    Painter painter;
    std::vector<SpriteRef> sprites = painter.AddTo(cache, "plank", 4, 2, 7);
    std::shared_ptr<const Image> held = sprites[0]->Pixels();
    sprites[0]->ReleasePixels();
    // Both pictures have to be released before the group counts as handed over and the resident
    // bytes reach 0.
    sprites[1]->ReleasePixels();
    EXPECT_EQ(cache.residentBytes(), 0u);
    EXPECT_EQ(held->rgba[0], 7) << "a holder keeps its pixels";

    // Everything was handed over, so painting ahead has nothing to do...
    sprites[0]->Prefetch();
    cache.WaitIdle();
    EXPECT_EQ(*painter.paints, 1);
    // ...until a picture is asked for again (a texture was dropped).
    EXPECT_EQ(sprites[1]->Pixels()->width, 2);
    EXPECT_EQ(*painter.paints, 2);
}

TEST(SpriteCache, PaintingAheadIsOffUntilTurnedOn) {
    SpriteCache cache;
    Painter painter;
    std::vector<SpriteRef> sprites = painter.AddTo(cache, "plank", 4, 2, 7);
    sprites[0]->Prefetch();
    cache.WaitIdle();
    EXPECT_EQ(*painter.paints, 0);
    cache.SetPaintAhead(true);
    sprites[0]->Prefetch();
    cache.WaitIdle();
    EXPECT_EQ(*painter.paints, 1);
    EXPECT_TRUE(sprites[1]->TryPixels());
}

TEST(SpriteCache, TheBudgetLetsGoOfTheLeastRecentlyUsedGroups) {
    // Each group holds 2 x 64 bytes; the budget holds two groups.
    SpriteCache cache(256);
    // Each element builds its own counter, so paints can be told apart by group.
    std::vector<Painter> painters(3);
    std::vector<std::vector<SpriteRef>> groups;
    for (int i = 0; i < 3; ++i) groups.push_back(painters[i].AddTo(cache, GroupName(i), 4, 4, std::uint8_t(i)));
    std::shared_ptr<const Image> kept = groups[0][0]->Pixels();
    groups[1][0]->Pixels();
    groups[0][1]->Pixels();  // group 0 used again: group 1 is now the oldest
    // A 4 x 4 picture takes 64 bytes, so groups 0 and 1 fill the 256 exactly. This one would make
    // 384, and group 1, the longest unused, has to go.
    groups[2][0]->Pixels();
    EXPECT_LE(cache.residentBytes(), cache.budgetBytes());
    EXPECT_TRUE(groups[0][0]->TryPixels());
    EXPECT_EQ(kept->rgba[0], 0);
    // Group 1 went; asked for, it is painted again with the same pixels.
    groups[1][0]->Pixels();
    EXPECT_EQ(*painters[1].paints, 2);
    // Still one paint, so the pixels found above for group 0 were the first ones and not a
    // repaint.
    EXPECT_EQ(*painters[0].paints, 1);
    EXPECT_LE(cache.residentBytes(), cache.budgetBytes());
}

TEST(SpriteCache, APaintThatFailsOrFallsShortLeavesBlankPicturesOfTheDeclaredSize) {
    SpriteCache cache;
    // The history is shared by the whole process; older lines would upset the count and the
    // indexes below.
    engine::Log::ClearHistory();
    // The return type is spelled out because a body that only throws would be deduced as void.
    std::vector<SpriteRef> failing = cache.AddGroup({{"broken", 3, 3, 1.0f}}, []() -> std::vector<Image> {
        throw std::runtime_error("out of paint");
    });
    std::vector<SpriteRef> fallsShort = cache.AddGroup({{"first", 2, 2, 1.0f}, {"second", 5, 1, 1.0f}},
                                                   [] { return std::vector<Image>{Image(2, 2)}; });
    std::vector<SpriteRef> wrong = cache.AddGroup({{"wrong", 2, 2, 1.0f}}, [] { return std::vector<Image>{Image(3, 3)}; });

    // The three groups are asked for in the order they were added, since painting is what logs and
    // the lines are checked by position. The blank still has its full 3 x 3 x 4 = 36 bytes.
    std::shared_ptr<const Image> blank = failing[0]->Pixels();
    EXPECT_EQ(blank->width, 3);
    EXPECT_EQ(blank->rgba.size(), 36u);
    // Asks for the second picture, the one the paint function did not deliver.
    EXPECT_EQ(fallsShort[1]->Pixels()->width, 5);
    wrong[0]->Pixels();
    std::vector<std::string> lines = engine::Log::History();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"broken\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("out of paint"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("1 pictures painted, 2 declared"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("\"wrong\" painted 3 x 3, declared 2 x 2"), std::string::npos) << lines[2];
}

// Many threads asking for the same groups at once get one paint per group and the
// same pixels each.
TEST(SpriteCache, ConcurrentRequestsShareOnePaint) {
    SpriteCache cache;
    cache.SetPaintAhead(true);
    std::vector<Painter> painters(8);
    std::vector<std::vector<SpriteRef>> groups;
    for (int i = 0; i < 8; ++i) groups.push_back(painters[i].AddTo(cache, GroupName(i), 8, 8, std::uint8_t(i)));
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 8; ++i) {
                // Each thread starts one group further on, so requests for different groups mix as
                // well as requests for the same one; thread 3 goes 3 to 7 and then 0 to 2.
                const auto& g = groups[(i + t) % 8];
                g[0]->Prefetch();
                g[1]->TryPixels();
                // The fill value is the group's index, so pixels from another group would be
                // noticed. The threads only count, and the check waits until they are joined.
                if (g[0]->Pixels()->rgba[0] != std::uint8_t((i + t) % 8)) ++wrong;
            }
        });
    }
    for (std::thread& th : threads) th.join();
    cache.WaitIdle();
    EXPECT_EQ(wrong, 0);
    for (const Painter& p : painters) EXPECT_EQ(*p.paints, 1);
}

TEST(SpriteCache, WorkersPaintOneBigGroupAtATimeAndSmallOnesBesideIt) {
    if (!engine::kHaveThreads) GTEST_SKIP() << "paints run inline without threads";
    // 64 MiB leaves room for all six groups, about 3.2 MB together, so none is dropped before the
    // TryPixels check.
    SpriteCache cache(size_t(64) << 20);
    cache.SetPaintAhead(true);
    // Each paint holds on a moment so that paints asked for together would overlap.
    std::atomic<int> bigNow{0}, bigMost{0}, smallBesideBig{0};
    auto addGroup = [&](const std::string& name, int side, bool big) {
        // side and big are copied because the paint runs after this call has returned; the
        // counters are shared by reference.
        return cache.AddGroup({{name, side, side, 1.0f}}, [&, side, big] {
            // The increment yields the number of big paints running now, this one included, and
            // bigMost keeps the peak.
            if (big) bigMost = std::max(bigMost.load(), ++bigNow);
            else if (bigNow > 0) ++smallBesideBig;
            std::this_thread::sleep_for(std::chrono::milliseconds(big ? 30 : 5));
            if (big) --bigNow;
            return std::vector<Image>{Image(side, side)};
        });
    };
    const int bigSide = 520;  // 520 x 520 x 4 bytes: over the big-group line
    // Stops the build if the limit is raised past this size, when the test would no longer cover
    // big groups.
    static_assert(size_t(bigSide) * bigSide * 4 >= SpriteCache::kBigGroupBytes);
    std::vector<SpriteRef> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(addGroup("big" + std::to_string(i), bigSide, true)[0]);
    for (int i = 0; i < 3; ++i) sprites.push_back(addGroup("small" + std::to_string(i), 8, false)[0]);
    // The big groups are requested first, so small ones must get past waiting big ones to run
    // beside the first.
    for (const SpriteRef& s : sprites) s->Prefetch();
    // Also keeps the counters alive long enough, as the paint functions refer to these locals.
    cache.WaitIdle();
    for (const SpriteRef& s : sprites) EXPECT_NE(s->TryPixels(), nullptr) << s->name;
    EXPECT_EQ(bigMost, 1);
    // With few cores an overlap cannot be counted on. The call may also return 0 for unknown,
    // which skips the check.
    if (std::thread::hardware_concurrency() > 2) {
        EXPECT_GT(smallBesideBig, 0);
    }
}

}  // namespace

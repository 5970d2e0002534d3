// The snap pagers on small strips of pages: a drag moves the strip, a release settles it on
// the page nearest the centre, and in loop mode pages that drift too far wrap round so the
// strip never runs out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/shop/HorizontallScroll.h"
#include "game/shop/ScrollSnapHorizontal.h"
#include "game/shop/SnapPager.h"
#include "support/TempDir.h"

namespace {

constexpr float kSpacing = 200;
constexpr int kPages = 4;
// One tick at this rate eases the whole way (1/60 s x 60 per second).
constexpr float kInstantRate = 60;

// A centre marker and a strip of kPages pages kSpacing apart, the first on the centre.
class StripTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    backend::HeadlessHost host{dir.path(), 1};
    engine::RectTransform* center = nullptr;
    engine::RectTransform* strip = nullptr;
    std::vector<engine::RectTransform*> pages;
    std::vector<engine::GameObject*> pageObjects;

    void SetUp() override {
        center = Rect("center", nullptr, 0);
        strip = Rect("strip", nullptr, 0);
        for (int i = 0; i < kPages; ++i) {
            pages.push_back(Rect("page", &strip->gameObject(), kSpacing * float(i)));
            pageObjects.push_back(&pages.back()->gameObject());
        }
    }
    engine::RectTransform* Rect(const char* name, engine::GameObject* parent, float x) {
        auto* obj = host.engine().scene().CreateObject(name, parent ? &parent->transform : nullptr);
        auto* rt = obj->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {x, 0};
        rt->sizeDelta = {kSpacing, kSpacing};
        return rt;
    }
    // The page whose centre is nearest the marker, and how far it is.
    float NearestOffset() const {
        float best = 1e9f;
        for (auto* p : pages) {
            float d = p->CanvasRect().pivotPoint.x - center->CanvasRect().pivotPoint.x;
            if (std::fabs(d) < std::fabs(best)) best = d;
        }
        return best;
    }
    float PageX(int i) const { return pages[i]->CanvasRect().pivotPoint.x; }
};

// ---- HorizontallScroll -------------------------------------------------------------------

class HorizontallScrollTest : public StripTest {
protected:
    HorizontallScroll* pager = nullptr;
    void Make(bool loop, float speed) {
        if (pager) pager->SetEnabled(false);  // one pager per strip
        pager = host.engine().scene().CreateObject("pager")->AddComponent<HorizontallScroll>();
        pager->centerRect = center;
        pager->contents = strip;
        pager->page = pages;
        pager->distancePage = kSpacing;
        pager->countPage = kPages;
        pager->distanceLoop = kSpacing * 2.5f;
        pager->speedLerp = speed;
        pager->isLoop = loop;
        host.Tick();  // Start
    }
    void DragTo(float x) {
        pager->BeginDrag();
        strip->anchoredPosition.x = x;
        pager->ScrollPage();
        pager->EndDrag();
    }
    void Settle(int steps) {
        for (int i = 0; i < steps; ++i) pager->ScrollPage();
    }
};

TEST_F(HorizontallScrollTest, AReleasedStripSettlesOnTheNearestPage) {
    struct Case {
        float dragX;
        int page;
    };
    for (Case c : {Case{-90, 0}, Case{-110, 1}, Case{-290, 1}, Case{-520, 3}, Case{80, 0}}) {
        SCOPED_TRACE(c.dragX);
        strip->anchoredPosition.x = 0;
        Make(false, 6);
        DragTo(c.dragX);
        EXPECT_FLOAT_EQ(strip->anchoredPosition.x, c.dragX) << "no easing while dragged";
        Settle(120);
        EXPECT_EQ(pager->numberPageMin, c.page);
        EXPECT_NEAR(strip->anchoredPosition.x, -kSpacing * float(c.page), 0.01f);
    }
}

TEST_F(HorizontallScrollTest, TiesGoToTheLaterPageAndAFullStepLandsExactly) {
    Make(false, kInstantRate);
    DragTo(-kSpacing / 2);
    EXPECT_EQ(pager->numberPageMin, 1);
    pager->ScrollPage();
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -kSpacing);
}

TEST_F(HorizontallScrollTest, InLoopModeTheStripNeverRunsOut) {
    Make(true, kInstantRate);
    // Drag left page after page, three cycles round: a page is always near the centre.
    for (int step = 1; step <= 3 * kPages; ++step) {
        DragTo(strip->anchoredPosition.x - kSpacing * 0.9f);
        pager->ScrollPage();
        EXPECT_NEAR(NearestOffset(), 0, 0.01f) << "step " << step;
    }
    // And without a loop the strip runs out: it snaps back to the last page.
    strip->anchoredPosition.x = 0;
    for (int i = 0; i < kPages; ++i) pages[i]->anchoredPosition.x = kSpacing * float(i);
    pager->isLoop = false;
    DragTo(-kSpacing * 6);
    pager->ScrollPage();
    EXPECT_EQ(pager->numberPageMin, kPages - 1);
    EXPECT_FLOAT_EQ(PageX(kPages - 1), 0);
}

// ---- ScrollSnapHorizontal ----------------------------------------------------------------

class ScrollSnapHorizontalTest : public StripTest {
protected:
    ScrollSnapHorizontal* pager = nullptr;
    void Make(bool loop, int startButton, float speed = kInstantRate) {
        if (pager) pager->SetEnabled(false);  // one pager per strip
        pager = host.engine().scene().CreateObject("pager")->AddComponent<ScrollSnapHorizontal>();
        pager->panel = strip;
        pager->center = center;
        pager->image = pageObjects;
        pager->btnDistance = int(kSpacing);
        pager->distanceLoop = kSpacing * 2.5f;
        pager->speedLerp = speed;
        pager->loop = loop;
        pager->startButton = startButton;
        host.Tick();  // Start, then a first Scroll
    }
    void DragTo(float x) {
        pager->StartDrag();
        strip->anchoredPosition.x = x;
        host.Tick();
        pager->EndDrag();
    }
};

TEST_F(ScrollSnapHorizontalTest, StartsOnItsStartPage) {
    for (int start : {1, 3}) {
        SCOPED_TRACE(start);
        Make(false, start);
        EXPECT_EQ(pager->btnLenght, kPages);
        EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -(start - 1) * kSpacing);
        EXPECT_EQ(pager->minButtonNum, start - 1);
    }
}

TEST_F(ScrollSnapHorizontalTest, SettlesEachFrameOnTheNearestPageLoopingOrNot) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        strip->anchoredPosition.x = 0;
        for (int i = 0; i < kPages; ++i) pages[i]->anchoredPosition.x = kSpacing * float(i);
        Make(loop, 1, 8);
        DragTo(-kSpacing * 1.3f);
        EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -kSpacing * 1.3f) << "still while dragged";
        host.RunTicks(180);
        EXPECT_EQ(pager->minButtonNum, 1);
        EXPECT_NEAR(strip->anchoredPosition.x, -kSpacing, 0.01f);
    }
    // Dragged far past the last page: a loop wraps the first page round to meet the
    // centre, no loop snaps back to the last page.
    struct Case {
        bool loop;
        int page;
    };
    for (Case c : {Case{true, 0}, Case{false, kPages - 1}}) {
        SCOPED_TRACE(c.loop);
        strip->anchoredPosition.x = 0;
        for (int i = 0; i < kPages; ++i) pages[i]->anchoredPosition.x = kSpacing * float(i);
        Make(c.loop, 1);
        for (float x = -kSpacing; x >= -kSpacing * 4.2f; x -= kSpacing) DragTo(x);
        host.RunTicks(2);
        EXPECT_EQ(pager->minButtonNum, c.page);
        EXPECT_NEAR(NearestOffset(), 0, 0.01f);
    }
}

TEST_F(ScrollSnapHorizontalTest, AnEmptyStripIsLeftAlone) {
    pageObjects.clear();
    Make(true, 2);
    strip->anchoredPosition.x = -37;
    host.RunTicks(5);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -37);
}

TEST_F(ScrollSnapHorizontalTest, CenterImageMarksArrivalWithinOneUnitUntilTheNextDrag) {
    Make(false, 1, 6);  // a tenth of the way per step
    strip->anchoredPosition.x = -195;
    pager->CenterImage(-200);  // the step would end 4.5 units short
    EXPECT_FALSE(pager->showMinButton);
    strip->anchoredPosition.x = -199.5f;
    pager->CenterImage(-200);
    EXPECT_TRUE(pager->showMinButton);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -199.5f) << "only measures";
    pager->StartDrag();
    EXPECT_FALSE(pager->showMinButton);
}

// ---- the shop's pager --------------------------------------------------------------------

class SnapPagerTest : public StripTest {
protected:
    SnapPager* pager = nullptr;
    std::vector<int> reported;
    void SetUp() override {
        StripTest::SetUp();
        pager = host.engine().scene().CreateObject("pager")->AddComponent<SnapPager>();
        pager->content = strip;
        pager->pageWidth = kSpacing;
        pager->pageCount = kPages;
        pager->onPageChange = [this](int p) { reported.push_back(p); };
        host.Tick();
    }
    void Drag(float from, float to) {
        pager->BeginDrag(from);
        pager->Drag((from + to) / 2);
        pager->Drag(to);
        host.Tick();
    }
};

TEST_F(SnapPagerTest, FollowsTheDragThenEasesToTheNearestPageAndReportsIt) {
    Drag(300, 300 - kSpacing * 1.4f);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -kSpacing * 1.4f) << "the strip follows the pointer";
    EXPECT_TRUE(reported.empty()) << "no page change until released";
    pager->EndDrag();
    EXPECT_EQ(reported, std::vector<int>{1});
    host.RunTicks(60);
    EXPECT_TRUE(pager->Settled());
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -kSpacing);

    Drag(0, kSpacing * 0.3f);  // not far enough: back to the same page, nothing reported
    pager->EndDrag();
    host.RunTicks(60);
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(SnapPagerTest, TheEndsGiveWayOnlyPartlyAndALockedPagerIgnoresDrags) {
    Drag(0, kSpacing);  // past the first page
    EXPECT_LT(strip->anchoredPosition.x, kSpacing * 0.5f);
    EXPECT_GT(strip->anchoredPosition.x, 0);
    pager->EndDrag();
    host.RunTicks(60);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, 0);

    Drag(0, -kSpacing * 9);  // far past the last
    pager->EndDrag();
    EXPECT_EQ(pager->CurrentPage(), kPages - 1);

    pager->horizontal = false;
    host.RunTicks(60);
    Drag(0, kSpacing * 2);
    pager->EndDrag();
    EXPECT_EQ(pager->CurrentPage(), kPages - 1);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -kSpacing * (kPages - 1));
}

}  // namespace

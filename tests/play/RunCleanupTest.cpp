// What a run leaves behind: nothing of it rides into the next run, and nothing it throws
// away vanishes in plain sight.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/data/GameManager.h"
#include "game/play/ControlDola.h"
#include "game/play/ControlGame.h"
#include "game/play/ControlKnife.h"
#include "game/screens/Revive.h"
#include "game/screens/UI.h"
#include "game/screens/UIGamePlay.h"
#include "game/target/ControlTarget.h"
#include "support/GameHarness.h"

namespace {

using testsupport::GameHarness;

int CoinsOnTarget(GameHarness& h) {
    ControlTarget* target = h.game().target;
    if (!target || !target->gameObject().ActiveInHierarchy()) return 0;
    int n = 0;
    for (engine::Transform* child : target->transform().children())
        if (child->gameObject().GetComponent<ControlDola>() && child->gameObject().activeSelf()) ++n;
    return n;
}

void StopTarget(GameHarness& h) {
    h.game().target->baseSpeed = 0;
    h.game().target->ChangeStage(0);
}

// Throws two knives at a still target: the second hits the first.
void FailAThrow(GameHarness& h) {
    StopTarget(h);
    h.ThrowAndSettle();
    h.ThrowAndSettle();
}

TEST(RunCleanup, ACoinOfOneRunNeverRidesIntoTheNext) {
    struct Ending {
        const char* what;
        void (*end)(GameHarness&);
    };
    const Ending endings[] = {
        {"restart mid-run", [](GameHarness& h) { h.game().RestartGame(); }},
        {"revive declined",
         [](GameHarness& h) {
             FailAThrow(h);
             h.RunSeconds(0.6);
             UI::ins->gamePlay->uiRevive->Nothanks();
             h.RunSeconds(0.5);
             h.game().RestartGame();
         }},
    };
    for (const Ending& ending : endings) {
        GameHarness h(3);
        h.Run(1);
        h.manager().dataItem.at(0)->ownedRate = 0;     // no second chance: a fail goes to the revive
        h.manager().dataItem.at(3)->ownedRate = 1000;  // a coin on every target
        h.StartRun();
        ASSERT_EQ(CoinsOnTarget(h), 1) << ending.what << ": the stage builder rolled a coin";
        h.manager().dataItem.at(3)->ownedRate = -1000;  // and from now on never
        ending.end(h);
        h.Run(12);
        EXPECT_EQ(h.game().gameStatus, GameStatus::Play) << ending.what;
        EXPECT_EQ(CoinsOnTarget(h), 0) << ending.what << ": only the coins the new stage rolled";
    }
}

// A knife the pool takes back while it is in view must have faded out first.
class VanishWatch {
public:
    explicit VanishWatch(GameHarness& h) : h_(h) {}

    void Tick() {
        std::map<ControlKnife*, Seen> now;
        for (ControlKnife* knife : h_.game().listKnife)
            if (knife->gameObject().activeSelf()) now[knife] = Look(*knife);
        if (h_.game().knifeSpawn && h_.game().knifeSpawn->gameObject().activeSelf())
            now[h_.game().knifeSpawn] = Look(*h_.game().knifeSpawn);
        for (const auto& [knife, seen] : last_) {
            if (knife->gameObject().activeSelf()) continue;
            ++vanished_;
            if (seen.inView && seen.alpha > 0.02f) ++inSight_;
        }
        last_ = std::move(now);
        h_.Run(1);
    }
    int vanished() const { return vanished_; }
    int inSight() const { return inSight_; }

private:
    struct Seen {
        bool inView = false;
        float alpha = 1;
    };
    Seen Look(ControlKnife& knife) {
        const engine::Camera& cam = *engine::Camera::main;
        const engine::Vec3 p = knife.transform().position();
        const engine::Vec3 c = cam.transform().position();
        constexpr float kKnifeHalfLength = 0.75f;
        Seen s;
        s.inView = std::fabs(p.x - c.x) < cam.VisibleWidth() / 2 + kKnifeHalfLength &&
                   std::fabs(p.y - c.y) < cam.VisibleHeight() / 2 + kKnifeHalfLength;
        s.alpha = knife.spriteKnife ? knife.spriteKnife->color.a : 1.0f;
        return s;
    }
    GameHarness& h_;
    std::map<ControlKnife*, Seen> last_;
    int vanished_ = 0;
    int inSight_ = 0;
};

TEST(RunCleanup, EveryKnifeThrownOffFadesOrLeavesTheViewBeforeItGoes) {
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        GameHarness h(seed);
        h.StartRun();
        VanishWatch watch(h);
        // Clear five stages: one thrown knife, then the rest of the stage counted off at
        // once; every stuck knife (thrown or placed) flies off each time.
        for (int stage = 0; stage < 5; ++stage) {
            ASSERT_EQ(h.game().gameStatus, GameStatus::Play) << "seed " << seed << " stage " << stage;
            h.host().PressNext();
            for (int t = 0; t < 20; ++t) watch.Tick();
            h.game().HackStage();
            for (int t = 0; t < 300 && h.game().gameStatus != GameStatus::Play; ++t) watch.Tick();
        }
        EXPECT_GE(watch.vanished(), 5) << "seed " << seed << ": knives were taken back";
        EXPECT_EQ(watch.inSight(), 0) << "seed " << seed;
    }
}

}  // namespace

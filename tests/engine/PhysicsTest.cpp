// 2D trigger physics: enter events, sub-stepping against tunnelling, which pairs may touch,
// who hears a contact, callbacks that change the scene mid-step, body motion and shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/Rigidbody2D.h"

namespace {

using namespace engine;

// Notes the name of every object it hears touching, then runs an optional reaction.
class ContactLog : public Component {
public:
    // Keeps copies of the names in the order heard, duplicates included. The record stays readable
    // after the other object is gone, and a repeated enter shows up as a second entry.
    std::vector<std::string> touched;
    std::function<void(Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        touched.push_back(other.gameObject().name);
        // The reaction has to come after the name is noted and must stay the last step: it may
        // change the scene and delete this very log, after which no member may be read.
        if (onEnter) onEnter(other);
    }
    int Count() const { return int(touched.size()); }
};

// A tiny scene on a real engine; positions given are local (world for root objects).
class World {
public:
    // The engine is never ticked in these tests; only physics is stepped. Objects passed to
    // Destroy are therefore still there to be examined afterwards.
    Engine engine{EngineServices{}};

    Physics2D& physics() { return engine.physics(); }
    Scene& scene() { return engine.scene(); }

    GameObject* Object(const std::string& name, Vec2 at = {}, GameObject* parent = nullptr) {
        GameObject* o = scene().CreateObject(name, parent ? &parent->transform : nullptr);
        // The local position is written directly, so with a parent the place is relative to it and
        // follows the parent's rotation and scale.
        o->transform.localPosition = Vec3(at);
        return o;
    }
    CircleCollider2D* Circle(const std::string& name, Vec2 at, float radius, GameObject* parent = nullptr) {
        auto* c = Object(name, at, parent)->AddComponent<CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    BoxCollider2D* Box(const std::string& name, Vec2 at, Vec2 size, float rotationDeg = 0,
                       GameObject* parent = nullptr) {
        GameObject* o = Object(name, at, parent);
        o->transform.localRotation = rotationDeg;
        auto* b = o->AddComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
    // Kinematic is the default because most cases need a body that moves by its velocity alone,
    // without gravity pulling it off the planned path.
    static Rigidbody2D* MakeBody(GameObject* o, Vec2 velocity = {}, RigidbodyType2D type = RigidbodyType2D::Kinematic) {
        auto* body = o->AddComponent<Rigidbody2D>();
        body->bodyType = type;
        body->velocity = velocity;
        return body;
    }
    static ContactLog* Listen(GameObject* o) { return o->AddComponent<ContactLog>(); }

    void Run(double dt, int steps = 1) {
        // dt is in seconds. Each pass is one full physics step, which may split itself into
        // several sub-steps.
        for (int i = 0; i < steps; ++i) physics().Step(dt);
    }
};

constexpr double kTick60 = 1.0 / 60.0;
constexpr double kTick30 = 1.0 / 30.0;

float Y(const Component* c) { return c->transform().position().y; }

// The body a collider moves with is the nearest up its parents, however the hierarchy
// changed since it was last asked.
TEST(PhysicsTest, AttachedBodyFollowsBodiesAddedAndReparenting) {
    World w;
    GameObject* holder = w.Object("Holder");
    GameObject* other = w.Object("Other");
    Rigidbody2D* otherBody = World::MakeBody(other);
    CircleCollider2D* c = w.Circle("Knife", {}, 0.5f, holder);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    // The body arrives after the collider was asked once and had none. An answer remembered from
    // the first question would now be wrong.
    Rigidbody2D* holderBody = World::MakeBody(holder);
    EXPECT_EQ(c->attachedRigidbody(), holderBody);
    c->transform().SetParent(&other->transform);
    EXPECT_EQ(c->attachedRigidbody(), otherBody);
    // Without a parent the search ends at the collider's own object, which has no body yet, so the
    // answer returns to null.
    c->transform().SetParent(nullptr);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    c->transform().SetParent(&holder->transform);
    EXPECT_EQ(c->attachedRigidbody(), holderBody);
    // The collider now has a body both on its own object and on its parent. The search starts at
    // the object itself, so its own one wins.
    Rigidbody2D* own = World::MakeBody(&c->gameObject());
    EXPECT_EQ(c->attachedRigidbody(), own);
}

// The tutorial case, then every way a contact can end and begin again.
TEST(PhysicsTest, EachNewOverlapEntersOnce) {
    World w;
    // With radius 0.5 at x = 0 the mover ends at 0.5, while the wall spans 4.5 to 5.5. Moving to x
    // = 5 puts it well inside, and the later shift by 0.2 does not leave it.
    CircleCollider2D* mover = w.Circle("Mover", {0, 0}, 0.5f);
    World::MakeBody(&mover->gameObject());
    BoxCollider2D* wall = w.Box("Wall", {5, 0}, {1, 1});
    ContactLog* moverLog = World::Listen(&mover->gameObject());
    ContactLog* wallLog = World::Listen(&wall->gameObject());
    GameObject& moverObject = mover->gameObject();
    GameObject& wallObject = wall->gameObject();

    // Each row makes one change, runs one step and compares running totals. The rows build on each
    // other, so inserting or moving one shifts the counts of those after it.
    struct Row {
        const char* what;
        std::function<void()> change;
        int enters;  // total so far, heard on each side
        bool touching;
    };
    // Note the rows that switch something off and on with no step between: the total still rises,
    // from 3 to 4 and from 4 to 5. The old contact has to end when the collider leaves, since
    // comparing overlaps from step to step would see no change.
    const std::vector<Row> rows = {
        {"apart", [] {}, 0, false},
        {"moved into the wall", [&] { moverObject.transform.SetPosition({5, 0}); }, 1, true},
        {"still overlapping", [] {}, 1, true},
        {"moved while overlapping", [&] { moverObject.transform.Translate({0.2f, 0}); }, 1, true},
        {"separated", [&] { moverObject.transform.SetPosition({0, 0}); }, 1, false},
        {"touching again", [&] { moverObject.transform.SetPosition({5, 0}); }, 2, true},
        {"wall collider disabled", [&] { wall->SetEnabled(false); }, 2, false},
        {"wall collider enabled again", [&] { wall->SetEnabled(true); }, 3, true},
        {"disabled and enabled between two steps", [&] { wall->SetEnabled(false), wall->SetEnabled(true); }, 4, true},
        {"wall deactivated and activated between two steps",
         [&] { wallObject.SetActive(false), wallObject.SetActive(true); }, 5, true},
        {"mover deactivated for a step", [&] { moverObject.SetActive(false); }, 5, false},
        {"mover active again", [&] { moverObject.SetActive(true); }, 6, true},
        {"mover's own collider disabled for a step", [&] { mover->SetEnabled(false); }, 6, false},
        {"mover's collider back", [&] { mover->SetEnabled(true); }, 7, true},
        {"wall queued for destruction", [&] { w.scene().Destroy(&wallObject); }, 7, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        w.Run(kTick60);
        EXPECT_EQ(moverLog->Count(), row.enters);
        EXPECT_EQ(wallLog->Count(), row.enters);
        // Reading the wall is still valid in the last row: it is only queued for destruction and
        // no tick has removed it, yet its contact has already ended.
        EXPECT_EQ(w.physics().IsTouching(*mover, *wall), row.touching);
    }
}

// A mover at 40 units/s crosses 1.33 units per step at 30 ticks per second and 0.67 at 60;
// each obstacle sits wholly between two step ends, so only the sub-steps can see it.
TEST(PhysicsTest, FastMoverNeverTunnelsThroughASmallCollider) {
    struct Case {
        const char* what;
        double tick;
        bool boxObstacle;
        float thickness;  // along the path
        float moverRadius;
    };
    const Case cases[] = {
        {"0.2 circle at 30 ticks/s", kTick30, false, 0.2f, 0.05f},
        {"0.2 box at 30 ticks/s", kTick30, true, 0.2f, 0.05f},
        {"0.2 circle at 60 ticks/s", kTick60, false, 0.2f, 0.05f},
        {"0.2 box at 60 ticks/s", kTick60, true, 0.2f, 0.05f},
        {"0.02 box and a 0.01 mover at 30 ticks/s", kTick30, true, 0.02f, 0.005f},
    };
    constexpr float kSpeed = 40.0f;
    for (const Case& c : cases) {
        for (float phase : {0.3f, 0.5f, 0.7f}) {
            SCOPED_TRACE(std::string(c.what) + ", phase " + std::to_string(phase));
            World w;
            Collider2D* obstacle = c.boxObstacle ? static_cast<Collider2D*>(w.Box("Obstacle", {0, 0}, {1, c.thickness}))
                                                 : w.Circle("Obstacle", {0, 0}, c.thickness / 2);
            const float travel = kSpeed * float(c.tick);
            const float start = -travel * phase;
            const float contactHalfWidth = c.thickness / 2 + c.moverRadius;
            // Test design check: neither step end lies in the contact zone.
            ASSERT_GT(-start, contactHalfWidth);
            ASSERT_GT(start + travel, contactHalfWidth);

            CircleCollider2D* mover = w.Circle("Mover", {0, start}, c.moverRadius);
            World::MakeBody(&mover->gameObject(), {0, kSpeed});
            ContactLog* moverLog = World::Listen(&mover->gameObject());
            ContactLog* obstacleLog = World::Listen(&obstacle->gameObject());
            w.Run(c.tick, 3);
            EXPECT_EQ(moverLog->touched, std::vector<std::string>{"Obstacle"});
            EXPECT_EQ(obstacleLog->touched, std::vector<std::string>{"Mover"});
            EXPECT_NEAR(Y(mover), start + 3 * travel, 1e-3f);
        }
    }
}
// New contacts are heard in the order the colliders were made, wherever they lie, and
// that order holds after the obstacles swap places; a collider placed at no number
// touches nothing and keeps no other pair from touching.
TEST(PhysicsTest, ContactsAreHeardInMakingOrderWhereverTheCollidersLie) {
    World w;
    BoxCollider2D* lost = w.Box("Lost", {std::nanf(""), 0}, {1, 1});
    const std::vector<float> xs = {3.0f, 1.0f, 2.0f, 0.5f};
    std::vector<CircleCollider2D*> obstacles;
    for (size_t i = 0; i < xs.size(); ++i)
        obstacles.push_back(w.Circle("Obstacle" + std::to_string(i), {xs[i], 0}, 0.4f));
    BoxCollider2D* sweep = w.Box("Sweep", {20, 0}, {4, 1});
    World::MakeBody(&sweep->gameObject());
    ContactLog* log = World::Listen(&sweep->gameObject());
    const std::vector<std::string> inOrder = {"Obstacle0", "Obstacle1", "Obstacle2", "Obstacle3"};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        log->touched.clear();
        w.Run(kTick60);  // far away: the order of the left edges is learnt
        sweep->transform().SetPosition({1.75f, 0});
        w.Run(kTick60);
        EXPECT_EQ(log->touched, inOrder);
        EXPECT_FALSE(w.physics().IsTouching(*lost, *sweep));
        sweep->transform().SetPosition({20, 0});
        for (size_t i = 0; i < obstacles.size(); ++i)  // the left edges now the other way round
            obstacles[i]->transform().SetPosition({3.5f - xs[i], 0});
    }
}

// Which two overlapping colliders may touch at all.
TEST(PhysicsTest, OnlyCollidersOfDifferentBodiesTouch) {
    // The builder receives the world, so each case gets a fresh one and no collider from an
    // earlier case can take part.
    struct Case {
        const char* what;
        std::function<std::pair<Collider2D*, Collider2D*>(World&)> build;
        bool touches;
    };
    const std::vector<Case> cases = {
        {"a body's collider and its child's collider",
         [](World& w) {
             CircleCollider2D* root = w.Circle("Knife", {0, 0}, 0.5f);
             World::MakeBody(&root->gameObject());
             // The centres are 0.2 apart with radii of 0.5, so the shapes clearly overlap. Only
             // the shared body keeps them from touching.
             return std::pair<Collider2D*, Collider2D*>{root, w.Circle("HitZone", {0, 0.2f}, 0.5f, &root->gameObject())};
         },
         false},
        {"two colliders on one body's object",
         [](World& w) {
             CircleCollider2D* a = w.Circle("Knife", {0, 0}, 0.5f);
             World::MakeBody(&a->gameObject());
             return std::pair<Collider2D*, Collider2D*>{a, a->gameObject().AddComponent<BoxCollider2D>()};
         },
         false},
        {"two static colliders",
         [](World& w) { return std::pair<Collider2D*, Collider2D*>{w.Circle("Apple", {0, 0}, 0.5f), w.Circle("Target", {0.3f, 0}, 0.5f)}; },
         false},
        {"colliders of two static bodies",
         [](World& w) {
             CircleCollider2D* a = w.Circle("A", {0, 0}, 0.5f);
             CircleCollider2D* b = w.Circle("B", {0.3f, 0}, 0.5f);
             // Both colliders have a body here, so the mere presence of one is not enough: at
             // least one of the two has to be able to move.
             World::MakeBody(&a->gameObject(), {}, RigidbodyType2D::Static);
             World::MakeBody(&b->gameObject(), {}, RigidbodyType2D::Static);
             return std::pair<Collider2D*, Collider2D*>{a, b};
         },
         false},
        {"two solid colliders",
         [](World& w) {
             CircleCollider2D* a = w.Circle("A", {0, 0}, 0.5f);
             CircleCollider2D* b = w.Circle("B", {0.3f, 0}, 0.5f);
             World::MakeBody(&a->gameObject());
             // A has a kinematic body and the circles overlap, so the only thing missing for a
             // contact is a trigger. The touching cases rely on isTrigger being on by default.
             a->isTrigger = b->isTrigger = false;
             return std::pair<Collider2D*, Collider2D*>{a, b};
         },
         false},
        {"a resting kinematic body and a static collider",
         [](World& w) {
             CircleCollider2D* knife = w.Circle("Knife", {0, 0}, 0.5f);
             // The body never moves. A pair must be looked at even when nothing in the world has
             // any velocity.
             World::MakeBody(&knife->gameObject());
             return std::pair<Collider2D*, Collider2D*>{knife, w.Circle("Target", {0.3f, 0}, 0.5f)};
         },
         true},
        {"a child collider of one body and another body",
         [](World& w) {
             // The body sits on a parent that has no collider of its own. The hit zone belongs to
             // it through the hierarchy, which makes the two bodies different.
             GameObject* stuck = w.Object("StuckKnife", {0, 0});
             World::MakeBody(stuck);
             CircleCollider2D* flying = w.Circle("Knife", {0.3f, 0}, 0.5f);
             World::MakeBody(&flying->gameObject());
             return std::pair<Collider2D*, Collider2D*>{w.Circle("HitZone", {0, 0}, 0.5f, stuck), flying};
         },
         true},
        {"a solid body collider and a trigger",
         [](World& w) {
             CircleCollider2D* a = w.Circle("A", {0, 0}, 0.5f);
             // Zero gravity keeps the dynamic body at rest, so the result depends on its type and
             // not on where it has fallen to.
             World::MakeBody(&a->gameObject(), {}, RigidbodyType2D::Dynamic)->gravityScale = 0;
             a->isTrigger = false;
             return std::pair<Collider2D*, Collider2D*>{a, w.Circle("B", {0.3f, 0}, 0.5f)};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        auto [a, b] = c.build(w);
        ContactLog* logA = World::Listen(&a->gameObject());
        ContactLog* logB = World::Listen(&b->gameObject());
        // The second step would reveal an overlap that enters again while it lasts.
        w.Run(kTick60, 2);
        EXPECT_EQ(w.physics().IsTouching(*a, *b), c.touches);
        // Two colliders on one object hear nothing at all; otherwise one enter per side.
        const int expected = c.touches ? 1 : 0;
        EXPECT_EQ(logA->Count(), expected);
        // When both colliders share an object, both logs sit on it as well, and the first one
        // already answers for the pair.
        if (&a->gameObject() != &b->gameObject()) {
            EXPECT_EQ(logB->Count(), expected);
        }
    }
}

// Both sides hear a contact; a child's contact reaches the body's own components once.
TEST(PhysicsTest, ContactReachesBothSidesAndTheBodyRoot) {
    World w;
    CircleCollider2D* knife = w.Circle("Knife", {0, 0}, 0.1f);
    World::MakeBody(&knife->gameObject());
    // Its centre is 0.15 from the target's, less than the two radii of 0.1 together, so it
    // touches. The knife's own circle is 1.15 away and does not.
    CircleCollider2D* hitZone = w.Circle("HitZone", {0, 1}, 0.1f, &knife->gameObject());
    CircleCollider2D* target = w.Circle("Target", {0, 1.15f}, 0.1f);
    ContactLog* rootLog = World::Listen(&knife->gameObject());
    ContactLog* zoneLog = World::Listen(&hitZone->gameObject());
    ContactLog* targetLog = World::Listen(&target->gameObject());
    // A second listener on the same object, switched off, shows that a disabled component hears
    // nothing while its neighbour does.
    ContactLog* sleeping = World::Listen(&target->gameObject());
    sleeping->SetEnabled(false);

    w.Run(kTick60);  // only the hit zone touches the target
    EXPECT_EQ(zoneLog->touched, std::vector<std::string>{"Target"});
    // The root hears this although its own collider touched nothing, because it carries the body
    // the hit zone belongs to.
    EXPECT_EQ(rootLog->touched, std::vector<std::string>{"Target"});
    // The target is given the collider that touched it, not the body behind it. A listener that
    // wants the whole knife has to look up from there.
    EXPECT_EQ(targetLog->touched, std::vector<std::string>{"HitZone"});
    EXPECT_EQ(sleeping->Count(), 0);

    // The target grows over the knife's own collider as well: one new contact, heard once
    // by the root (whose collider it is) and not again by the hit zone.
    target->radius = 1.2f;
    // The radii now add up to 1.3 against a distance of 1.15, so the knife's own circle touches
    // too. The hit zone's overlap simply goes on and must not enter again.
    w.Run(kTick60);
    EXPECT_EQ(rootLog->touched, (std::vector<std::string>{"Target", "Target"}));
    EXPECT_EQ(zoneLog->Count(), 1);
    EXPECT_EQ(targetLog->touched, (std::vector<std::string>{"HitZone", "Knife"}));
}

// A knife landing: the callback stops the body and hangs it on the target; the stop takes
// effect at the sub-step of contact, and contacts arrive in the order the path meets them.
TEST(PhysicsTest, CallbackStopsTheBodyWhereItTouched) {
    World w;
    w.Circle("Far", {0, 1.0f}, 0.05f);  // registered first, met second
    w.Circle("Near", {0, 0.5f}, 0.05f);
    CircleCollider2D* target = w.Circle("Target", {0, 2.5f}, 0.5f);
    // The position is relative to the target, so this circle really sits at y = 4.6. A knife that
    // flew on for all four steps would reach about 5.33 and hit it.
    CircleCollider2D* beyond = w.Circle("Beyond", {0, 2.1f}, 0.05f, &target->gameObject());
    CircleCollider2D* knife = w.Circle("Knife", {0, 0}, 0.05f);
    Rigidbody2D* body = World::MakeBody(&knife->gameObject(), {0, 40});
    ContactLog* log = World::Listen(&knife->gameObject());
    float yAtContact = 0;
    log->onEnter = [&](Collider2D& other) {
        if (other.tag() != "Target") return;
        // The velocity is read again for the sub-steps that remain, so clearing it here stops the
        // knife within the running step. Near and Far leave it alone, and the flight goes on past
        // them.
        body->velocity = {};
        // Re-parenting keeps the knife where it is in the world. It still carries its own body,
        // now without velocity, and from here on follows the target's transform.
        knife->transform().SetParent(&target->transform());
        yAtContact = Y(knife);
    };
    target->gameObject().tag = "Target";
    ContactLog* beyondLog = World::Listen(&beyond->gameObject());

    // A step covers 1.33 units. Near is met from y = 0.4 and Far from 0.9, both in the first step,
    // and the target from 1.95 in the second. The two steps left show that the knife stays put.
    w.Run(kTick30, 4);
    // The circles touch from y = 2.5 - 0.55 on; the stop is at most one sub-step later.
    EXPECT_EQ(log->touched, (std::vector<std::string>{"Near", "Far", "Target"}));
    EXPECT_GE(Y(knife), 1.95f - 1e-4f);
    // The knife may overlap by up to one sub-step before the contact is noticed, so the limit is
    // taken from the engine's own constant.
    EXPECT_LE(Y(knife), 1.95f + Physics2D::kMaxSubStepUnits + 1e-4f);
    // Equality with the height noted in the callback shows that neither the rest of that step nor
    // the later ones moved the knife.
    EXPECT_FLOAT_EQ(Y(knife), yAtContact);
    // Beyond would be reached only by a knife that kept flying (its centre is at 2.1 + 2.5).
    EXPECT_EQ(beyondLog->Count(), 0);

    // Hanging on the target, the knife turns with it and moves no more by itself.
    target->transform().Rotate(180);
    w.Run(kTick30);
    // Half a turn about the target's centre mirrors the height around 2.5: a knife that stopped at
    // 1.95 ends at 3.05.
    EXPECT_NEAR(Y(knife), 2.5f + (2.5f - yAtContact), 1e-4f);
}

// Callbacks switch colliders off, destroy and create objects mid-step.
TEST(PhysicsTest, CallbacksThatChangeTheSceneMidStep) {
    World w;
    // With radii of 0.05 contacts begin 0.1 before each centre, at y = 0.2, 0.5 and 0.8. A is
    // therefore met well before B and C, which leaves its callback time to remove them.
    CircleCollider2D* a = w.Circle("A", {0, 0.3f}, 0.05f);
    CircleCollider2D* b = w.Circle("B", {0, 0.6f}, 0.05f);
    CircleCollider2D* c = w.Circle("C", {0, 0.9f}, 0.05f);
    ContactLog* logB = World::Listen(&b->gameObject());
    ContactLog* logC = World::Listen(&c->gameObject());
    CircleCollider2D* mover = w.Circle("Mover", {0, 0}, 0.05f);
    World::MakeBody(&mover->gameObject(), {0, 40});
    ContactLog* log = World::Listen(&mover->gameObject());
    CircleCollider2D* late = nullptr;
    log->onEnter = [&](Collider2D& other) {
        if (&other != a) return;
        b->SetEnabled(false);
        // The object itself is deleted later, but its collider must stop taking part at once, as C
        // lies further along the same step.
        w.scene().Destroy(&c->gameObject());
        // Created in the middle of the step and ahead of the mover, which reaches it from y = 1.1.
        // The remaining sub-steps must include colliders that did not exist when the step began.
        late = w.Circle("Late", {0, 1.2f}, 0.05f);
    };
    w.Run(kTick30);  // the mover crosses y = 0.3 .. 1.33 within this one step
    EXPECT_EQ(log->touched, (std::vector<std::string>{"A", "Late"}));
    EXPECT_EQ(logB->Count(), 0);
    EXPECT_EQ(logC->Count(), 0);
    ASSERT_NE(late, nullptr);

    // A collider that switches itself off in its own callback hears nothing more.
    World v;
    v.Circle("First", {0, 0.3f}, 0.05f);
    CircleCollider2D* second = v.Circle("Second", {0, 0.6f}, 0.05f);
    ContactLog* secondLog = World::Listen(&second->gameObject());
    CircleCollider2D* knife = v.Circle("Knife", {0, 0}, 0.05f);
    World::MakeBody(&knife->gameObject(), {0, 40});
    ContactLog* knifeLog = World::Listen(&knife->gameObject());
    // Only the collider goes off. The body keeps flying and carries it past Second at 0.6, where
    // neither side may hear anything.
    knifeLog->onEnter = [&](Collider2D&) { knife->SetEnabled(false); };
    v.Run(kTick30);
    EXPECT_EQ(knifeLog->touched, std::vector<std::string>{"First"});
    EXPECT_EQ(secondLog->Count(), 0);

    // An apple cut by the knife's callback: the apple's side of that same contact is not
    // told, and neither is the second of two listeners once the first switched it off.
    World u;
    CircleCollider2D* cutter = u.Circle("Knife", {0, 0}, 0.05f);
    World::MakeBody(&cutter->gameObject(), {0, 40});
    CircleCollider2D* apple = u.Circle("Apple", {0, 0.5f}, 0.05f);
    CircleCollider2D* coin = u.Circle("Coin", {0, 0.9f}, 0.05f);
    World::Listen(&cutter->gameObject())->onEnter = [&](Collider2D& other) {
        // The knife's side of the contact is told first, and by then the apple is off. The
        // collider has to be checked again before the apple's own listeners are called.
        if (&other == apple) apple->SetEnabled(false);
    };
    ContactLog* appleLog = World::Listen(&apple->gameObject());
    // Both listeners sit on the coin and are called in the order they were added, so the first can
    // silence the second within one contact.
    ContactLog* coinFirst = World::Listen(&coin->gameObject());
    ContactLog* coinSecond = World::Listen(&coin->gameObject());
    coinFirst->onEnter = [&](Collider2D&) { coin->SetEnabled(false); };
    u.Run(kTick30);
    EXPECT_EQ(appleLog->Count(), 0);
    EXPECT_EQ(coinFirst->Count(), 1);
    EXPECT_EQ(coinSecond->Count(), 0);
}

// A scene change inside a callback deletes the objects of pending contacts at once.
TEST(PhysicsTest, SceneChangeInsideACallbackEndsTheStepSafely) {
    World w;
    int enters = 0;
    // Three circles in the same place are met in the same sub-step, so two more contacts are
    // waiting when the first callback runs.
    for (const char* name : {"One", "Two", "Three"}) {
        ContactLog* log = World::Listen(&w.Circle(name, {0, 0.5f}, 0.1f)->gameObject());
        log->onEnter = [&](Collider2D&) {
            ++enters;
            // The empty builder leaves nothing behind, and the listener that made this call is
            // deleted with its object. The step must not return to any collider, body or log it
            // still had in hand.
            w.scene().ChangeScene([](Engine&) {});
        };
    }
    CircleCollider2D* mover = w.Circle("Mover", {0, 0}, 0.05f);
    World::MakeBody(&mover->gameObject(), {0, 40});
    w.Run(kTick30);
    EXPECT_EQ(enters, 1);
    // Both counts must be zero, since a contact left behind would point at deleted colliders.
    EXPECT_EQ(w.physics().ColliderCount(), 0u);
    EXPECT_EQ(w.physics().ContactCount(), 0u);
    // A further step on the emptied world shows that no leftover from the interrupted one is used.
    w.Run(kTick30);
}

// Children of a turning object move through their transform between steps; the last
// sub-step looks at every pair, even while another body is flying.
TEST(PhysicsTest, ColliderTurnedByItsParentIsSeenAtTheEndOfTheStep) {
    World w;
    GameObject* target = w.Object("Target", {0, 0});
    // The apple has no body and moves only because its parent is turned from outside physics, so
    // no velocity announces that it will arrive anywhere.
    CircleCollider2D* apple = w.Circle("Apple", {1, 0}, 0.1f, target);
    CircleCollider2D* stuck = w.Circle("StuckKnife", {0, 1}, 0.1f);
    World::MakeBody(&stuck->gameObject());
    // Its speed of 20 covers a third of a unit per tick, far from the others. It is here only to
    // make the step split into sub-steps.
    CircleCollider2D* flying = w.Circle("Knife", {5, -5}, 0.05f);
    World::MakeBody(&flying->gameObject(), {0, 20});
    ContactLog* stuckLog = World::Listen(&stuck->gameObject());
    w.Run(kTick60);
    EXPECT_EQ(stuckLog->Count(), 0);
    target->transform.Rotate(90);  // carries the apple to (0, 1)
    w.Run(kTick60);
    // Guards the setup: with a single sub-step the first pass would also be the last, and the case
    // of another body flying would not be exercised.
    EXPECT_GT(w.physics().lastSubStepCount(), 1);
    EXPECT_EQ(stuckLog->touched, std::vector<std::string>{"Apple"});
    EXPECT_TRUE(w.physics().IsTouching(*apple, *stuck));
}

// Knives stuck in a turning target keep their places relative to one another, and their
// pairs are not tested again while they do; whatever moves one of them relative to the
// others is seen at once, as is a contact that was forgotten.
TEST(PhysicsTest, CollidersTurningTogetherStillMeetWhenOneOfThemChanges) {
    struct Case {
        const char* change;
        std::function<void(GameObject& target, std::vector<BoxCollider2D*>& knives)> apply;
        int enters;  // heard by knife 0 after the change
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject&, std::vector<BoxCollider2D*>&) {}, 0},
        {"a knife placed on another through its transform",
         [](GameObject&, std::vector<BoxCollider2D*>& k) {
             k[1]->transform().localPosition = k[0]->transform().localPosition;
         },
         1},
        {"a knife's collider moved onto another",
         [](GameObject&, std::vector<BoxCollider2D*>& k) { k[1]->offset = {-0.293f, -0.707f}; }, 1},
        {"the target squeezed (its wood now reaches the knife)",
         [](GameObject& t, std::vector<BoxCollider2D*>&) { t.transform.localScale = {0.3f, 1, 1}; }, 1},
        {"a knife grown", [](GameObject&, std::vector<BoxCollider2D*>& k) { k[1]->size = {2.0f, 2.0f}; }, 1},
        {"a knife touching it switched off and on",
         [](GameObject&, std::vector<BoxCollider2D*>& k) {
             k[7]->SetEnabled(false);
             k[7]->SetEnabled(true);
         },
         1},
        {"a knife moved, as it stands, onto a turned hub that puts it on another",
         [](GameObject& t, std::vector<BoxCollider2D*>& k) {
             k[1]->transform().SetParent(&t.FindChild("Hub")->transform, false);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        GameObject* target = w.Object("Target", {0, 3});
        w.Circle("Wood", {0, 0}, 0.5f, target);  // a static collider on the target itself
        GameObject* hub = w.Object("Hub", {0, 0}, target);
        hub->transform.localRotation = -45.0f;
        w.Circle("Pin", {0, -3}, 0.05f, hub);
        std::vector<BoxCollider2D*> knives;
        for (int i = 0; i < 8; ++i) {
            const float angle = float(i) * 45.0f * kDegToRad;
            BoxCollider2D* knife = w.Box("Knife" + std::to_string(i), {std::cos(angle), std::sin(angle)}, {0.1f, 0.4f},
                                         float(i) * 45.0f, target);
            World::MakeBody(&knife->gameObject());
            knives.push_back(knife);
        }
        knives[7]->transform().localPosition = knives[0]->transform().localPosition;  // two share a place
        ContactLog* log = World::Listen(&knives[0]->gameObject());
        for (int tick = 0; tick < 5; ++tick) {
            target->transform.Rotate(7.0f);
            w.Run(kTick60);
        }
        ASSERT_EQ(log->touched, std::vector<std::string>{"Knife7"});
        log->touched.clear();
        c.apply(*target, knives);
        target->transform.Rotate(7.0f);
        w.Run(kTick60);
        EXPECT_EQ(log->Count(), c.enters);
        w.Run(kTick60, 3);  // and once only
        EXPECT_EQ(log->Count(), c.enters);
    }
}

// A ring resting on a turning target is left unplaced while nothing reaches it: whatever
// reaches it, moves one of it or changes one of its contacts is met as if every collider
// were placed every step. After every step the contacts are exactly the pairs that overlap.
TEST(PhysicsTest, ARingLeftUnplacedIsMetByWhateverReachesIt) {
    struct Ring {
        GameObject* target;
        std::vector<CircleCollider2D*> knives;  // knife 7 has no body of its own
        CircleCollider2D* pin;                  // static, outside the ring
        CircleCollider2D* dart;                 // a body at rest below the ring
    };
    struct Case {
        const char* change;
        std::function<void(Ring&)> apply;
        bool meets;  // some pair touches afterwards
    };
    const std::vector<Case> cases = {
        {"nothing", [](Ring&) {}, false},
        {"a dart thrown through the ring",
         [](Ring& r) { r.dart->attachedRigidbody()->velocity = {0, 30}; }, true},
        {"the pin placed onto a knife through its transform",
         [](Ring& r) { r.pin->transform().SetPosition(r.knives[2]->transform().position()); }, true},
        {"the target moved onto the pin",
         [](Ring& r) { r.target->transform.localPosition = r.pin->transform().position() + Vec3{0, 0.9f, 0}; }, true},
        {"a knife placed onto another",
         [](Ring& r) { r.knives[1]->transform().localPosition = r.knives[0]->transform().localPosition; }, true},
        {"a knife on the pin switched off and on",
         [](Ring& r) {
             r.pin->transform().SetPosition(r.knives[4]->transform().position());
             r.knives[4]->SetEnabled(false);
             r.knives[4]->SetEnabled(true);
         },
         true},
        {"a body added under the bodiless knife, moving it onto its neighbour",
         [](Ring& r) {
             Vec3 to = r.knives[6]->transform().position() - r.knives[7]->transform().position();
             World::MakeBody(&r.knives[7]->gameObject(), Vec2{to.x, to.y} * 60.0f);
         },
         true},
        {"the target turning on a body of its own, into the pin",
         [](Ring& r) {
             r.pin->transform().SetPosition(r.target->transform.position() + Vec3{0, -1.2f, 0});
             World::MakeBody(r.target)->angularVelocity = 600;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World w;
        Ring r;
        r.target = w.Object("Target", {0, 3});
        CircleCollider2D* wood = w.Circle("Wood", {0, 0}, 0.5f, r.target);
        for (int i = 0; i < 8; ++i) {
            const float angle = float(i) * 45.0f * kDegToRad;
            r.knives.push_back(w.Circle("Knife" + std::to_string(i), {std::cos(angle), std::sin(angle)}, 0.2f, r.target));
            if (i != 7) World::MakeBody(&r.knives.back()->gameObject());
        }
        r.pin = w.Circle("Pin", {3, 3}, 0.1f);
        r.dart = w.Circle("Dart", {0.05f, 0}, 0.05f);
        World::MakeBody(&r.dart->gameObject());
        std::vector<Collider2D*> all{wood, r.pin, r.dart};
        for (CircleCollider2D* k : r.knives) all.push_back(k);
        bool met = false;
        auto expectContactsAreOverlaps = [&](int tick) {
            for (size_t i = 0; i < all.size(); ++i)
                for (size_t j = i + 1; j < all.size(); ++j) {
                    Collider2D::WorldShape a = all[i]->ComputeWorldShape(), b = all[j]->ComputeWorldShape();
                    const bool staticPair = !all[i]->attachedRigidbody() && !all[j]->attachedRigidbody();
                    const bool oneBody = all[i]->attachedRigidbody() == all[j]->attachedRigidbody();
                    const bool overlap = !staticPair && !oneBody && (a.center - b.center).Length() <= a.radius + b.radius;
                    EXPECT_EQ(w.physics().IsTouching(*all[i], *all[j]), overlap)
                        << all[i]->gameObject().name << " and " << all[j]->gameObject().name << ", tick " << tick;
                    met = met || overlap;
                }
        };
        for (int tick = 0; tick < 5; ++tick) {
            r.target->transform.Rotate(7.0f);
            w.Run(kTick60);
            expectContactsAreOverlaps(tick);
        }
        EXPECT_GE(w.physics().lastUnplacedCount(), 6u);  // the ring, at rest, was not placed
        c.apply(r);
        for (int tick = 5; tick < 12; ++tick) {
            r.target->transform.Rotate(7.0f);
            w.Run(kTick60);
            expectContactsAreOverlaps(tick);
        }
        EXPECT_EQ(met, c.meets);
    }
}

// v += (gravity * gravityScale + F / m) * dt, then x += v * dt; forces act for one step.
TEST(PhysicsTest, DynamicBodyFollowsGravityAndAddedForce) {
    struct Case {
        const char* what;
        float mass, gravityScale;
        Vec2 force;
        double dt;
    };
    const Case cases[] = {
        {"gravity only", 1, 1, {0, 0}, kTick60},
        {"thrown off: mass 5, force (x, 5) * 40", 5, 1, {-10 * 40.0f, 5 * 40.0f}, kTick60},
        {"no gravity, at 30 ticks/s", 2, 0, {10, 0}, kTick30},
        {"heavy gravity", 1, 2.5f, {0, 0}, kTick60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        const Vec2 g = w.physics().gravity;
        Rigidbody2D* body = World::MakeBody(w.Object("Body"), {}, RigidbodyType2D::Dynamic);
        body->mass = c.mass;
        body->gravityScale = c.gravityScale;
        // The force is only stored here; the next step uses it up.
        body->AddForce(c.force);
        const float dt = float(c.dt);
        w.Run(c.dt);
        // For mass 5 and force (-400, 200) at 1/60 s, the force adds (-1.333, 0.667) to the
        // velocity, and gravity adds its share to y. Gravity is not divided by the mass.
        Vec2 v1 = c.force * (dt / c.mass) + g * (c.gravityScale * dt);
        EXPECT_NEAR(body->velocity.x, v1.x, 1e-4f);
        EXPECT_NEAR(body->velocity.y, v1.y, 1e-4f);
        // The body starts at rest, yet has to move in its first step already, because the position
        // uses the new velocity. Moving with the old one would leave it at 0.
        EXPECT_NEAR(body->transform().position().x, v1.x * dt, 1e-4f);
        EXPECT_NEAR(body->transform().position().y, v1.y * dt, 1e-4f);
        w.Run(c.dt);  // the force is spent; gravity goes on
        EXPECT_NEAR(body->velocity.x, v1.x + g.x * c.gravityScale * dt, 1e-4f);
        EXPECT_NEAR(body->velocity.y, v1.y + g.y * c.gravityScale * dt, 1e-4f);
    }

    // Kinematic bodies ignore both.
    World w;
    Rigidbody2D* knife = World::MakeBody(w.Object("Knife"), {0, 3});
    knife->AddForce({100, 100});
    // Six steps of 1/60 s make 0.1 s, so a speed of 3 carries the knife 0.3 up. Any sideways
    // motion would come from the force it should ignore.
    w.Run(kTick60, 6);
    EXPECT_EQ(knife->velocity, (Vec2{0, 3}));
    EXPECT_NEAR(knife->transform().position().y, 0.3f, 1e-5f);
    EXPECT_NEAR(knife->transform().position().x, 0.0f, 1e-6f);
}

TEST(PhysicsTest, ConstraintsFreezeTheirAxes) {
    using C = RigidbodyConstraints2D;
    // The freeze flags combine bit by bit, and together the three must be exactly FreezeAll. A
    // further axis would have to be added to both sides.
    EXPECT_EQ(C::FreezePositionX | C::FreezePositionY | C::FreezeRotation, C::FreezeAll);
    struct Case {
        const char* what;
        RigidbodyType2D type;
        C constraints;
        bool movesX, movesY, turns;
    };
    const Case cases[] = {
        {"none", RigidbodyType2D::Kinematic, C::None, true, true, true},
        {"x frozen", RigidbodyType2D::Kinematic, C::FreezePositionX, false, true, true},
        {"y frozen", RigidbodyType2D::Kinematic, C::FreezePositionY, true, false, true},
        {"rotation frozen", RigidbodyType2D::Kinematic, C::FreezeRotation, true, true, false},
        {"all frozen (a pre-stuck knife)", RigidbodyType2D::Kinematic, C::FreezeAll, false, false, false},
        {"dynamic, y frozen: gravity cannot pull", RigidbodyType2D::Dynamic, C::FreezePositionY, true, false, true},
        {"static never moves", RigidbodyType2D::Static, C::None, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        // Starting at (1, 1) with speed on both axes and a turn rate gives each constraint
        // something to hold back.
        Rigidbody2D* body = World::MakeBody(w.Object("Body", {1, 1}), {3, 4}, c.type);
        body->angularVelocity = 90;
        body->constraints = c.constraints;
        // Ten ticks take a free kinematic body to about (1.5, 1.67), turned by 15 degrees, far
        // beyond any rounding.
        w.Run(kTick60, 10);
        const Transform& t = body->transform();
        // The comparison is exact on purpose: a frozen axis must not be written to at all, so even
        // a tiny drift counts as motion.
        EXPECT_EQ(t.position().x != 1.0f, c.movesX);
        EXPECT_EQ(t.position().y != 1.0f, c.movesY);
        EXPECT_EQ(t.rotation() != 0.0f, c.turns);
        // A frozen axis also loses its velocity, so gravity cannot build up speed there that would
        // burst out once the constraint is lifted. Static bodies are left out, as their velocity
        // is not promised either way.
        if (c.type != RigidbodyType2D::Static && !c.movesY) {
            EXPECT_EQ(body->velocity.y, 0.0f);
        }
    }
}

// Overlap of circles and oriented boxes through the whole transform chain.
TEST(PhysicsTest, ShapesOverlapInWorldSpace) {
    using Build = std::function<std::pair<Collider2D*, Collider2D*>(World&)>;
    // The helpers return functions because the world does not exist yet when the table is built.
    // They capture by value, since their arguments are gone by the time a case runs.
    auto circle = [](Vec2 at, float r) {
        return [=](World& w) -> Collider2D* { return w.Circle("Other", at, r); };
    };
    // A 2 x 0.2 bar turned by `deg` against a circle or box made by `other`.
    auto bar = [](float deg, std::function<Collider2D*(World&)> other) -> Build {
        // At 45 degrees the bar reaches 1 unit along the diagonal. A circle at (0.6, 0.6) is 0.85
        // along it and is hit. One at (0.5, -0.5) is 0.71 to the side, beyond the 0.2 of half
        // thickness plus radius, though still within the bar's upright bounds.
        return [=](World& w) { return std::pair<Collider2D*, Collider2D*>{w.Box("Bar", {0, 0}, {2, 0.2f}, deg), other(w)}; };
    };
    auto box = [](Vec2 at, Vec2 size, float deg) {
        // In the last case the cross bar is centred 1.2 along a bar that ends at 1, and its own
        // half thickness adds 0.1. It reaches 1.1 and stays clear.
        return [=](World& w) -> Collider2D* { return w.Box("Other", at, size, deg); };
    };
    struct Case {
        const char* what;
        Build build;
        bool overlaps;
    };
    const std::vector<Case> cases = {
        {"circles just touching", [](World& w) { return std::pair<Collider2D*, Collider2D*>{w.Circle("A", {0, 0}, 0.5f), w.Circle("B", {0.99f, 0}, 0.5f)}; }, true},
        {"circles just apart", [](World& w) { return std::pair<Collider2D*, Collider2D*>{w.Circle("A", {0, 0}, 0.5f), w.Circle("B", {1.01f, 0}, 0.5f)}; }, false},
        {"circle grown by its parent's scale",
         [](World& w) {
             GameObject* parent = w.Object("Parent", {0, 0});
             // The radius doubles to 1, so the circles reach 1.5 together against a distance of
             // 1.4. Unscaled they would reach only 1 and miss.
             parent->transform.localScale = {2, 2, 1};
             return std::pair<Collider2D*, Collider2D*>{w.Circle("A", {0, 0}, 0.5f, parent), w.Circle("B", {1.4f, 0}, 0.5f)};
         },
         true},
        {"circle under a non-uniform scale takes the larger axis",
         [](World& w) {
             CircleCollider2D* a = w.Circle("A", {0, 0}, 0.5f);
             // The stretch is along y, yet the other circle lies along x. The radius becomes 1.5
             // in all directions, and 1.5 + 0.5 covers the distance of 1.9.
             a->transform().localScale = {1, 3, 1};
             return std::pair<Collider2D*, Collider2D*>{a, w.Circle("B", {1.9f, 0}, 0.5f)};
         },
         true},
        {"circle offset by the object's rotation",
         [](World& w) {
             CircleCollider2D* a = w.Circle("A", {0, 0}, 0.1f);
             a->offset = {1, 0};
             // The turned offset leaves the centres 0.15 apart, within the 0.2 of both radii. An
             // offset left unturned would miss by more than a unit.
             a->transform().localRotation = 90;  // centre now at (0, 1)
             return std::pair<Collider2D*, Collider2D*>{a, w.Circle("B", {0, 1.15f}, 0.1f)};
         },
         true},
        {"turned bar meets a circle on its diagonal", bar(45, circle({0.6f, 0.6f}, 0.1f)), true},
        {"turned bar misses a circle inside its bounds", bar(45, circle({0.5f, -0.5f}, 0.1f)), false},
        {"upright bar misses that diagonal circle", bar(0, circle({0.6f, 0.6f}, 0.1f)), false},
        {"bar turned by its parent",
         [](World& w) {
             GameObject* parent = w.Object("Target", {0, 0});
             // The bar's own rotation is zero here, so it reaches the diagonal circle only if the
             // parent's turn is included.
             parent->transform.localRotation = 45;
             return std::pair<Collider2D*, Collider2D*>{w.Box("Bar", {0, 0}, {2, 0.2f}, 0, parent), w.Circle("B", {0.6f, 0.6f}, 0.1f)};
         },
         true},
        {"bar stretched by its parent",
         [](World& w) {
             GameObject* parent = w.Object("Parent", {0, 0});
             // Stretching doubles the half length from 0.5 to 1. The circle begins at x = 0.85,
             // which the unscaled bar would not reach.
             parent->transform.localScale = {2, 1, 1};
             return std::pair<Collider2D*, Collider2D*>{w.Box("Bar", {0, 0}, {1, 0.2f}, 0, parent), w.Circle("B", {0.9f, 0}, 0.05f)};
         },
         true},
        {"bar mirrored by a negative scale",
         [](World& w) {
             BoxCollider2D* a = w.Box("Bar", {0, 0}, {1, 0.2f});
             // A negative scale must not give a negative half length, which would make the bar
             // overlap nothing. The circle at 0.45 lies inside the mirrored bar's reach of 0.5.
             a->transform().localScale = {-1, 1, 1};
             return std::pair<Collider2D*, Collider2D*>{a, w.Circle("B", {0.45f, 0}, 0.05f)};
         },
         true},
        {"boxes: square on the turned bar", bar(45, box({0.5f, 0.5f}, {0.2f, 0.2f}, 0)), true},
        {"boxes: square apart across the turned bar's bounds", bar(45, box({0.5f, -0.5f}, {0.2f, 0.2f}, 0)), false},
        {"boxes: a square apart from a turned bar, only the bar's axes separate",
         [](World& w) {
             // The same shapes as the case before, with the first and second box swapped. Along
             // the square's axes the two overlap. Across the bar they are 0.71 apart against 0.24
             // of combined half widths, so the axes of both boxes have to be tried.
             return std::pair<Collider2D*, Collider2D*>{w.Box("Square", {0.5f, -0.5f}, {0.2f, 0.2f}),
                                                        w.Box("Bar", {0, 0}, {2, 0.2f}, 45)};
         },
         false},
        {"boxes: two crossing bars", bar(30, box({0, 0}, {2, 0.2f}, -60)), true},
        {"boxes: a cross bar past the end", bar(30, box(RotateDeg({1.2f, 0}, 30), {2, 0.2f}, -60)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        auto [a, b] = c.build(w);
        // The first collider's root object carries a body at rest, so the pair may touch.
        Transform* root = &a->transform();
        while (root->parent()) root = root->parent();
        // For colliders under a parent the body goes on the parent, so these cases also depend on
        // the collider finding its body up the hierarchy. It has no velocity, so the shapes are
        // tested exactly where they were placed.
        World::MakeBody(&root->gameObject());
        w.Run(kTick60);
        EXPECT_EQ(w.physics().IsTouching(*a, *b), c.overlaps);
    }
}

}  // namespace

#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Rigidbody2D;

// 2D trigger physics of a scene (tick phase 3): moves the bodies, then reports every new
// overlap between colliders of different bodies with OnTriggerEnter2D.
//
// Nothing tunnels: a step is cut into sub-steps so that no collider point travels farther
// than kMaxSubStepUnits, nor farther than half the narrowest collider taking part, within
// one sub-step; overlaps are tested after every sub-step, and a contact is reported at
// the sub-step where it begins. Velocities are read again at every sub-step, so a contact
// callback that stops a body stops it where it touched.
//
// Enter events: a pair that overlaps now and did not before gets one OnTriggerEnter2D on
// every active component of each side's object and, for a collider on a child of its body,
// on the components of the body's object too. Pairs are visited in registration order.
// Contact callbacks may disable, deactivate, destroy, create and re-parent objects and change
// velocities: a side whose collider no longer takes part receives no further events.
class Physics2D {
public:
    static constexpr float kMaxSubStepUnits = 0.05f;
    // Floor for very thin colliders, so a degenerate size cannot stall the step.
    static constexpr float kMinSubStepUnits = 0.001f;
    // NOTE: past this many sub-steps the rest of the step is taken in one move, and a
    // body that fast may pass through thin colliders. 1024 covers 50 units per step at the
    // coarsest sub-step length.
    static constexpr int kMaxSubSteps = 1024;
    // Smallest mass a force divides by; keeps a zero mass from producing infinite speeds.
    static constexpr float kMinMass = 1e-4f;

    Vec2 gravity{0.0f, -9.81f};  // world units per second squared

    void Step(double deltaSeconds);

    // Registration, done by the components themselves when attached and detached.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void AddBody(Rigidbody2D* b);
    void RemoveBody(Rigidbody2D* b);
    // Drops every recorded overlap of the collider (it was switched off).
    void ForgetContacts(const Collider2D& c);

    size_t ColliderCount() const;
    size_t ContactCount() const { return contacts_.size(); }
    // Whether the two colliders overlapped at the end of the last step (and still take part).
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    // Sub-steps the last Step took (0 when nothing moved).
    int lastSubStepCount() const { return lastSubSteps_; }
    // Colliders the last Step left unplaced: at rest in the largest group, out of reach of
    // everything else (see Entry::placed).
    size_t lastUnplacedCount() const { return lastUnplaced_; }

private:
    // A collider taking part in the current sub-step, with its placed shape.
    struct Entry {
        size_t slot;  // index in colliders_, stable for the whole step
        std::uint64_t id;
        Collider2D::WorldShape shape;
        Rigidbody2D* body;  // nearest body, may be null
        bool moving;        // this sub-step moved it (its body or a body above it moved)
        bool trigger;
        // Collider2D::BodyObjects, which stays as it is while no callback runs.
        const std::vector<const GameObject*>* bodyObjects;
        // False: left unplaced by a step's first snapshot (shape unset, bounds empty), as
        // nothing moves it this step and it rests in the group of the last test, whose
        // reach about its anchor is known. It is placed, from the same poses, once anything
        // else reaches that circle, a contact of it is tested, or before any callback runs.
        bool placed = true;
    };
    using ContactKey = std::pair<std::uint64_t, std::uint64_t>;  // lower id first
    // At rest: on the final sub-step, colliders that have stood still relative to one another
    // since the last final sub-step (the knives stuck in a turning target) share an anchor,
    // the transform they turn and move with; their pairs and contacts are left as they were.
    // NOTE: exact for the shapes relative to one another; the world-space test could differ
    // from it only by rounding, for a pair within a millionth of a unit of touching.
    static constexpr size_t kRestingGroupMin = 6;  // smaller groups are left to the sweep
    void MarkAtRest();
    const Transform* RestAnchor(const Transform& t);
    static bool StandsAsNoted(const Transform& t, std::uint64_t noted, bool& scaleSame);
    bool ColliderStill(Collider2D& c, const Entry& e);
    void NoteContactChange(const ContactKey& key);
    void FindBegunAtRest(const Transform* anchor);
    const Transform* LargestGroup(size_t& size) const;
    std::uint64_t restTest_ = 0, lastRestTest_ = 0;  // stamps of this final test and the last
    // Leaving colliders unplaced: the largest group of the last test (null: none), how far
    // its shapes reach from its anchor's world position, and where that is this step.
    // NOTE: the group's anchor is only compared, never followed, until a live collider's
    // chain leads to it (it may have gone since the test).
    const Transform* restGroup_ = nullptr;
    float restGroupReach_ = 0.0f;
    Vec2 restGroupOrigin_{};
    float restGroupAngle_ = 0.0f;  // the anchor's world angle this step
    std::uint64_t restGroupOriginAt_ = 0;  // the snapshot's stamp, once found
    bool restGroupOriginFinite_ = false;
    size_t unplaced_ = 0, lastUnplaced_ = 0;
    // Objects of the bodies about to move this step (stepBodies_'), sorted.
    std::vector<const GameObject*> movingBodyObjects_;
    void PrepareUnplaced();
    bool MayLeaveUnplaced(const Collider2D& c, const std::vector<const GameObject*>& bodyObjects, std::uint64_t stamp);
    const Transform* ForeseenAnchor(const Transform& t, std::uint64_t stamp);
    // The stamp of this step's foresight while it holds (no callback ran since), else 0.
    std::uint64_t foresightStamp_ = 0;
    const Transform* RestAnchorForeseen(const Transform& t);
    void Place(size_t i, std::uint64_t stamp);
    void PlaceAll();
    void PlaceIfReached(bool movingOnly, const Transform* anchor);
    void NoteRestGroup(const Transform* anchor);
    // Colliders whose contacts changed outside a final test since the last one: not at rest.
    std::vector<std::uint64_t> unsettledIds_;

    static bool TakesPart(const Collider2D& c);
    void IntegrateForces(float dt);
    // The simulated bodies that may move this step, in registration order: moving and
    // finding the fastest look at these alone (a target's stuck knives each hold a body).
    std::vector<Rigidbody2D*> stepBodies_;
    void NoteIfMoving(Rigidbody2D* b);
    void GatherStepBodies();
    float FastestPointSpeed() const;
    int SubStepsFor(double remainingSeconds, float speed, int subStepsTaken) const;
    void MoveBodies(double seconds);
    void ClearMoved();
    // Full: who takes part, which body owns what, every shape (but, at a step's start, those
    // it may leave unplaced). Only callbacks change those mid-step, so between callbacks
    // RefreshMoved re-places just what moved.
    void Snapshot(bool mayLeaveUnplaced = false);
    void RefreshMoved();
    bool CarriedByMovedBody(const std::vector<const GameObject*>& bodyObjects) const;
    // Tests the pairs (all on the final sub-step, else those with a moving side), updates
    // the contact set and delivers the new overlaps. Returns whether any callback ran.
    bool DetectAndDeliver(bool finalSubStep);
    bool CanTouch(const Entry& a, const Entry& b) const;
    bool Touching(size_t i, size_t j) const;  // entries i and j overlap and may touch
    static constexpr size_t kNoEntry = ~size_t(0);
    size_t EntryOf(std::uint64_t id) const;
    void IndexEntries();
    // Entry of each id from the first entry's on, where the ids lie close enough together
    // (they do: colliders come from pools); else EntryOf halves entries_.
    std::vector<std::uint32_t> entryOfId_;
    std::uint64_t firstIndexedId_ = 0;
    void DropContactsOfAbsent();
    void EndContactsApart(bool finalSubStep);
    // Up to this many moving entries, their pairs are found without the sweep.
    static constexpr size_t kFewMoving = 4;
    void FindBegunSwept(bool finalSubStep);
    void FindBegunOfFew();
    void TestPair(size_t i, size_t j);  // bounds already meet
    void SortByLeftEdge();
    bool MovingId(std::uint64_t id) const;
    void Deliver(size_t selfSlot, size_t otherSlot);
    void DeliverTo(GameObject& receiver, size_t selfSlot, size_t otherSlot, const GameObject* bodyObject);
    void Compact();
    bool HasContact(const ContactKey& key) const;
    bool AddContact(const ContactKey& key);  // false when it was there already

    std::vector<Collider2D*> colliders_;  // registration order; null where removed mid-step
    std::vector<Rigidbody2D*> bodies_;
    // Sorted. A scene has a few dozen contacts at most, and most look-ups are for pairs
    // that have none: a binary search beats hashing (and a division) for each.
    std::vector<ContactKey> contacts_;
    std::vector<Entry> entries_;          // snapshot of the current sub-step
    std::vector<size_t> movingEntries_;   // indices into entries_
    // What the pair loop reads of each entry, side by side: nearly every pair it meets is
    // apart or on one body, and reading 40 bytes per entry rather than a whole entry is
    // most of its cost.
    // Kept beside entries_ by Snapshot and RefreshMoved.
    struct Bounds {
        Vec2 min, max;
        const Rigidbody2D* body;  // null for a static side
        bool moving;              // as the entry's
        bool trigger;
        const Transform* anchor;  // at rest (final sub-step only), else null
    };
    std::vector<Bounds> bounds_;
    Bounds BoundsOf(const Entry& e) const;
    bool ReachesRestGroup(const Bounds& b) const;
    void PlaceWithin(const Bounds& b);
    std::vector<std::uint64_t> movingIds_;  // ids of the moving entries, ascending
    std::vector<std::pair<size_t, size_t>> began_;  // DetectAndDeliver's, kept for its room
    // Indices into bounds_ by left edge, as FindBegun last sorted them.
    std::vector<size_t> sweep_;
    std::vector<const GameObject*> movedObjects_;  // objects of the bodies moved this sub-step, sorted
    bool entriesRebuilt_ = false;         // by Snapshot, since the last detection
    float narrowestExtent_ = 0.0f;
    std::uint64_t nextColliderId_ = 1;
    bool stepping_ = false;
    int lastSubSteps_ = 0;
};

}  // namespace engine

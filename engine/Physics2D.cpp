#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/Rigidbody2D.h"

namespace engine {

namespace {

using Shape = Collider2D::WorldShape;

bool BoundsOverlap(const Shape& a, const Shape& b) {
    return a.boundsMin.x <= b.boundsMax.x && b.boundsMin.x <= a.boundsMax.x &&
           a.boundsMin.y <= b.boundsMax.y && b.boundsMin.y <= a.boundsMax.y;
}

bool CircleCircle(const Shape& a, const Shape& b) {
    Vec2 d = b.center - a.center;
    float reach = a.radius + b.radius;
    return d.Dot(d) <= reach * reach;
}

// The point of the box nearest to the circle's centre lies within the radius.
bool CircleBox(const Shape& circle, const Shape& box) {
    Vec2 d = circle.center - box.center;
    float u = std::clamp(d.Dot(box.axisX), -box.halfSize.x, box.halfSize.x);
    float v = std::clamp(d.Dot(box.axisY), -box.halfSize.y, box.halfSize.y);
    Vec2 nearest = box.center + box.axisX * u + box.axisY * v;
    Vec2 gap = circle.center - nearest;
    return gap.Dot(gap) <= circle.radius * circle.radius;
}

float ProjectedHalfWidth(const Shape& box, Vec2 axis) {
    return std::fabs(box.axisX.Dot(axis)) * box.halfSize.x + std::fabs(box.axisY.Dot(axis)) * box.halfSize.y;
}

// Separating axes: two rectangles are apart exactly when one of their four edge normals
// separates their projections.
bool BoxBox(const Shape& a, const Shape& b) {
    Vec2 d = b.center - a.center;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(d.Dot(axis)) > ProjectedHalfWidth(a, axis) + ProjectedHalfWidth(b, axis)) return false;
    return true;
}

bool ShapesOverlap(const Shape& a, const Shape& b) {
    if (!BoundsOverlap(a, b)) return false;
    const bool aCircle = a.kind == Shape::Kind::Circle;
    const bool bCircle = b.kind == Shape::Kind::Circle;
    if (aCircle && bCircle) return CircleCircle(a, b);
    if (aCircle) return CircleBox(a, b);
    if (bCircle) return CircleBox(b, a);
    return BoxBox(a, b);
}

bool IsStaticSide(const Rigidbody2D* body) { return !body || body->bodyType == RigidbodyType2D::Static; }

}  // namespace

// --- the step ------------------------------------------------------------------------------

void Physics2D::Step(double deltaSeconds) {
    stepping_ = true;
    // 1. Gravity and added forces change the dynamic bodies' velocities once per step.
    IntegrateForces(float(deltaSeconds));
    // 2. Where everything is now: the reach of turning bodies and the narrowest collider
    //    set the sub-step length.
    ClearMoved();
    Snapshot(true);
    double remaining = deltaSeconds > 0 ? deltaSeconds : 0.0;
    int subSteps = 0;
    bool snapshotStale = false;
    for (;;) {
        // 3. Velocities are read afresh: a callback in the last sub-step may have stopped a body.
        if (snapshotStale) GatherStepBodies();
        float speed = remaining > 0 ? FastestPointSpeed() : 0.0f;
        if (speed <= 0.0f) {
            // Nothing (or nothing more) moves: one look at every pair, for objects placed or
            // turned through their transforms since the last step.
            if (snapshotStale) {
                ClearMoved();
                Snapshot();
            }
            DetectAndDeliver(true);
            break;
        }
        // 4. Move by one sub-step and re-place what moved (everything, after callbacks ran),
        //    then test and report what began touching.
        int left = SubStepsFor(remaining, speed, subSteps);
        double seconds = left == 1 ? remaining : remaining / left;
        MoveBodies(seconds);
        remaining -= seconds;
        ++subSteps;
        if (snapshotStale) Snapshot();
        else RefreshMoved();
        snapshotStale = DetectAndDeliver(left == 1);
        if (left == 1) break;
    }
    lastSubSteps_ = subSteps;
    lastUnplaced_ = unplaced_;
    stepping_ = false;
    Compact();
}

bool Physics2D::TakesPart(const Collider2D& c) {
    return c.IsActiveAndEnabled() && !c.gameObject().IsDestroyed();
}

void Physics2D::IntegrateForces(float dt) {
    stepBodies_.clear();
    movingBodyObjects_.clear();
    for (Rigidbody2D* b : bodies_) {
        if (!b) continue;
        Vec2 force = b->pendingForce_;
        b->pendingForce_ = {};
        if (!b->Simulated()) continue;
        if (b->bodyType == RigidbodyType2D::Dynamic) {
            float inverseMass = 1.0f / std::max(b->mass, kMinMass);
            b->velocity = b->velocity + (gravity * b->gravityScale + force * inverseMass) * dt;
        }
        // Frozen axes read back as zero, whether or not anything moves this step.
        b->velocity = b->FreeVelocity();
        b->angularVelocity = b->FreeAngularVelocity();
        NoteIfMoving(b);
    }
}

namespace {

bool PlusZero(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == 0;
}

}  // namespace

// A simulated body goes on the step's list unless its velocities are all +0: only those
// can move, and only those can have velocities that moving would change (a frozen axis
// holding anything but +0). NOTE: -0 and NaN count as moving.
void Physics2D::NoteIfMoving(Rigidbody2D* b) {
    if (PlusZero(b->velocity.x) && PlusZero(b->velocity.y) && PlusZero(b->angularVelocity)) return;
    stepBodies_.push_back(b);
    movingBodyObjects_.push_back(&b->gameObject());
}

// After callbacks, which may have changed any body's velocity, type or presence.
void Physics2D::GatherStepBodies() {
    stepBodies_.clear();
    movingBodyObjects_.clear();
    for (Rigidbody2D* b : bodies_)
        if (b && b->Simulated()) NoteIfMoving(b);
}

// The fastest any collider point moves: the body's own speed plus the rim speed of its
// turning at the farthest collider point. A body off the step's list is still.
float Physics2D::FastestPointSpeed() const {
    float fastest = 0.0f;
    for (const Rigidbody2D* b : stepBodies_) {
        float speed = b->FreeVelocity().Length() + std::fabs(b->FreeAngularVelocity()) * kDegToRad * b->reach_;
        fastest = std::max(fastest, speed);
    }
    return fastest;
}

int Physics2D::SubStepsFor(double remainingSeconds, float speed, int subStepsTaken) const {
    float stepUnits = kMaxSubStepUnits;
    if (narrowestExtent_ > 0.0f) stepUnits = std::min(stepUnits, 0.5f * narrowestExtent_);
    stepUnits = std::max(stepUnits, kMinSubStepUnits);
    double wanted = std::ceil(remainingSeconds * double(speed) / double(stepUnits));
    int budget = std::max(1, kMaxSubSteps - subStepsTaken);
    if (!(wanted < double(budget))) return budget;  // also catches NaN
    return std::max(1, int(wanted));
}

void Physics2D::MoveBodies(double seconds) {
    movedObjects_.clear();
    for (Rigidbody2D* b : stepBodies_) {  // in registration order, as bodies_
        b->velocity = b->FreeVelocity();
        b->angularVelocity = b->FreeAngularVelocity();
        Vec2 shift = b->velocity * float(seconds);
        float turn = b->angularVelocity * float(seconds);
        if (shift.x != 0.0f || shift.y != 0.0f) b->transform().Translate(Vec3(shift));
        if (turn != 0.0f) b->transform().Rotate(turn);
        if (shift.x != 0.0f || shift.y != 0.0f || turn != 0.0f) movedObjects_.push_back(&b->gameObject());
    }
    std::sort(movedObjects_.begin(), movedObjects_.end());
}

void Physics2D::ClearMoved() { movedObjects_.clear(); }

// Only objects holding a body move, so only those above the collider need looking at.
bool Physics2D::CarriedByMovedBody(const std::vector<const GameObject*>& bodyObjects) const {
    if (movedObjects_.empty()) return false;  // as at every step's first snapshot
    for (const GameObject* object : bodyObjects)
        if (std::binary_search(movedObjects_.begin(), movedObjects_.end(), object)) return true;
    return false;
}

void Physics2D::RefreshMoved() {
    movingEntries_.clear();
    movingIds_.clear();
    const std::uint64_t stamp = Transform::NewPoseStamp();  // the bodies just moved
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.placed) continue;  // nothing above it moves this step
        const Collider2D& c = *colliders_[e.slot];
        const bool wasMoving = e.moving;
        e.moving = CarriedByMovedBody(*e.bodyObjects);
        if (!e.moving) {
            if (wasMoving) bounds_[i].moving = false;
            continue;
        }
        e.shape = c.ShapeAt(c.transform().WorldPoseAt(stamp));
        bounds_[i] = BoundsOf(e);
        movingEntries_.push_back(i);
        movingIds_.push_back(e.id);
    }
}

Physics2D::Bounds Physics2D::BoundsOf(const Entry& e) const {
    // A static side (no body, or a static one) counts as one body: two never touch.
    return {e.shape.boundsMin, e.shape.boundsMax, IsStaticSide(e.body) ? nullptr : e.body, e.moving, e.trigger,
            nullptr};
}

void Physics2D::Snapshot(bool mayLeaveUnplaced) {
    entriesRebuilt_ = true;
    entries_.clear();
    bounds_.clear();
    movingEntries_.clear();
    movingIds_.clear();
    narrowestExtent_ = 0.0f;
    unplaced_ = 0;
    // No callback runs while the snapshot is taken: each pose is composed once.
    const std::uint64_t stamp = Transform::NewPoseStamp();
    for (Rigidbody2D* b : bodies_)
        if (b) b->reach_ = 0.0f;
    const bool leave = mayLeaveUnplaced && restGroup_;
    foresightStamp_ = leave ? stamp : 0;
    if (leave) PrepareUnplaced();
    for (size_t slot = 0; slot < colliders_.size(); ++slot) {
        Collider2D* c = colliders_[slot];
        if (!c || !TakesPart(*c)) continue;
        const std::vector<const GameObject*>& bodyObjects = c->BodyObjects();  // and body_
        if (leave && MayLeaveUnplaced(*c, bodyObjects, stamp)) {
            // Its body does not move: the reach it would add is never read this step.
            Entry e{slot, c->physicsId_, {}, c->body_, false, c->isTrigger, &bodyObjects, false};
            const float extent = c->rest_.minExtent;  // as its shape's, the size and scale unchanged
            if (extent > 0.0f && (narrowestExtent_ == 0.0f || extent < narrowestExtent_)) narrowestExtent_ = extent;
            Bounds empty = BoundsOf(e);
            empty.min = {INFINITY, INFINITY};
            empty.max = {-INFINITY, -INFINITY};
            bounds_.push_back(empty);
            entries_.push_back(e);
            ++unplaced_;
            continue;
        }
        Entry e{slot, c->physicsId_, c->ShapeAt(c->transform().WorldPoseAt(stamp)), c->body_,
                CarriedByMovedBody(bodyObjects), c->isTrigger, &bodyObjects};
        if (e.body) {
            Vec2 origin = e.body->transform().WorldPoseAt(stamp).position.xy();
            float reach = (e.shape.center - origin).Length() + e.shape.BoundingRadius();
            e.body->reach_ = std::max(e.body->reach_, reach);
        }
        float extent = e.shape.MinExtent();
        if (extent > 0.0f && (narrowestExtent_ == 0.0f || extent < narrowestExtent_)) narrowestExtent_ = extent;
        if (e.moving) {
            movingEntries_.push_back(entries_.size());
            movingIds_.push_back(e.id);
        }
        bounds_.push_back(BoundsOf(e));
        entries_.push_back(e);
    }
    IndexEntries();
}

// --- contacts ------------------------------------------------------------------------------

bool Physics2D::CanTouch(const Entry& a, const Entry& b) const {
    if (a.body == b.body) return false;  // one body, or two static colliders
    if (!a.trigger && !b.trigger) return false;
    return !(IsStaticSide(a.body) && IsStaticSide(b.body));
}

bool Physics2D::Touching(size_t i, size_t j) const {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    return CanTouch(a, b) && ShapesOverlap(a.shape, b.shape);
}

// The entry of a collider id; entries are in registration order, so ids ascend.
size_t Physics2D::EntryOf(std::uint64_t id) const {
    if (!entryOfId_.empty()) {
        const std::uint64_t at = id - firstIndexedId_;  // wraps round for a lower id
        if (at >= entryOfId_.size()) return kNoEntry;
        const std::uint32_t entry = entryOfId_[size_t(at)];
        return entry == std::uint32_t(-1) ? kNoEntry : size_t(entry);
    }
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::uint64_t wanted) { return e.id < wanted; });
    return it != entries_.end() && it->id == id ? size_t(it - entries_.begin()) : kNoEntry;
}

void Physics2D::IndexEntries() {
    entryOfId_.clear();
    if (entries_.empty()) return;
    firstIndexedId_ = entries_.front().id;
    const std::uint64_t span = entries_.back().id - firstIndexedId_ + 1;
    if (span > 4 * entries_.size() + 256) return;
    entryOfId_.assign(size_t(span), std::uint32_t(-1));
    for (size_t i = 0; i < entries_.size(); ++i) entryOfId_[size_t(entries_[i].id - firstIndexedId_)] = std::uint32_t(i);
}

void Physics2D::DropContactsOfAbsent() {
    std::erase_if(contacts_, [&](const ContactKey& key) {
        if (EntryOf(key.first) != kNoEntry && EntryOf(key.second) != kNoEntry) return false;
        NoteContactChange(key);
        return true;
    });
}

// A recorded contact whose pair is tested now (every pair on the final sub-step, else
// those with a moving side) and no longer overlaps has ended. A scene has a few dozen
// contacts, so this walks them rather than the pairs.
void Physics2D::EndContactsApart(bool finalSubStep) {
    // Contacts are sorted by their first id and entries by id: the first side's entry is
    // found by walking on (erase_if tests the contacts in order; halving if it did not),
    // the second's by halving.
    size_t next = 0;
    std::erase_if(contacts_, [&](const ContactKey& key) {
        // Most sub-steps move one body past a rim of contacts that stay: those are left
        // without looking their entries up.
        if (!finalSubStep && movingIds_.size() <= kFewMoving && !MovingId(key.first) && !MovingId(key.second))
            return false;
        while (next < entries_.size() && entries_[next].id < key.first) ++next;
        const size_t i = next < entries_.size() && entries_[next].id == key.first ? next : EntryOf(key.first);
        const size_t j = EntryOf(key.second);
        if (i == kNoEntry || j == kNoEntry) return false;  // not tested: left as it was
        if (!finalSubStep && !entries_[i].moving && !entries_[j].moving) return false;
        const Transform* anchor = bounds_[i].anchor;
        if (anchor && anchor == bounds_[j].anchor) return false;  // at rest: still touching
        if (!entries_[i].placed || !entries_[j].placed) {
            const std::uint64_t stamp = Transform::NewPoseStamp();
            Place(i, stamp);
            Place(j, stamp);
        }
        if (Touching(i, j)) return false;
        if (!finalSubStep) NoteContactChange(key);
        return true;
    });
}

// The pairs (i < j) that overlap now and have no contact yet go to began_, in the order
// registration would visit them: every pair on the final sub-step, before it only those
// with a moving side.
//
// Entries are swept in order of their left edge, so only pairs whose bounds meet across x
// are looked at; the order is kept from one call to the next, and entries turn and move
// little between calls, so sorting it again is nearly free.
void Physics2D::FindBegunSwept(bool finalSubStep) {
    SortByLeftEdge();
    for (size_t p = 0; p < sweep_.size(); ++p) {
        const size_t i = sweep_[p];
        const Bounds a = bounds_[i];
        for (size_t q = p + 1; q < sweep_.size() && bounds_[sweep_[q]].min.x <= a.max.x; ++q) {
            const size_t j = sweep_[q];
            const Bounds& b = bounds_[j];
            if ((a.min.x <= b.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) & (a.moving | b.moving | finalSubStep) &
                (a.trigger | b.trigger) & (a.body != b.body) & ((a.anchor != b.anchor) | (a.anchor == nullptr)))
                TestPair(i, j);
        }
    }
    std::sort(began_.begin(), began_.end());
}

// Most sub-steps before the final one move one or two entries (a thrown knife): each is
// held against every entry, which finds what the sweep would without sorting or walking
// the pairs of entries at rest.
void Physics2D::FindBegunOfFew() {
    for (size_t i : movingEntries_) {
        const Bounds a = bounds_[i];
        for (size_t j = 0; j < bounds_.size(); ++j) {
            const Bounds& b = bounds_[j];
            if (b.moving && j <= i) continue;  // itself, or a pair met from the other side
            if ((a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
                (a.trigger | b.trigger) & (a.body != b.body))
                TestPair(i, j);
        }
    }
    std::sort(began_.begin(), began_.end());
}

// --- at rest --------------------------------------------------------------------------------

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOTE: -0 is not 0 here, and NaN is itself
}

}  // namespace

// Gives every entry the anchor it rests on, or none, and notes what this test saw.
void Physics2D::MarkAtRest() {
    lastRestTest_ = restTest_;
    restTest_ = Transform::NewPoseStamp();
    std::sort(unsettledIds_.begin(), unsettledIds_.end());
    for (size_t i = 0; i < entries_.size(); ++i) {
        Collider2D& c = *colliders_[entries_[i].slot];
        const Transform* anchor = RestAnchorForeseen(c.transform());
        if (!entries_[i].placed) {
            // Left unplaced as still on this anchor; a contact of it may have changed since.
            if (anchor == c.rest_.anchor && !std::binary_search(unsettledIds_.begin(), unsettledIds_.end(), entries_[i].id)) {
                c.rest_.takenAt = restTest_;
                bounds_[i].anchor = anchor;
                continue;
            }
            Place(i, Transform::NewPoseStamp());
        }
        const bool still = ColliderStill(c, entries_[i]);
        bounds_[i].anchor = still ? anchor : nullptr;
        c.rest_.anchor = bounds_[i].anchor;
    }
    unsettledIds_.clear();
}

// The collider's own part: its shape's size, offset, body and kind as at the last test, and
// no contact of it changed since but by a final test.
bool Physics2D::ColliderStill(Collider2D& c, const Entry& e) {
    Collider2D::RestMark now{restTest_, e.body, e.shape.halfSize, e.shape.radius, c.offset,
                             IsStaticSide(e.body), e.trigger, e.shape.kind == Collider2D::WorldShape::Kind::Box};
    now.size = c.LocalSize();
    now.minExtent = e.shape.MinExtent();
    Collider2D::RestMark& was = c.rest_;
    const bool still = was.takenAt == lastRestTest_ && lastRestTest_ != 0 && was.body == now.body &&
                       SameBits(was.halfSize, now.halfSize) && SameBits(was.radius, now.radius) &&
                       SameBits(was.offset, now.offset) && was.staticSide == now.staticSide &&
                       was.trigger == now.trigger && was.box == now.box &&
                       !std::binary_search(unsettledIds_.begin(), unsettledIds_.end(), e.id);
    was = now;
    return still;
}

// Whether t stands as its marks from test `noted` say (same parent, scale, place and turn);
// `scaleSame` tells whether its scale alone does.
bool Physics2D::StandsAsNoted(const Transform& t, std::uint64_t noted, bool& scaleSame) {
    const Transform::RestMark& m = t.rest_;
    scaleSame = m.takenAt == noted && noted != 0 && m.parent == t.parent_ && SameBits(m.scale, t.localScale);
    return scaleSame && SameBits(m.position, t.localPosition) && SameBits(m.rotation, t.localRotation);
}

// The transform a collider at or under t moves with, such that everything between them
// stands as it stood at the last test: the nearest one at or above t whose own place
// changed, if no scale at or above it changed; the root when nothing changed. Null when a
// scale changed (a shape relative to another is kept by moving and turning, not by scaling).
// Each transform is looked at once per test, however many colliders hang under it.
const Transform* Physics2D::RestAnchor(const Transform& t) {
    Transform::RestMark& m = t.rest_;
    if (m.checkedAt == restTest_) return m.anchor;
    const Transform* parent = t.parent_;
    const Transform* above = parent ? RestAnchor(*parent) : nullptr;
    const bool scalesAbove = parent ? parent->rest_.scalesSame : true;
    bool scaleSame = false;
    const bool same = StandsAsNoted(t, lastRestTest_, scaleSame);
    m.takenAt = restTest_;
    m.parent = parent;
    m.position = t.localPosition;
    m.scale = t.localScale;
    m.rotation = t.localRotation;
    m.checkedAt = restTest_;
    m.scalesSame = scaleSame && scalesAbove;
    if (same) m.anchor = parent ? above : &t;
    else m.anchor = m.scalesSame ? &t : nullptr;
    return m.anchor;
}

// RestAnchor, from the foresight of this step's first snapshot where it holds: nothing on
// a chain it looked at has changed since (no body above moves, no callback ran).
const Transform* Physics2D::RestAnchorForeseen(const Transform& t) {
    Transform::RestMark& m = t.rest_;
    if (m.checkedAt == restTest_) return m.anchor;
    if (foresightStamp_ == 0 || m.foreseenAt != foresightStamp_) return RestAnchor(t);
    if (t.parent_) RestAnchorForeseen(*t.parent_);  // its marks move on first, as RestAnchor's do
    m.takenAt = restTest_;
    m.parent = t.parent_;
    if (!m.foreseenSame) {
        m.position = t.localPosition;
        m.scale = t.localScale;
        m.rotation = t.localRotation;
    }
    m.checkedAt = restTest_;
    m.scalesSame = m.foreseenScalesSame;
    m.anchor = m.foreseen;
    return m.anchor;
}

void Physics2D::NoteContactChange(const ContactKey& key) {
    unsettledIds_.push_back(key.first);
    unsettledIds_.push_back(key.second);
}

const Transform* Physics2D::LargestGroup(size_t& size) const {
    std::pair<const Transform*, size_t> groups[8];
    size_t count = 0;
    for (const Bounds& b : bounds_) {
        if (!b.anchor) continue;
        size_t g = 0;
        while (g < count && groups[g].first != b.anchor) ++g;
        if (g == count) {
            if (count == std::size(groups)) continue;  // many small groups: none is large
            groups[count++] = {b.anchor, 0};
        }
        ++groups[g].second;
    }
    size = 0;
    const Transform* largest = nullptr;
    for (size_t g = 0; g < count; ++g)
        if (groups[g].second > size) {
            size = groups[g].second;
            largest = groups[g].first;
        }
    return largest;
}

// Every pair but those within one group at rest, when one group holds most entries (a
// target with its knives): the others are each held against every entry, as the few
// moving ones are before the final sub-step.
void Physics2D::FindBegunAtRest(const Transform* anchor) {
    for (size_t i = 0; i < bounds_.size(); ++i) {
        const Bounds a = bounds_[i];
        if (a.anchor == anchor) continue;
        for (size_t j = 0; j < bounds_.size(); ++j) {
            const Bounds& b = bounds_[j];
            if (b.anchor != anchor && j <= i) continue;  // itself, or a pair met from the other side
            if ((a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
                (a.trigger | b.trigger) & (a.body != b.body) & ((a.anchor != b.anchor) | (a.anchor == nullptr)))
                TestPair(i, j);
        }
    }
    std::sort(began_.begin(), began_.end());
}

// --- left unplaced -------------------------------------------------------------------------

// The bodies that may move this step (IntegrateForces' list), whose colliders are all placed.
void Physics2D::PrepareUnplaced() {
    std::sort(movingBodyObjects_.begin(), movingBodyObjects_.end());
    std::sort(unsettledIds_.begin(), unsettledIds_.end());
    restGroupOriginAt_ = 0;
}

// Whether the collider rests in the last test's largest group and will again at the coming
// test, all its shape's inputs unchanged: nothing it rides on moves this step, its own
// transform and every one up to the anchor hold their places and scales (and those above
// their scales), its size, offset, body and kind are the same, no contact of it changed.
bool Physics2D::MayLeaveUnplaced(const Collider2D& c, const std::vector<const GameObject*>& bodyObjects,
                                 std::uint64_t stamp) {
    const Collider2D::RestMark& m = c.rest_;
    if (m.takenAt != restTest_ || m.anchor != restGroup_ || m.body != c.body_ || m.trigger != c.isTrigger ||
        m.staticSide != IsStaticSide(c.body_) || !SameBits(m.offset, c.offset) || !SameBits(m.size, c.LocalSize()))
        return false;
    if (!movingBodyObjects_.empty())
        for (const GameObject* object : bodyObjects)
            if (std::binary_search(movingBodyObjects_.begin(), movingBodyObjects_.end(), object)) return false;
    if (!unsettledIds_.empty() && std::binary_search(unsettledIds_.begin(), unsettledIds_.end(), c.physicsId_))
        return false;
    const Transform* anchor = ForeseenAnchor(c.transform(), stamp);
    if (anchor != restGroup_) return false;
    if (restGroupOriginAt_ != stamp) {
        // The anchor is on this collider's chain, so alive.
        const Transform::Pose pose = anchor->WorldPoseAt(stamp);
        restGroupOrigin_ = pose.position.xy();
        restGroupAngle_ = pose.rotation;
        restGroupOriginAt_ = stamp;
        restGroupOriginFinite_ =
            std::isfinite(restGroupOrigin_.x) && std::isfinite(restGroupOrigin_.y) && std::isfinite(restGroupAngle_);
    }
    return restGroupOriginFinite_;
}

// RestAnchor as the coming test will find it, if nothing changes before it: the marks are
// those of the last test (which becomes the last but one) and are left as they are.
const Transform* Physics2D::ForeseenAnchor(const Transform& t, std::uint64_t stamp) {
    Transform::RestMark& m = t.rest_;
    if (m.foreseenAt == stamp) return m.foreseen;
    const Transform* parent = t.parent_;
    const Transform* above = !parent                             ? nullptr
                             : parent->rest_.foreseenAt == stamp ? parent->rest_.foreseen
                                                                 : ForeseenAnchor(*parent, stamp);
    const bool scalesAbove = parent ? parent->rest_.foreseenScalesSame : true;
    bool scaleSame = false;
    const bool same = StandsAsNoted(t, restTest_, scaleSame);
    m.foreseenAt = stamp;
    m.foreseenSame = same;
    m.foreseenScalesSame = scaleSame && scalesAbove;
    if (same) m.foreseen = parent ? above : &t;
    else m.foreseen = m.foreseenScalesSame ? &t : nullptr;
    return m.foreseen;
}

// Places an entry left unplaced, as the snapshot would have: nothing under it changed since.
void Physics2D::Place(size_t i, std::uint64_t stamp) {
    Entry& e = entries_[i];
    if (e.placed) return;
    const Collider2D& c = *colliders_[e.slot];
    e.shape = c.ShapeAt(c.transform().WorldPoseAt(stamp));
    if (e.body) {
        const Vec2 origin = e.body->transform().WorldPoseAt(stamp).position.xy();
        const float reach = (e.shape.center - origin).Length() + e.shape.BoundingRadius();
        e.body->reach_ = std::max(e.body->reach_, reach);
    }
    const Transform* anchor = bounds_[i].anchor;
    bounds_[i] = BoundsOf(e);
    bounds_[i].anchor = anchor;
    e.placed = true;
    --unplaced_;
}

void Physics2D::PlaceAll() {
    if (unplaced_ == 0) return;
    const std::uint64_t stamp = Transform::NewPoseStamp();
    for (size_t i = 0; i < entries_.size() && unplaced_ > 0; ++i) Place(i, stamp);
}

// The group's shapes lie within its reach of the anchor however it turned or moved: the
// bounds meet the square about that circle. NOTE: with a margin far above rounding.
bool Physics2D::ReachesRestGroup(const Bounds& b) const {
    const float r = restGroupReach_ * 1.0001f + 1e-3f;
    const Vec2 o = restGroupOrigin_;
    return b.min.x <= o.x + r && o.x - r <= b.max.x && b.min.y <= o.y + r && o.y - r <= b.max.y;
}

namespace {

// v turned by -deg: into a frame turned by deg. Only for tests with a margin.
Vec2 TurnBack(Vec2 v, float deg) {
    const double r = -double(deg) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {float(v.x * c - v.y * s), float(v.x * s + v.y * c)};
}

}  // namespace

// Places what an entry about to be held against the group may reach: the moving ones, or
// those not resting on the anchor.
void Physics2D::PlaceIfReached(bool movingOnly, const Transform* anchor) {
    if (unplaced_ == 0) return;
    if (movingOnly) {
        for (size_t i : movingEntries_)
            if (unplaced_ > 0 && ReachesRestGroup(bounds_[i])) PlaceWithin(bounds_[i]);
        return;
    }
    for (size_t i = 0; i < bounds_.size() && unplaced_ > 0; ++i)
        if (entries_[i].placed && bounds_[i].anchor != anchor && ReachesRestGroup(bounds_[i])) PlaceWithin(bounds_[i]);
}

// The unplaced shapes whose circles, kept in the anchor's turned frame, meet the circle
// about the bounds. NOTE: with a margin far above rounding.
void Physics2D::PlaceWithin(const Bounds& b) {
    const Vec2 center = (b.min + b.max) * 0.5f;
    const float radius = (b.max - b.min).Length() * 0.5f;
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius)) return PlaceAll();
    const Vec2 here = TurnBack(center - restGroupOrigin_, restGroupAngle_);
    const std::uint64_t stamp = Transform::NewPoseStamp();
    for (size_t j = 0; j < entries_.size(); ++j) {
        if (entries_[j].placed) continue;
        const Collider2D::RestMark& m = colliders_[entries_[j].slot]->rest_;
        if ((here - m.inAnchor).Length() <= (radius + m.reach) * 1.0001f + 1e-3f) Place(j, stamp);
    }
}

// After a final test: the largest group (null when there is none large enough) and the
// reach of its shapes from its anchor, which only grows while some are left unplaced.
void Physics2D::NoteRestGroup(const Transform* anchor) {
    if (!anchor) {
        restGroup_ = nullptr;
        return;
    }
    const Transform::Pose pose = anchor->WorldPoseAt(Transform::NewPoseStamp());
    const Vec2 origin = pose.position.xy();
    float reach = anchor == restGroup_ && unplaced_ > 0 ? restGroupReach_ : 0.0f;
    bool finite = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(pose.rotation);
    for (size_t i = 0; i < entries_.size() && finite; ++i) {
        if (bounds_[i].anchor != anchor || !entries_[i].placed) continue;
        const Collider2D::WorldShape& shape = entries_[i].shape;
        Collider2D::RestMark& m = colliders_[entries_[i].slot]->rest_;
        m.inAnchor = TurnBack(shape.center - origin, pose.rotation);
        m.reach = shape.BoundingRadius();
        const float r = (shape.center - origin).Length() + m.reach;
        finite = std::isfinite(r) && std::isfinite(m.inAnchor.x) && std::isfinite(m.inAnchor.y);
        reach = std::max(reach, r);
    }
    restGroup_ = finite ? anchor : nullptr;
    restGroupReach_ = reach;
}

void Physics2D::TestPair(size_t i, size_t j) {
    if (ShapesOverlap(entries_[i].shape, entries_[j].shape) && !HasContact(std::minmax(entries_[i].id, entries_[j].id)))
        began_.push_back(std::minmax(i, j));
}

bool Physics2D::MovingId(std::uint64_t id) const {
    return std::binary_search(movingIds_.begin(), movingIds_.end(), id);
}

// Any order of the entries' indices sorts to the right one; the last order is nearly it.
// NOTE: an entry whose left edge is not a number overlaps nothing and stays out of the
// sweep: it would stop the insertion sort and leave the order unsorted around it.
void Physics2D::SortByLeftEdge() {
    const size_t count = bounds_.size();
    const bool anyNan = std::any_of(bounds_.begin(), bounds_.end(), [](const Bounds& b) { return std::isnan(b.min.x); });
    if (sweep_.size() != count || anyNan) {
        sweep_.clear();
        for (size_t i = 0; i < count; ++i)
            if (!std::isnan(bounds_[i].min.x)) sweep_.push_back(i);
    }
    for (size_t p = 1; p < sweep_.size(); ++p) {
        const size_t i = sweep_[p];
        const float left = bounds_[i].min.x;
        size_t q = p;
        for (; q > 0 && left < bounds_[sweep_[q - 1]].min.x; --q) sweep_[q] = sweep_[q - 1];
        sweep_[q] = i;
    }
}

bool Physics2D::DetectAndDeliver(bool finalSubStep) {
    if (entriesRebuilt_) DropContactsOfAbsent();
    entriesRebuilt_ = false;
    if (finalSubStep) MarkAtRest();
    EndContactsApart(finalSubStep);
    began_.clear();
    size_t restingSize = 0;
    const Transform* resting = finalSubStep ? LargestGroup(restingSize) : nullptr;
    const bool atRest = resting && restingSize >= kRestingGroupMin;
    if (!finalSubStep && movingEntries_.size() <= kFewMoving) {
        PlaceIfReached(true, nullptr);
        FindBegunOfFew();
    } else if (atRest) {
        if (resting == restGroup_) PlaceIfReached(false, resting);
        else PlaceAll();
        FindBegunAtRest(resting);
    } else {
        PlaceAll();
        FindBegunSwept(finalSubStep);
    }
    if (finalSubStep) NoteRestGroup(atRest ? resting : nullptr);
    // Callbacks may change anything, and a body's reach counts every collider on it.
    if (!began_.empty()) {
        PlaceAll();
        foresightStamp_ = 0;
    }
    for (auto& [i, j] : began_) {
        const ContactKey key = std::minmax(entries_[i].id, entries_[j].id);
        AddContact(key);
        if (!finalSubStep) NoteContactChange(key);
        i = entries_[i].slot;
        j = entries_[j].slot;
    }
    for (auto [slotA, slotB] : began_) {
        Collider2D* a = colliders_[slotA];
        Collider2D* b = colliders_[slotB];
        // An earlier callback of this sub-step may have switched either collider off.
        if (!a || !b || !TakesPart(*a) || !TakesPart(*b)) continue;
        Deliver(slotA, slotB);
        Deliver(slotB, slotA);
    }
    return !began_.empty();
}

// One side of a new contact: the collider's own object, then its body's object when the
// collider sits on a child of the body.
void Physics2D::Deliver(size_t selfSlot, size_t otherSlot) {
    Collider2D* self = colliders_[selfSlot];
    if (!self || !TakesPart(*self)) return;  // the other side's callbacks switched it off
    DeliverTo(self->gameObject(), selfSlot, otherSlot, nullptr);
    self = colliders_[selfSlot];
    if (!self || !TakesPart(*self)) return;
    Rigidbody2D* body = self->attachedRigidbody();
    if (body && &body->gameObject() != &self->gameObject())
        DeliverTo(body->gameObject(), selfSlot, otherSlot, &body->gameObject());
}

// NOTE: any call may disable, re-parent or (through a scene change) delete what this loop
// touches, so everything is checked again before each call: the receiving side's collider
// must still take part, the other collider must still exist, and a body object must still
// be the collider's body (which also proves it is alive).
void Physics2D::DeliverTo(GameObject& receiver, size_t selfSlot, size_t otherSlot, const GameObject* bodyObject) {
    const size_t count = receiver.components().size();  // components added by callbacks wait
    for (size_t k = 0; k < count; ++k) {
        Collider2D* self = colliders_[selfSlot];
        Collider2D* other = colliders_[otherSlot];
        if (!self || !other || !TakesPart(*self)) return;
        if (bodyObject) {
            Rigidbody2D* body = self->attachedRigidbody();
            if (!body || &body->gameObject() != bodyObject) return;
        }
        Component* c = receiver.components()[k].get();
        if (c->IsActiveAndEnabled()) c->OnTriggerEnter2D(*other);
    }
}

void Physics2D::ForgetContacts(const Collider2D& c) {
    std::erase_if(contacts_, [&](const ContactKey& key) { return key.first == c.physicsId_ || key.second == c.physicsId_; });
    unsettledIds_.push_back(c.physicsId_);
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return HasContact(std::minmax(a.physicsId_, b.physicsId_));
}

bool Physics2D::HasContact(const ContactKey& key) const {
    return std::binary_search(contacts_.begin(), contacts_.end(), key);
}

bool Physics2D::AddContact(const ContactKey& key) {
    auto at = std::lower_bound(contacts_.begin(), contacts_.end(), key);
    if (at != contacts_.end() && *at == key) return false;
    contacts_.insert(at, key);
    return true;
}

// --- registration --------------------------------------------------------------------------

void Physics2D::AddCollider(Collider2D* c) {
    c->physicsId_ = nextColliderId_++;
    colliders_.push_back(c);
}

void Physics2D::RemoveCollider(Collider2D* c) {
    ForgetContacts(*c);
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it == colliders_.end()) return;
    // NOTE: mid-step the slot is only cleared: pending events refer to colliders by slot.
    if (stepping_) *it = nullptr;
    else colliders_.erase(it);
}

void Physics2D::AddBody(Rigidbody2D* b) { bodies_.push_back(b); }

void Physics2D::RemoveBody(Rigidbody2D* b) {
    auto it = std::find(bodies_.begin(), bodies_.end(), b);
    if (it == bodies_.end()) return;
    if (stepping_) *it = nullptr;
    else bodies_.erase(it);
}

void Physics2D::Compact() {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), nullptr), colliders_.end());
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), nullptr), bodies_.end());
}

size_t Physics2D::ColliderCount() const {
    return size_t(std::count_if(colliders_.begin(), colliders_.end(), [](const Collider2D* c) { return c != nullptr; }));
}

}  // namespace engine

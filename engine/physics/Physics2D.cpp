// Queries: Box2D tree queries and casts filtered by mask and live flag, deduplicated per collider.
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Longest cast handed to Box2D; "infinite" rays stop here.
constexpr float kMaxCast = 1.0e5f;

PhysicsWorld* SyncedWorld() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        Log::Error("Physics2D: no application is running.");
        return nullptr;
    }
    // Runs before the query reads Box2D's tree, so that transforms changed since the last step
    // count in the answer.
    world->SyncTransforms();
    return world;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

bool Accepts(const b2Fixture* f, int mask) {
    const Collider2D* c = ColliderOf(f);
    if (!c->IsActiveAndEnabled() || !f->GetBody()->IsEnabled()) return false;
    // Bit n of the mask stands for layer n: mask 10 (binary 1010) accepts layers 1 and 3 and
    // refuses 2.
    return (static_cast<uint32_t>(mask) >> c->gameObject().Layer()) & 1u;
}

struct Collect final : b2QueryCallback {
    std::vector<b2Fixture*>* fixtures = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures->push_back(fixture);
        // Returning true keeps the tree query going; false would end it at the first fixture.
        return true;
    }
};

// Fills `out` (cleared first) with the accepted fixtures whose boxes meet `box`.
void Candidates(PhysicsWorld& world, const b2AABB& box, int mask, std::vector<b2Fixture*>& out) {
    out.clear();
    Collect collect;
    collect.fixtures = &out;
    // The tree compares enlarged boxes, so a fixture listed here may not touch the asked area at
    // all. The callers follow with an exact test.
    world.Native().QueryAABB(&collect, box);
    std::erase_if(out, [&](const b2Fixture* f) { return !Accepts(f, mask); });
}

std::vector<b2Fixture*> Candidates(PhysicsWorld& world, const b2AABB& box, int mask) {
    std::vector<b2Fixture*> out;
    Candidates(world, box, mask, out);
    return out;
}

// The queries' kept lists: queries call no game code while they fill them, so one of each serves.
std::vector<b2Fixture*>& ScratchFixtures() {
    // The next query overwrites this list, so a result meant for the caller has to be copied out,
    // as ByCreation does, and the list can't be held across another query.
    static std::vector<b2Fixture*> kept;
    return kept;
}
std::vector<Collider2D*>& ScratchColliders() {
    static std::vector<Collider2D*> kept;
    return kept;
}

bool Overlaps(const b2Shape& shape, const b2Transform& xf, const b2Fixture* f) {
    // A Box2D shape may have several children and the overlap test takes one at a time; the first
    // that touches settles it.
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        if (b2TestOverlap(&shape, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform())) return true;
    }
    return false;
}

// Unique colliders in creation order, into `out` (cleared first).
void ByCreation(const std::vector<b2Fixture*>& fixtures, std::vector<Collider2D*>& out) {
    out.clear();
    for (const b2Fixture* f : fixtures) out.push_back(ColliderOf(f));
    // The sort also puts the entries of one collider side by side, which std::unique needs: a
    // collider with three pieces hit gives three equal pointers and ends up listed once.
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->InstanceId() < b->InstanceId();
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<Collider2D*> ByCreation(const std::vector<b2Fixture*>& fixtures) {
    std::vector<Collider2D*> out;
    ByCreation(fixtures, out);
    return out;
}

// The first collider in creation order, or null.
Collider2D* FirstByCreation(const std::vector<b2Fixture*>& fixtures) {
    Collider2D* first = nullptr;
    for (const b2Fixture* f : fixtures) {
        Collider2D* c = ColliderOf(f);
        // Gives the collider ByCreation would put first, but in one pass and without a list.
        // Several fixtures of the same collider do no harm, as the test is strict.
        if (first == nullptr || c->InstanceId() < first->InstanceId()) first = c;
    }
    return first;
}

// The overlapping fixtures, in the kept scratch list; false without a world.
bool ShapeOverlapFixtures(const b2Shape& shape, const b2Transform& xf, int mask, std::vector<b2Fixture*>& hits) {
    PhysicsWorld* world = SyncedWorld();
    if (!world) {
        // The kept list still holds the previous query's fixtures, so it is emptied on this path
        // as well.
        hits.clear();
        return false;
    }
    b2AABB box;
    // The box only narrows the search through the tree; the shape itself is tested against what is
    // left.
    shape.ComputeAABB(&box, xf, 0);
    Candidates(*world, box, mask, hits);
    std::erase_if(hits, [&](const b2Fixture* f) { return !Overlaps(shape, xf, f); });
    return true;
}

std::vector<Collider2D*> ShapeOverlaps(const b2Shape& shape, const b2Transform& xf, int mask) {
    std::vector<b2Fixture*>& hits = ScratchFixtures();
    if (!ShapeOverlapFixtures(shape, xf, mask, hits)) return {};
    return ByCreation(hits);
}

Collider2D* FirstShapeOverlap(const b2Shape& shape, const b2Transform& xf, int mask) {
    std::vector<b2Fixture*>& hits = ScratchFixtures();
    if (!ShapeOverlapFixtures(shape, xf, mask, hits)) return nullptr;
    return FirstByCreation(hits);
}

b2CircleShape CircleShape(Vector2 centre, float radius, b2Transform& xf) {
    b2CircleShape circle;
    // A negative radius counts as zero, which leaves a circle that is a single point.
    circle.m_radius = Mathf::Max(radius, 0.0f);
    // The centre goes into the transform and the circle stays at its local origin, so the shape is
    // of use only together with the xf filled here.
    xf.Set(ToB2(centre), 0.0f);
    return circle;
}

RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, float fraction, float length) {
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = c->AttachedRigidbody();
    hit.transform = &c->transform();
    hit.point = point;
    hit.normal = normal;
    hit.fraction = fraction;
    // The fraction is relative to the full cast: 0.25 of a cast of length 8 is a distance of 2.
    hit.distance = fraction * length;
    return hit;
}

// A stable sort that needs no buffer for the few hits a cast finds (std::stable_sort allocates one).
template <class Less>
void StableSortHits(std::vector<RaycastHit2D>& hits, Less less) {
    if (hits.size() > 32) {
        std::stable_sort(hits.begin(), hits.end(), less);
        return;
    }
    for (size_t i = 1; i < hits.size(); ++i) {
        RaycastHit2D moving = hits[i];
        size_t j = i;
        // Insertion sort: the comparison is strict, so a hit never moves ahead of an equal one.
        // That keeps it stable and in the same order as the branch above.
        for (; j > 0 && less(moving, hits[j - 1]); --j) hits[j] = hits[j - 1];
        hits[j] = moving;
    }
}

// Nearest hit per collider, then nearest first (creation order breaks ties).
void SortHits(std::vector<RaycastHit2D>& hits) {
    // Grouping by collider with the nearest first makes the unique below keep the right hit. With
    // A older than B, the hits A 0.6, B 0.2, A 0.3 sort to A 0.3, A 0.6, B 0.2 and lose A 0.6; the
    // last sort then gives B 0.2, A 0.3.
    StableSortHits(hits, [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.collider != b.collider) return a.collider->InstanceId() < b.collider->InstanceId();
        return a.fraction < b.fraction;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.collider == b.collider; }),
               hits.end());
    // Has to be stable: the hits stand in creation order here, and that is what settles equal
    // fractions.
    StableSortHits(hits, [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
}

Vector2 CastDirection(Vector2 direction, float& distance) {
    const Vector2 dir = direction.Normalized();
    // The distance is changed in place for the caller. The negated test turns a NaN into zero as
    // well as a negative length, and a direction without length makes it a cast that goes nowhere.
    if (!(distance > 0.0f) || dir.SqrMagnitude() == 0.0f) distance = 0.0f;
    distance = Mathf::Min(distance, kMaxCast);
    return dir;
}

}  // namespace

namespace {

// Every hit of the ray into `inside` (cleared first): colliders holding the origin, then the ray's hits
// nearest first. False without a world.
bool RayHits(Vector2 origin, Vector2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& inside) {
    // Cleared before the world is looked up, so a caller that ignores the return value finds an
    // empty list and not the last query's hits.
    inside.clear();
    PhysicsWorld* world = SyncedWorld();
    if (!world) return false;
    const Vector2 dir = CastDirection(direction, distance);

    // Colliders holding the origin first, at distance 0, facing back along the ray.
    b2AABB probe;
    probe.lowerBound = ToB2(origin) - b2Vec2(1e-4f, 1e-4f);
    probe.upperBound = ToB2(origin) + b2Vec2(1e-4f, 1e-4f);
    std::vector<b2Fixture*>& holding = ScratchFixtures();
    Candidates(*world, probe, layerMask, holding);
    // Box2D's edge shapes hold no points, so an edge collider is not reported as holding the
    // origin, even when the origin lies on it.
    std::erase_if(holding, [&](const b2Fixture* f) { return !f->TestPoint(ToB2(origin)); });
    std::vector<Collider2D*>& holders = ScratchColliders();
    ByCreation(holding, holders);
    for (Collider2D* c : holders) inside.push_back(MakeHit(c, origin, -dir, 0.0f, distance));

    // Box2D's ray cast needs a ray with some length; a zero-length one ends with the colliders
    // found at the origin.
    if (distance > 0.0f) {
        static std::vector<RaycastHit2D> keptHits;
        struct Ray final : b2RayCastCallback {
            int mask = 0;
            float length = 0.0f;
            const std::vector<RaycastHit2D>* skip = nullptr;
            std::vector<RaycastHit2D>* hits = nullptr;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                if (!Accepts(f, mask)) return -1.0f;  // ignore and go on
                Collider2D* c = ColliderOf(f);
                // A collider that holds the origin is already listed at distance 0. One of its
                // other pieces could still be struck further on and would list it twice.
                for (const RaycastHit2D& s : *skip) {
                    if (s.collider == c) return 1.0f;
                }
                hits->push_back(MakeHit(c, FromB2(point), FromB2(normal), fraction, length));
                return 1.0f;  // keep going: we want every hit
            }
        } ray;
        keptHits.clear();
        ray.mask = layerMask;
        ray.length = distance;
        ray.skip = &inside;
        ray.hits = &keptHits;
        world->Native().RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
        // Box2D reports fixtures in tree order, not by distance, and may report several pieces of
        // one collider.
        SortHits(keptHits);
        // Appended only after the cast, because the callback reads this same list through skip
        // while the cast runs.
        inside.insert(inside.end(), keptHits.begin(), keptHits.end());
    }
    return true;
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    RayHits(origin, direction, distance, layerMask, hits);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    static std::vector<RaycastHit2D> kept;
    RayHits(origin, direction, distance, layerMask, kept);
    // The front is a collider holding the origin if there is one, the oldest first, and otherwise
    // the nearest hit along the ray.
    return kept.empty() ? RaycastHit2D{} : kept.front();
}

namespace {

bool PointFixtures(Vector2 point, int layerMask, std::vector<b2Fixture*>& hits) {
    PhysicsWorld* world = SyncedWorld();
    if (!world) {
        hits.clear();
        return false;
    }
    b2AABB probe;
    // The tree is searched with a box, so the point gets a tiny margin of 1e-4 on each side;
    // TestPoint then decides with the exact point.
    probe.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    probe.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    Candidates(*world, probe, layerMask, hits);
    std::erase_if(hits, [&](const b2Fixture* f) { return !f->TestPoint(ToB2(point)); });
    return true;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<b2Fixture*>& hits = ScratchFixtures();
    if (!PointFixtures(point, layerMask, hits)) return {};
    return ByCreation(hits);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<b2Fixture*>& hits = ScratchFixtures();
    if (!PointFixtures(point, layerMask, hits)) return nullptr;
    return FirstByCreation(hits);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, int layerMask) {
    b2Transform xf;
    const b2CircleShape circle = CircleShape(centre, radius, xf);
    return ShapeOverlaps(circle, xf, layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 centre, float radius, std::vector<Collider2D*>& results,
                                     int layerMask) {
    b2Transform xf;
    const b2CircleShape circle = CircleShape(centre, radius, xf);
    std::vector<b2Fixture*>& hits = ScratchFixtures();
    if (!ShapeOverlapFixtures(circle, xf, layerMask, hits)) {
        // The caller reuses this list between calls, so it must not keep the old results when
        // there is no world.
        results.clear();
        return 0;
    }
    // Written straight into the caller's list, whose capacity is kept; it allocates only when it
    // has to grow.
    ByCreation(hits, results);
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, int layerMask) {
    b2Transform xf;
    const b2CircleShape circle = CircleShape(centre, radius, xf);
    return FirstShapeOverlap(circle, xf, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle, int layerMask) {
    const float hx = Mathf::Abs(size.x) * 0.5f, hy = Mathf::Abs(size.y) * 0.5f;
    // A polygon needs some area, so a size with a zero or NaN side becomes a point test at the
    // centre. Negative sides are made positive above: (-2, 4) gives half sizes 1 and 2.
    if (!(hx > 0.0f && hy > 0.0f)) return OverlapPointAll(centre, layerMask);
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    box.m_radius = 0.0f;  // exactly the asked size, without the polygon skin
    b2Transform xf;
    // The angle comes in degrees, while Box2D takes radians.
    xf.Set(ToB2(centre), angle * Mathf::Deg2Rad);
    return ShapeOverlaps(box, xf, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, int layerMask) {
    const float hx = Mathf::Abs(size.x) * 0.5f, hy = Mathf::Abs(size.y) * 0.5f;
    // The same fallback and the same box as in OverlapBoxAll; the two have to stay alike for this
    // to return the first collider of that list.
    if (!(hx > 0.0f && hy > 0.0f)) return OverlapPoint(centre, layerMask);
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    box.m_radius = 0.0f;
    b2Transform xf;
    xf.Set(ToB2(centre), angle * Mathf::Deg2Rad);
    return FirstShapeOverlap(box, xf, layerMask);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask) {
    PhysicsWorld* world = SyncedWorld();
    if (!world) return {};
    const Vector2 dir = CastDirection(direction, distance);
    b2CircleShape circle;
    circle.m_radius = Mathf::Max(radius, 0.0f);
    b2Transform start;
    start.Set(ToB2(origin), 0.0f);
    const b2Vec2 travel = ToB2(dir * distance);

    b2AABB box;
    circle.ComputeAABB(&box, start, 0);
    b2AABB end = box;
    end.lowerBound += travel;
    end.upperBound += travel;
    // The start and end boxes joined cover the whole straight path: radius 1 from (0, 0) with
    // travel (5, 0) gives x from -1 to 6 and y from -1 to 1.
    box.Combine(end);

    std::vector<RaycastHit2D> hits;
    for (b2Fixture* f : Candidates(*world, box, layerMask)) {
        Collider2D* c = ColliderOf(f);
        // A fixture touched at the start is a hit at distance 0 facing back along the cast, as in
        // RayHits, and needs no shape cast.
        if (Overlaps(circle, start, f)) {
            hits.push_back(MakeHit(c, origin, -dir, 0.0f, distance));
            continue;
        }
        if (distance <= 0.0f) continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2ShapeCastInput input;
            // The fixture is proxy A and the circle proxy B, because the input's translation moves
            // B.
            input.proxyA.Set(f->GetShape(), child);
            input.proxyB.Set(&circle, 0);
            input.transformA = f->GetBody()->GetTransform();
            input.transformB = start;
            input.translationB = travel;
            b2ShapeCastOutput output;
            // Lambda is the part of the travel done at first touch, so it serves as the hit's
            // fraction: 0.5 on a cast of 10 is a distance of 5.
            if (b2ShapeCast(&output, &input) && output.lambda <= 1.0f) {
                hits.push_back(MakeHit(c, FromB2(output.point), FromB2(output.normal), output.lambda, distance));
            }
        }
    }
    // One collider may have added a hit for several of its pieces or children; this leaves the
    // nearest.
    SortHits(hits);
    return hits;
}

Vector2 Physics2D::Gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a world the answer is a fixed downward 9.81, while SetGravity does nothing in that
    // case.
    return world ? world->Gravity() : Vector2(0.0f, -9.81f);
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->IsIgnoringCollision(a, b);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world stores whether two layers collide, the opposite of ignoring, so the flag is turned
    // round here and again when read below.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // The negation applies only when there is a world; without one the layers count as not
    // ignored.
    return world && !world->GetLayerCollision(layerA, layerB);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace engine

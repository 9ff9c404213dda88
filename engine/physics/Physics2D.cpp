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
    world->SyncTransforms();
    return world;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

bool Accepts(const b2Fixture* f, int mask) {
    const Collider2D* c = ColliderOf(f);
    if (!c->IsActiveAndEnabled() || !f->GetBody()->IsEnabled()) return false;
    return (static_cast<uint32_t>(mask) >> c->gameObject().Layer()) & 1u;
}

struct Collect final : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        return true;
    }
};

std::vector<b2Fixture*> Candidates(PhysicsWorld& world, const b2AABB& box, int mask) {
    Collect collect;
    world.Native().QueryAABB(&collect, box);
    std::erase_if(collect.fixtures, [&](const b2Fixture* f) { return !Accepts(f, mask); });
    return std::move(collect.fixtures);
}

bool Overlaps(const b2Shape& shape, const b2Transform& xf, const b2Fixture* f) {
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        if (b2TestOverlap(&shape, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform())) return true;
    }
    return false;
}

// Unique colliders in creation order.
std::vector<Collider2D*> ByCreation(const std::vector<b2Fixture*>& fixtures) {
    std::vector<Collider2D*> out;
    for (const b2Fixture* f : fixtures) out.push_back(ColliderOf(f));
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->InstanceId() < b->InstanceId();
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<Collider2D*> ShapeOverlaps(const b2Shape& shape, const b2Transform& xf, int mask) {
    PhysicsWorld* world = SyncedWorld();
    if (!world) return {};
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<b2Fixture*> hits = Candidates(*world, box, mask);
    std::erase_if(hits, [&](const b2Fixture* f) { return !Overlaps(shape, xf, f); });
    return ByCreation(hits);
}

RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, float fraction, float length) {
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = c->AttachedRigidbody();
    hit.transform = &c->transform();
    hit.point = point;
    hit.normal = normal;
    hit.fraction = fraction;
    hit.distance = fraction * length;
    return hit;
}

// Nearest hit per collider, then nearest first (creation order breaks ties).
void SortHits(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.collider != b.collider) return a.collider->InstanceId() < b.collider->InstanceId();
        return a.fraction < b.fraction;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.collider == b.collider; }),
               hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
}

Vector2 CastDirection(Vector2 direction, float& distance) {
    const Vector2 dir = direction.Normalized();
    if (!(distance > 0.0f) || dir.SqrMagnitude() == 0.0f) distance = 0.0f;
    distance = Mathf::Min(distance, kMaxCast);
    return dir;
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld* world = SyncedWorld();
    if (!world) return {};
    const Vector2 dir = CastDirection(direction, distance);

    // Colliders holding the origin first, at distance 0, facing back along the ray.
    std::vector<RaycastHit2D> inside;
    b2AABB probe;
    probe.lowerBound = ToB2(origin) - b2Vec2(1e-4f, 1e-4f);
    probe.upperBound = ToB2(origin) + b2Vec2(1e-4f, 1e-4f);
    std::vector<b2Fixture*> holding = Candidates(*world, probe, layerMask);
    std::erase_if(holding, [&](const b2Fixture* f) { return !f->TestPoint(ToB2(origin)); });
    for (Collider2D* c : ByCreation(holding)) inside.push_back(MakeHit(c, origin, -dir, 0.0f, distance));

    std::vector<RaycastHit2D> hits;
    if (distance > 0.0f) {
        struct Ray final : b2RayCastCallback {
            int mask = 0;
            float length = 0.0f;
            const std::vector<RaycastHit2D>* skip = nullptr;
            std::vector<RaycastHit2D> hits;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                if (!Accepts(f, mask)) return -1.0f;  // ignore and go on
                Collider2D* c = ColliderOf(f);
                for (const RaycastHit2D& s : *skip) {
                    if (s.collider == c) return 1.0f;
                }
                hits.push_back(MakeHit(c, FromB2(point), FromB2(normal), fraction, length));
                return 1.0f;  // keep going: we want every hit
            }
        } ray;
        ray.mask = layerMask;
        ray.length = distance;
        ray.skip = &inside;
        world->Native().RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
        hits = std::move(ray.hits);
        SortHits(hits);
    }
    inside.insert(inside.end(), hits.begin(), hits.end());
    return inside;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld* world = SyncedWorld();
    if (!world) return {};
    b2AABB probe;
    probe.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    probe.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    std::vector<b2Fixture*> hits = Candidates(*world, probe, layerMask);
    std::erase_if(hits, [&](const b2Fixture* f) { return !f->TestPoint(ToB2(point)); });
    return ByCreation(hits);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, int layerMask) {
    b2CircleShape circle;
    circle.m_radius = Mathf::Max(radius, 0.0f);
    b2Transform xf;
    xf.Set(ToB2(centre), 0.0f);
    return ShapeOverlaps(circle, xf, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, int layerMask) {
    std::vector<Collider2D*> all = OverlapCircleAll(centre, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle, int layerMask) {
    const float hx = Mathf::Abs(size.x) * 0.5f, hy = Mathf::Abs(size.y) * 0.5f;
    if (!(hx > 0.0f && hy > 0.0f)) return OverlapPointAll(centre, layerMask);
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    box.m_radius = 0.0f;  // exactly the asked size, without the polygon skin
    b2Transform xf;
    xf.Set(ToB2(centre), angle * Mathf::Deg2Rad);
    return ShapeOverlaps(box, xf, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> all = OverlapBoxAll(centre, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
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
    box.Combine(end);

    std::vector<RaycastHit2D> hits;
    for (b2Fixture* f : Candidates(*world, box, layerMask)) {
        Collider2D* c = ColliderOf(f);
        if (Overlaps(circle, start, f)) {
            hits.push_back(MakeHit(c, origin, -dir, 0.0f, distance));
            continue;
        }
        if (distance <= 0.0f) continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2ShapeCastInput input;
            input.proxyA.Set(f->GetShape(), child);
            input.proxyB.Set(&circle, 0);
            input.transformA = f->GetBody()->GetTransform();
            input.transformB = start;
            input.translationB = travel;
            b2ShapeCastOutput output;
            if (b2ShapeCast(&output, &input) && output.lambda <= 1.0f) {
                hits.push_back(MakeHit(c, FromB2(output.point), FromB2(output.normal), output.lambda, distance));
            }
        }
    }
    SortHits(hits);
    return hits;
}

Vector2 Physics2D::Gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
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
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && !world->GetLayerCollision(layerA, layerB);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

}  // namespace engine

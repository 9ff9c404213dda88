// Scene queries over the current physics world (ray and circle casts, overlaps) and world-wide settings.
// Queries see moves made earlier in the frame, include triggers, skip disabled colliders and use only the mask.
#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the hit collider's body, if any
    Transform* transform = nullptr;    // the hit collider's object
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;  // of the cast length
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // everything but "Ignore Raycast"

    // First hit along the ray; colliders containing the origin come first, at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = kDefaultRaycastLayers);
    // Every collider hit, nearest first, those containing the origin first of all (normal = -direction).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = kDefaultRaycastLayers);
    // Overlap results are in collider creation order.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 centre, float radius, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                     int layerMask = kDefaultRaycastLayers);
    // The same into a list the caller keeps (cleared first), so a query every frame allocates nothing once
    // its room has grown; the count found.
    static int OverlapCircleNonAlloc(Vector2 centre, float radius, std::vector<Collider2D*>& results,
                                     int layerMask = kDefaultRaycastLayers);
    // angle in degrees.
    static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angle, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                  int layerMask = kDefaultRaycastLayers);
    // Sweeps a circle; colliders it starts in come first at distance 0, so a zero distance is an overlap test.
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Mathf::Infinity,
                                                   int layerMask = kDefaultRaycastLayers);

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Pushes pending transform moves into the world now (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace engine

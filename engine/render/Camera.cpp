// Camera conversions use the camera's transform basis: right = +x, up = +y, view = +z of its rotation.
#include "engine/render/Camera.h"

#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Finds and builds cameras, converts points between screen pixels, viewport shares and world
// space, and tests whether a box is in view. The conversions to and from world space share one
// projection record (pose, half-height, pixel size), computed afresh on each call or read from the
// batch that BeginProjectionBatch fills. Moves of the transform don't reach an open batch, so it
// must be ended before new poses can count. Cameras join the render system's list on enable and
// leave it on disable, and the main camera is looked up in that list.
Camera* Camera::Main() {
    Application* app = Application::Current();
    if (!app) return nullptr;
    RenderSystem* rs = app->FindSystem<RenderSystem>();
    if (!rs) return nullptr;
    for (Camera* c : rs->Cameras()) {
        if (c->IsActiveAndEnabled() && c->gameObject().CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

Camera* Camera::CreateMain(Transform* parent) {
    GameObject* go = GameObject::Create("Main Camera", parent);
    go->SetTag(kMainCameraTag);
    go->transform().SetLocalPosition({0.0f, 0.0f, -8.0f});
    auto* cam = go->AddComponent<Camera>();
    // -1 has every bit set, so taking out bit 5 leaves -33: layers 0 to 31 except the UI layer.
    cam->SetCullingMask(kEverything & ~(1 << kUILayer));
    return cam;
}

Camera* Camera::CreateUI(Transform* parent) {
    GameObject* go = GameObject::Create("UICamera", parent);
    go->SetLayer(kUILayer);
    go->transform().SetLocalPosition({0.0f, 0.0f, -100.0f});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetCullingMask(1 << kUILayer);
    cam->SetClearFlags(CameraClearFlags::Depth);
    // Cameras start at depth 0 and lower depths draw first, so 1 puts the UI over a main camera
    // left at its default.
    cam->SetDepth(1.0f);
    return cam;
}

// At 180 degrees the half-angle would be 90, where the tangent in ComputeProjection blows up; at 0
// the view would have no height.
void Camera::SetFieldOfView(float degrees) {
    // A tween may overshoot; keep the projection finite.
    fieldOfView_ = Mathf::Clamp(degrees, 0.01f, 179.0f);
}

int Camera::PixelWidth() const { return target_ ? target_->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return target_ ? target_->Height() : Screen::Height(); }

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::Forward() const { return transform().Forward(); }

Vector3 Camera::ViewPosition() const { return batched_ ? batch_.position : transform().Position(); }

Camera::Projection Camera::ComputeProjection() const {
    Projection p;
    const Transform& t = transform();
    const Quaternion q = t.Rotation();
    p.position = t.Position();
    p.right = q * Vector3::right();
    p.up = q * Vector3::up();
    p.forward = q * Vector3::forward();
    // For perspective this is the half-height at depth 1: 60 degrees gives tan(30) = 0.577, so at
    // depth 10 the view is about 11.5 units high. The orthographic half-height is the same at
    // every depth.
    p.halfHeightScale = orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    p.width = static_cast<float>(PixelWidth());
    p.height = static_cast<float>(PixelHeight());
    p.aspect = p.height > 0.0f ? p.width / p.height : 1.0f;
    return p;
}

// Batches are a flag, not a count: a second call takes a new snapshot, and a single
// EndProjectionBatch closes the batch for everyone.
void Camera::BeginProjectionBatch() const {
    batch_ = ComputeProjection();
    batched_ = true;
}

// Inverse of Project. On an 800 by 600 target, pixel (600, 300) gives nx = 0.5 and ny = 0; with a
// field of view of 60 and depth 10, halfH is 5.77 and halfW 7.70, so the point lies 10 units
// forward and 3.85 to the right of the camera.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Projection p = CurrentProjection();
    const float nx = 2.0f * screen.x / p.width - 1.0f;
    const float ny = 2.0f * screen.y / p.height - 1.0f;
    const float depth = screen.z;
    // The perspective half-height scales with the signed depth, which is what mirrors a negative depth.
    const float halfH = orthographic_ ? p.halfHeightScale : depth * p.halfHeightScale;
    const float halfW = halfH * p.aspect;
    return p.position + p.forward * depth + p.right * (nx * halfW) + p.up * (ny * halfH);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, near_});
    if (orthographic_) return Ray(origin, Forward());
    // Perspective rays fan out from the camera position, so the point at depth 1 minus that
    // position gives the direction; the near-plane origin lies on the same line. Orthographic rays
    // all run along the view instead.
    return Ray(origin, ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - transform().Position());
}

Vector3 Camera::ScreenToWorldOnZ0(Vector2 screen) const {
    const Ray ray = ScreenPointToRay(screen);
    float distance = 0.0f;
    if (ray.IntersectPlaneZ(0.0f, distance)) {
        Vector3 p = ray.GetPoint(distance);
        p.z = 0.0f;  // exact, whatever the rounding
        return p;
    }
    // No hit: the camera's distance from the plane serves as the depth, 8 for a camera at z = -8,
    // and z is then flattened to 0.
    Vector3 p = ScreenToWorldPoint({screen.x, screen.y, Mathf::Abs(transform().Position().z)});
    p.z = 0.0f;
    return p;
}

bool Camera::SeesBounds(const Bounds& bounds) const {
    const Vector3 lo = bounds.min(), hi = bounds.max();
    // Only the call that opened the batch may close it; inside a caller's batch the frozen pose is
    // reused and left in place.
    const bool batchedHere = !batched_;
    if (batchedHere) BeginProjectionBatch();  // eight projections of one pose
    const float w = batch_.width, h = batch_.height;
    float minX = Mathf::Infinity, minY = Mathf::Infinity, maxX = Mathf::NegativeInfinity, maxY = Mathf::NegativeInfinity;
    float minDepth = Mathf::Infinity, maxDepth = Mathf::NegativeInfinity;
    bool any = false;
    // A flat box (a sprite's) has four distinct corners, not eight.
    const int corners = std::bit_cast<uint32_t>(lo.z) == std::bit_cast<uint32_t>(hi.z) ? 4 : 8;
    // Bits 0, 1 and 2 of i choose hi or lo for x, y and z: corner 5 is (hi.x, lo.y, hi.z). With
    // four corners bit 2 is never set, so z stays lo.z.
    for (int i = 0; i < corners; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 s = WorldToScreenPoint(corner);
        minDepth = Mathf::Min(minDepth, s.z);
        maxDepth = Mathf::Max(maxDepth, s.z);
        // In perspective, a corner at or behind the camera projects to huge or mirrored pixels, so
        // it stays out of the screen rectangle. Its depth has already been counted for the near
        // and far tests below.
        if (s.z < near_ && !orthographic_) continue;
        any = true;
        minX = Mathf::Min(minX, s.x);
        maxX = Mathf::Max(maxX, s.x);
        minY = Mathf::Min(minY, s.y);
        maxY = Mathf::Max(maxY, s.y);
    }
    if (batchedHere) EndProjectionBatch();
    if (maxDepth < near_ || minDepth > far_) return false;
    if (!any) return false;
    // A box crossing the near plane is taken as seen: rare in 2D, and being conservative only costs a draw.
    if (minDepth < near_ && !orthographic_) return true;
    // The screen rectangle of the corners is compared with the target's; touching an edge counts
    // as seen.
    return maxX >= 0.0f && minX <= w && maxY >= 0.0f && minY <= h;
}

void Camera::OnEnable() {
    if (Application* app = Application::Current()) app->GetSystem<RenderSystem>().AddCamera(this);
}

void Camera::OnDisable() {
    if (Application* app = Application::Current()) {
        // Unlike OnEnable, this tolerates an application without a render system, since there is
        // then no list to leave.
        if (RenderSystem* rs = app->FindSystem<RenderSystem>()) rs->RemoveCamera(this);
    }
}

}  // namespace engine

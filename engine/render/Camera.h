// Camera component: projection, culling mask, draw order, and conversions between screen, viewport and world.
#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera final : public Component {
    ENGINE_COMPONENT(Camera)
public:
    static constexpr int kUILayer = 5;
    static constexpr int kEverything = -1;
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    Camera(const Camera& other) = default;

    // First enabled camera tagged "MainCamera" in creation order, or null.
    static Camera* Main();
    // "Main Camera": perspective, fov 60, near 0.3, far 1000, at (0,0,-8) looking +z, every layer but UI.
    static Camera* CreateMain(Transform* parent = nullptr);
    // "UICamera": orthographic, UI layer only, drawn after the main camera without clearing colour.
    static Camera* CreateUI(Transform* parent = nullptr);

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float OrthographicSize() const { return orthographicSize_; }  // half the view height in world units
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float value) { near_ = value; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float value) { far_ = value; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Bit i set = objects on layer i are drawn.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool Culls(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }
    // Lower depth draws first.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // A camera with a target draws into it (before the screen cameras) instead of onto the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // Size of what the camera draws into: its target texture, else the screen.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 Forward() const;
    // The world position and view direction, frozen inside a projection batch (the same values as
    // transform().Position() and Forward()).
    Vector3 ViewPosition() const;
    Vector3 ViewForward() const { return batched_ ? batch_.forward : Forward(); }
    // Screen pixels (origin bottom-left) plus depth along the view; a negative depth mirrors through the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Pixels (origin bottom-left) in x, y; depth along the view in z. Inline: the draw list projects every
    // corner through it inside a projection batch.
    Vector3 WorldToScreenPoint(Vector3 world) const {
        return batched_ ? Project(batch_, world) : Project(ComputeProjection(), world);
    }
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Viewport (0..1) in x, y; depth along the view in z.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Ray from the near plane through the pixel.
    Ray ScreenPointToRay(Vector2 screen) const;
    // Where the ray through the pixel meets the plane z = 0 (the point at the camera's distance to it when
    // the ray runs parallel or away).
    Vector3 ScreenToWorldOnZ0(Vector2 screen) const;

    // Box inside the view volume (partly is enough).
    bool SeesBounds(const Bounds& bounds) const;

    // Freezes pose and projection while the render system projects a frame (no game code runs in between).
    void BeginProjectionBatch() const;
    void EndProjectionBatch() const { batched_ = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Projection {
        Vector3 position, right, up, forward;
        float halfHeightScale = 0.0f;  // perspective: half-height per unit of depth; orthographic: half-height
        float aspect = 1.0f;
        float width = 0.0f, height = 0.0f;
    };
    Projection ComputeProjection() const;
    Vector3 Project(const Projection& p, Vector3 world) const {
        const Vector3 d = world - p.position;
        const float depth = Vector3::Dot(d, p.forward);
        const float x = Vector3::Dot(d, p.right);
        const float y = Vector3::Dot(d, p.up);
        float halfH = orthographic_ ? p.halfHeightScale : depth * p.halfHeightScale;
        if (halfH == 0.0f) halfH = 1e-7f;  // a point in the camera's own plane
        const float halfW = halfH * p.aspect;
        return {(x / halfW + 1.0f) * 0.5f * p.width, (y / halfH + 1.0f) * 0.5f * p.height, depth};
    }
    Projection CurrentProjection() const { return batched_ ? batch_ : ComputeProjection(); }

    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    int cullingMask_ = kEverything;
    float depth_ = 0.0f;
    std::shared_ptr<RenderTexture> target_;
    mutable Projection batch_;
    mutable bool batched_ = false;
};

}  // namespace engine

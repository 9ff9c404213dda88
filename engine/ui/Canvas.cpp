// Canvas: the root drives its rect transform from the screen (size) and its camera (pose).
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneShape.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Finds which canvas is the root and which one sorts, and fits the root's rect to its view. The
// mode, camera and sorting setters make CanvasSystem rebuild its batches; a new mode or camera
// also resyncs an active canvas at once, while plane distance and scale factor wait for the next
// SyncWithScreen. Ancestors caches the walk up the parents for the root, sorting and camera
// queries. SyncWithScreen turns their answers into size, pose and scale, and leaves nested
// canvases alone.
void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    CanvasSystem::MarkStructureChanged();
    if (IsActiveAndEnabled()) SyncWithScreen();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    CanvasSystem::MarkStructureChanged();
    if (IsActiveAndEnabled()) SyncWithScreen();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting_ = value;
    // Canvases nested below may have cached this one as their sorting canvas, or passed it over;
    // the new epoch makes them walk again.
    ++canvasFlagsEpoch_;
    CanvasSystem::MarkStructureChanged();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    CanvasSystem::MarkStructureChanged();
}

void Canvas::SetSortingLayerID(int layer) {
    sortingLayer_ = layer;
    CanvasSystem::MarkStructureChanged();
}

void Canvas::SetPlaneDistance(float distance) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(distance > 0.0f)) {
        Log::Error("Canvas::SetPlaneDistance: the distance must be positive.");
        return;
    }
    planeDistance_ = distance;
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Log::Error("Canvas::SetScaleFactor: the factor must be positive.");
        return;
    }
    // Lasts only until the next sync if the root has an enabled CanvasScaler, which overwrites it.
    scaleFactor_ = factor;
}

const Canvas::Lookup& Canvas::Ancestors() const {
    // A null root means never resolved or just copied; the stamps alone would not show that.
    if (lookup_.root != nullptr && lookup_.shape == SceneShapeVersion() && lookup_.flags == canvasFlagsEpoch_) {
        return lookup_;
    }
    // The root is the topmost enabled canvas above; the sorting canvas the nearest override-sorting one,
    // else the root.
    Canvas* root = const_cast<Canvas*>(this);
    const Canvas* nearestOverride = nullptr;
    if (HasOwner()) {
        for (const GameObject* go = gameObject().Parent(); go; go = go->Parent()) {
            Canvas* c = go->GetComponent<Canvas>();
            if (c == nullptr || !c->Enabled()) continue;
            root = c;
            if (nearestOverride == nullptr && c->overrideSorting_) nearestOverride = c;
        }
    }
    lookup_.root = root;
    // With root A, an overriding B below it and a plain C below B, C gets root A but sorts with B.
    lookup_.sorting = overrideSorting_ || !HasOwner() ? this : nearestOverride != nullptr ? nearestOverride : root;
    lookup_.shape = SceneShapeVersion();
    lookup_.flags = canvasFlagsEpoch_;
    return lookup_;
}

bool Canvas::IsRootCanvas() const {
    return Ancestors().root == this;
}

Canvas& Canvas::RootCanvas() {
    return *Ancestors().root;
}

const Canvas& Canvas::SortingCanvas() const {
    return *Ancestors().sorting;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    // The root's mode and camera decide; a nested canvas's own are ignored.
    if (root.renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = root.worldCamera_.Get();
    return cam && cam->IsActiveAndEnabled() ? cam : nullptr;
}

RectTransform& Canvas::GetRectTransform() {
    return RectTransform::Of(gameObject());
}

void Canvas::SyncWithScreen() {
    if (!HasOwner() || !IsRootCanvas()) return;
    Camera* cam = EventCamera();
    const float w = static_cast<float>(cam ? cam->PixelWidth() : Screen::Width());
    const float h = static_cast<float>(cam ? cam->PixelHeight() : Screen::Height());
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        scaleFactor_ = scaler->ScaleFactorFor(w, h);
    }
    // A 1920x1080 view at factor 1.5 gives a rect of 1280x720 canvas units.
    const Vector2 size(w / scaleFactor_, h / scaleFactor_);

    RectTransform& rect = GetRectTransform();
    if (rect.AnchorMin() != Vector2(0.0f, 0.0f)) rect.SetAnchorMin({0.0f, 0.0f});
    if (rect.AnchorMax() != Vector2(0.0f, 0.0f)) rect.SetAnchorMax({0.0f, 0.0f});
    if (rect.Pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot({0.5f, 0.5f});
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);

    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float scale = scaleFactor_;
    if (cam) {
        const Transform& ct = cam->transform();
        rotation = ct.Rotation();
        position = ct.Position() + ct.Forward() * planeDistance_;
        // The canvas fills the camera's view at the plane.
        const float viewHeight =
            cam->Orthographic()
                ? 2.0f * cam->OrthographicSize()
                : 2.0f * planeDistance_ * Mathf::Tan(cam->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per canvas unit. At distance 100 and a 60 degree field of view the view is
        // about 115.5 high, so 720 units scale by about 0.16.
        scale = viewHeight / size.y;
    } else {
        position = {w * 0.5f, h * 0.5f, 0.0f};
    }
    if ((rect.Position() - position).SqrMagnitude() > 1e-10f) rect.SetPosition(position);
    if (Quaternion::Angle(rect.Rotation(), rotation) > 1e-4f) rect.SetRotation(rotation);
    // Dividing by the parent's scale cancels it: a wanted 1.5 under a parent of 0.5 needs a local
    // 3. A zero parent axis gives 0, not infinity.
    const Vector3 parentScale = rect.Parent() ? rect.Parent()->LossyScale() : Vector3(1.0f, 1.0f, 1.0f);
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    const Vector3 local(divide(scale, parentScale.x), divide(scale, parentScale.y),
                        divide(scale, parentScale.z));
    if ((rect.LocalScale() - local).SqrMagnitude() > 1e-14f) rect.SetLocalScale(local);
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    // Must come before SyncWithScreen, whose root check would otherwise trust a lookup made while
    // this canvas was disabled.
    ++canvasFlagsEpoch_;
    if (Application* app = Application::Current()) {
        app->GetSystem<CanvasSystem>().AddCanvas(this);
        app->GetSystem<EventSystem>();
    }
    SyncWithScreen();
}

void Canvas::OnDisable() {
    ++canvasFlagsEpoch_;
    if (Application* app = Application::Current()) {
        // The system keeps plain pointers, so a canvas has to leave its list here.
        if (CanvasSystem* cs = app->FindSystem<CanvasSystem>()) cs->RemoveCanvas(this);
    }
}

}  // namespace engine

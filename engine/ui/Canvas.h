// A canvas: the root of a UI tree drawn by a camera (or straight onto the screen), with its sorting.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    // Camera mode draws through the world camera (the UI camera) on a plane at planeDistance before it;
    // without a live camera a camera canvas draws like an overlay (pixels, above every camera).
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    // A nested canvas with override sorting sorts by its own order instead of drawing inside its parent's.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    int SortingLayerID() const { return sortingLayer_; }
    void SetSortingLayerID(int layer);

    // Root canvas: no canvas above it. Nested canvases take the root's mode, camera and scale.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Sorting canvas: the root or the nearest override-sorting canvas at or above this one.
    const Canvas& SortingCanvas() const;
    // Canvas units per screen pixel inverse: screen pixels per canvas unit (set by the canvas scaler).
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // The camera that sees this canvas for conversions, or null for overlay (pixels are world units).
    Camera* EventCamera() const;

    RectTransform& GetRectTransform();

    // Advances whenever a canvas is enabled, disabled, goes live or not, or changes its override sorting:
    // with the scene's shape version it keys every cache of which canvas sits above what.
    static uint64_t FlagsEpoch() { return canvasFlagsEpoch_; }

    // Fits the root canvas's rect to the screen and its pose to the camera view (cheap when nothing changed).
    void SyncWithScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEnabledFlagChanged() override { ++canvasFlagsEpoch_; }

private:
    // The walk up to the root and the sorting canvas, kept until the scene's shape or any canvas's enabled
    // or override-sorting flag changes. A copy (another object) looks again.
    struct Lookup {
        Canvas* root = nullptr;
        const Canvas* sorting = nullptr;
        uint64_t shape = 0;
        uint64_t flags = 0;
        Lookup() = default;
        Lookup(const Lookup&) {}
        Lookup& operator=(const Lookup&) {
            root = nullptr;
            sorting = nullptr;
            return *this;
        }
    };
    const Lookup& Ancestors() const;

    mutable Lookup lookup_;
    static inline uint64_t canvasFlagsEpoch_ = 1;
    RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine

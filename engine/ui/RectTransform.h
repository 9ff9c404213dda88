// A transform laid out inside its parent's rectangle: anchors, pivot, anchored position and size delta.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Action.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

class Canvas;

class RectTransform final : public Transform {
    ENGINE_COMPONENT(RectTransform)
public:
    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    // The object's rect transform, replacing a plain transform when needed.
    static RectTransform& Of(GameObject& go);

    // Normalised corners in the parent rect that the rect's corners follow.
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    // Normalised point of the rect the object turns and scales about.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);  // keeps the anchored position, so the rect moves about it
    // Pivot relative to the anchor reference point (the pivot's spot between the anchors).
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Size beyond the anchors' span.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    enum class Axis { Horizontal, Vertical };
    // Sets the rect's size along one axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rect in local space (its origin at the pivot).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().size(); }
    // Corners in world space: 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // Notified after the rect's size or pivot changed (own settings, parent rect or screen).
    Action<> onRectChanged;

    // Layout plumbing: rewrites the local position from the anchored position, then the children's.
    void Relayout();
    // The root canvas's size follows the screen; called by queries so they never read a stale screen.
    void SyncRootCanvas() const;
    // GetRect without the screen check (for code that already synced).
    Rect ComputeRect() const {
        if (rectEpoch_ != layoutEpoch_) UpdateRect();
        return rect_;
    }
    // Drops every cached rect (a rect's size, anchors, pivot or parent changed).
    static void MarkLayoutChanged() { ++layoutEpoch_; }
    // Advances with every MarkLayoutChanged: a cache of rects keeps it with the poses' versions.
    static uint64_t LayoutEpoch() { return layoutEpoch_; }

protected:
    void OnHierarchyChanged() override;

private:
    void UpdateRect() const;
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    void ApplyPosition();
    void RelayoutChildren();
    // Relayout without marking the rects changed (the caller did).
    void RelayoutTree();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 writtenLocal_{0.0f, 0.0f};  // the local xy this class last wrote; anything else was set by code
    Rect lastParentRect_;
    bool writing_ = false;
    // ComputeRect's last answer, good while no rect anywhere changed size, anchors, pivot or parent.
    mutable Rect rect_;
    mutable uint64_t rectEpoch_ = 0;
    static inline uint64_t layoutEpoch_ = 1;
    // Where the transform sat when last seen: a move that keeps both changes no canvas structure.
    const Transform* lastParent_ = nullptr;
    size_t lastSibling_ = 0;
    // SyncRootCanvas's canvas and what it was found under (never copied: a copy looks for its own).
    struct SyncRoot {
        Canvas* canvas = nullptr;
        uint64_t shape = 0;
        uint64_t flags = 0;
    };
    mutable SyncRoot syncRoot_;
};

}  // namespace engine

// Layout is eager: every setter rewrites the local position and walks the children, so world poses read
// through the plain transform are always current. Code that moves the transform directly is folded back into
// the anchored position by the hierarchy hook.
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {
RectTransform::RectTransform() {
    // A rect transform where a plain one was changes its children's parent rects.
    MarkLayoutChanged();
    CanvasSystem::MarkStructureChanged();
}

RectTransform::~RectTransform() {
    MarkLayoutChanged();
}

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      writtenLocal_(other.writtenLocal_),
      lastParentRect_(other.lastParentRect_) {
    MarkLayoutChanged();
}

RectTransform& RectTransform::Of(GameObject& go) {
    return *go.ReplaceTransform<RectTransform>();
}

namespace {

// The class is final: a type check is exact and cheaper than a cast search.
const RectTransform* AsRect(const Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = AsRect(Parent())) return parent->ComputeRect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Rect RectTransform::GetRect() const {
    SyncRootCanvas();
    return ComputeRect();
}

void RectTransform::UpdateRect() const {
    const Rect parent = ParentRect();
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-Vector2::Scale(pivot_, size), size};
    rectEpoch_ = layoutEpoch_;
}

void RectTransform::ApplyPosition() {
    const Rect parent = ParentRect();
    const Vector2 local = AnchorReference(parent) + anchoredPosition_;
    lastParentRect_ = parent;
    writtenLocal_ = local;
    const Vector3 current = LocalPosition();
    if (current.x == local.x && current.y == local.y) return;
    writing_ = true;
    SetLocalPosition({local.x, local.y, current.z});
    writing_ = false;
}

void RectTransform::RelayoutChildren() {
    for (Transform* child : Children()) {
        if (AsRect(child)) static_cast<RectTransform*>(child)->RelayoutTree();
    }
}

void RectTransform::Relayout() {
    MarkLayoutChanged();
    RelayoutTree();
}

void RectTransform::RelayoutTree() {
    // The rects were marked changed by whatever changed the layout, once for the whole walk: nothing in it
    // changes a rect's own settings (a listener that does so marks them again).
    ApplyPosition();
    RelayoutChildren();
    onRectChanged.Invoke();
}

void RectTransform::OnHierarchyChanged() {
    if (writing_) return;
    // A move keeps the canvas walk; a new parent or place among the siblings does not (and may change the
    // parent rect).
    const Transform* parentNow = Parent();
    const bool placed =
        parentNow == lastParent_ &&
        (!parentNow || (lastSibling_ < parentNow->ChildCount() && parentNow->GetChild(lastSibling_) == this));
    if (!placed) {
        lastParent_ = parentNow;
        lastSibling_ = parentNow ? static_cast<size_t>(GetSiblingIndex()) : 0;
        MarkLayoutChanged();
        CanvasSystem::MarkStructureChanged();
    }
    const Rect parent = ParentRect();
    const Vector3 local = LocalPosition();
    if (local.x != writtenLocal_.x || local.y != writtenLocal_.y) {
        // Moved by code (or reparented keeping the world pose): the anchored position follows.
        anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(parent);
        writtenLocal_ = {local.x, local.y};
        const bool resized = parent.size() != lastParentRect_.size();
        lastParentRect_ = parent;
        if (resized) {
            RelayoutChildren();
            onRectChanged.Invoke();
        }
    } else if (parent != lastParentRect_) {
        RelayoutTree();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Relayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Relayout();
}

void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ApplyPosition();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    const Vector3 local = LocalPosition();
    if (local.z != v.z) {
        writing_ = true;
        SetLocalPosition({local.x, local.y, v.z});
        writing_ = false;
    }
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Relayout();
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2(1.0f, 1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 shift = v - OffsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Vector2::Scale(shift, Vector2(1.0f, 1.0f) - pivot_);
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 shift = v - OffsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += Vector2::Scale(shift, pivot_);
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncRootCanvas();
    const Rect parent = ParentRect();
    if (axis == Axis::Horizontal) {
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
    Relayout();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::SyncRootCanvas() const {
    if (!HasOwner()) return;
    // The topmost live canvas at or above, looked for again only when the scene's shape or a canvas changed.
    if (syncRoot_.shape != SceneShapeVersion() || syncRoot_.flags != Canvas::FlagsEpoch()) {
        Canvas* root = nullptr;
        for (const GameObject* go = &gameObject(); go; go = go->Parent()) {
            if (Canvas* c = go->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) root = c;
        }
        syncRoot_.canvas = root;
        syncRoot_.shape = SceneShapeVersion();
        syncRoot_.flags = Canvas::FlagsEpoch();
    }
    if (syncRoot_.canvas) syncRoot_.canvas->SyncWithScreen();
}

}  // namespace engine

// Scroll view movement: drags move the content, late update runs inertia and the elastic spring back.
#include "engine/ui/widgets/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Canvas units below which sizes and offsets count as equal (world round trips are not exact).
constexpr float kEpsilon = 0.001f;

// How far a pull past the edge shows: the more it is pulled, the less each unit moves it.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // The result approaches the view size but never reaches it. With a view of 100, a pull of 100
    // gives (1 - 1 / 1.55) * 100, about 35, and a pull of 1000 gives about 85. The sign of the
    // pull is kept.
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

}  // namespace

// Motion state belongs to the original.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_) {}

RectTransform* ScrollRect::Content() const {
    return HasOwner() ? content_.Get(gameObject()) : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    content_.Set(gameObject(), content);
}

RectTransform* ScrollRect::Viewport() const {
    if (!HasOwner()) return nullptr;
    // The object's own rect stands in only when no viewport was set; a set reference is returned
    // as it resolves.
    if (viewport_.IsSet()) return viewport_.Get(gameObject());
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_.Set(gameObject(), viewport);
}

void ScrollRect::UpdateBounds(Box& view, Box& content) const {
    // Without a viewport both boxes stay zero, so callers find nothing hidden and no offset.
    view = {};
    content = {};
    const RectTransform* viewRect = Viewport();
    if (!viewRect) return;
    const Rect r = viewRect->GetRect();
    const RectTransform* contentRect = Content();
    // The boxes depend on the two rects and poses only: kept until either moves or any rect changes.
    BoundsCache& kept = bounds_;
    // The kept pointers are only compared, never followed. Anything new that ComputeBounds reads
    // must also be covered by this test, or stale boxes would be returned.
    if (kept.view == viewRect && kept.content == contentRect && kept.layout == RectTransform::LayoutEpoch() &&
        kept.viewVersion == viewRect->Version() && (!contentRect || kept.contentVersion == contentRect->Version())) {
        view = kept.viewBox;
        content = kept.contentBox;
        return;
    }
    kept.view = viewRect;
    kept.content = contentRect;
    kept.layout = RectTransform::LayoutEpoch();
    kept.viewVersion = viewRect->Version();
    kept.contentVersion = contentRect ? contentRect->Version() : 0;
    ComputeBounds(*viewRect, r, contentRect, kept.viewBox, kept.contentBox);
    view = kept.viewBox;
    content = kept.contentBox;
}

void ScrollRect::ComputeBounds(const RectTransform& viewRect, const Rect& r, const RectTransform* contentRect,
                               Box& view, Box& content) {
    view = {r.min(), r.max()};
    // With no content the two boxes match, which gives a zero offset.
    if (!contentRect) {
        content = view;
        return;
    }
    const auto corners = contentRect->GetWorldCorners();
    // Starting from inverted infinities lets the first corner set both limits. The corners go
    // through world space, so the box is the content's extent along the viewport's own axes.
    Vector2 lo{Mathf::Infinity, Mathf::Infinity};
    Vector2 hi{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& c : corners) {
        const Vector3 p = viewRect.InverseTransformPoint(c);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    content = {lo, hi};
    // Content smaller than the view counts as view-sized, placed by its pivot, so it rests at that side.
    const Vector2 excess = view.Size() - content.Size();
    const Vector2 pivot = contentRect->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // The padding splits by pivot and always adds up to the view size. For a view of 0 to 100
        // and content from 40 to 100, the excess is 40: pivot 1 puts it all below, giving 0 to
        // 100, while pivot 0.5 puts 20 on each side.
        const float shift = excess[axis] * pivot[axis];
        content.min[axis] -= shift;
        content.max[axis] += excess[axis] - shift;
    }
}

Vector2 ScrollRect::CalculateOffset(const Box& view, const Box& content, Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const bool scrolls[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        const float lo = content.min[axis] + delta[axis];
        const float hi = content.max[axis] + delta[axis];
        // Each value is the move that would bring an edge back to the view's edge. With a view of
        // 0 to 100 and content from 10 to 210, minOffset is -10: the low edge has come inside and
        // must go back by 10. Content is at least view-sized, so both edges cannot be inside at
        // once.
        const float minOffset = view.min[axis] - lo;
        const float maxOffset = view.max[axis] - hi;
        if (minOffset < -kEpsilon) {
            offset[axis] = minOffset;
        } else if (maxOffset > kEpsilon) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Box view, content;
    UpdateBounds(view, content);
    const float hidden = content.Size().x - view.Size().x;
    // Nothing is hidden, so there is no range to divide by; the answer is an end value, 1 when the
    // content sits left of its resting place.
    if (hidden <= kEpsilon) return view.min.x > content.min.x + kEpsilon ? 1.0f : 0.0f;
    // For a view of 0 to 100 and content from -50 to 250, 200 units are hidden and 50 of them lie
    // to the left, which gives 0.25.
    return (view.min.x - content.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
    Box view, content;
    UpdateBounds(view, content);
    const float hidden = content.Size().y - view.Size().y;
    // The same rule as for the horizontal axis: 1 when fitting content sits below its resting
    // place, else 0.
    if (hidden <= kEpsilon) return view.min.y > content.min.y + kEpsilon ? 1.0f : 0.0f;
    return (view.min.y - content.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    // Each axis notifies on its own, so listeners can run twice, the first time with only x moved.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = Content();
    if (!content) return;
    Box view, bounds;
    UpdateBounds(view, bounds);
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The getters solved for the content's low edge: 0.25 with 200 units hidden and a view
    // starting at 0 wants that edge at -50. Values outside 0 to 1 are not clamped and place the
    // content past an edge.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float moved = wantedMin - bounds.min[axis];
    // Tiny differences are left alone, so writing back a position just read does not nudge the
    // content.
    if (Mathf::Abs(moved) > 0.01f) {
        position[axis] += moved;
        content->SetAnchoredPosition(position);
    }
    // Leftover speed would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
    NotifyIfChanged();
}

Vector2 ScrollRect::ContentPosition() const {
    const RectTransform* content = Content();
    return content ? content->AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its current value, so drag and inertia code can compute both axes
    // freely.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position.x != current.x || position.y != current.y) content->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
    const RectTransform* view = Viewport();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                                            data.pressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Runs ahead of the drag itself, so coasting content halts as soon as it is pressed.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (horizontal_ != vertical_) {
        const Vector2 travel = data.position - data.pressPosition;
        // In a vertical view a travel of (30, 10) counts as across; equal amounts do not, so ties
        // stay with this view.
        const bool across = vertical_ ? Mathf::Abs(travel.x) > Mathf::Abs(travel.y)
                                      : Mathf::Abs(travel.y) > Mathf::Abs(travel.x);
        GameObject* parent = gameObject().Parent();
        // The search starts at the parent, since starting here would find this object again.
        GameObject* above = across && parent ? UiEvents::GetEventHandler<IDragHandler>(parent) : nullptr;
        if (above) {
            // Later drag events must follow the new target, because this view returns without
            // marking itself as dragging. The target is initialised before its drag begins, which
            // in another scroll view clears its speed.
            data.SetPointerDrag(above);
            UiEvents::Execute<IInitializePotentialDragHandler>(
                above, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
            UiEvents::Execute<IBeginDragHandler>(above, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            return;
        }
    }
    if (dragging_ || !Content()) return;  // one finger scrolls at a time
    Vector2 local;
    if (!LocalCursor(data, local)) return;
    // The reference point is where the drag begins, not where the press landed, so the content
    // does not jump by the distance travelled in between.
    pointerStart_ = local;
    contentStart_ = Content()->AnchoredPosition();
    dragging_ = true;
    dragPointer_ = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.pointerId != dragPointer_) return;
    RectTransform* content = Content();
    Vector2 local;
    if (!content || !LocalCursor(data, local)) return;
    // Measured from the start of the drag instead of added up per event, so the edge resistance
    // below depends on the total pull and errors do not build up.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Box view, bounds;
    UpdateBounds(view, bounds);
    // The boxes describe the content where it is now, so the wanted position is passed as a
    // difference from the current one.
    const Vector2 offset = CalculateOffset(view, bounds, position - content->AnchoredPosition());
    // This puts the content exactly on the edge, where a clamped view stops. An elastic view then
    // adds back part of the pull: with a view of 100 and an offset of -100, the content ends about
    // 35 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Past an edge the content follows the finger less and less.
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // Another finger's release must not end the drag in progress.
    if (data.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    // Unscaled time keeps the view moving while game time is slowed or paused.
    const float dt = Time::UnscaledDeltaTime();
    Box view, bounds;
    UpdateBounds(view, bounds);
    const Vector2 offset = CalculateOffset(view, bounds, {});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is the edge itself, and the speed is carried between frames through
                // velocity_, so a fling past the edge slows down and turns back smoothly.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity_, Mathf::Infinity, dt);
                if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // at 0.135 a speed of 1000 falls to 135 after one second, whether in one step or
                // many. Speeds under 1 become 0 so the motion ends.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The boxes still show the content before this step, so the step is passed as the
            // difference and trimmed to stop at the edge.
            position += CalculateOffset(view, bounds, position - content->AnchoredPosition());
        }
        SetContentPosition(position);
    }
    // Needs prevPosition_ from the last notification, so it must come before NotifyIfChanged
    // overwrites it. At 60 frames per second the blend moves a sixth of the way to the new speed,
    // which evens out jitter before release.
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    const RectTransform* content = Content();
    if (!content) return;
    Box view, bounds;
    UpdateBounds(view, bounds);
    const Vector2 position = content->AnchoredPosition();
    const bool changed =
        !hasPrev_ || !(view == prevView_) || !(bounds == prevContent_) || position != prevPosition_;
    // Stored before listeners run, so one that moves the content is compared with this state and
    // does not report the same change again. The first pass after enabling only records and
    // notifies nobody.
    prevView_ = view;
    prevContent_ = bounds;
    prevPosition_ = position;
    const bool first = !hasPrev_;
    hasPrev_ = true;
    if (changed && !first) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnEnable() {
    EventSystem::Current();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = {};
    // The next enable starts with a fresh record, so changes made while disabled are not reported.
    hasPrev_ = false;
}

}  // namespace engine

// Slider value, layout of its fill and handle, and finger dragging.
#include "engine/ui/widgets/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Turns pointer positions and property changes into a limited value, and shows that value through
// the anchors of the fill and handle. Value writes pass through Set, which clamps, compares, lays
// out and then notifies; a drag gets there from OnPointerDown or OnDrag by way of UpdateDrag and
// SetNormalizedValue. Axis and Reversed reduce the four directions to a component index and a
// flip, so layout and dragging share the same arithmetic. The press stores grabOffset_, which
// later drags subtract, so it has to come before OnDrag.
float Slider::ClampValue(float value) const {
    float v = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool sendCallback) {
    const float v = ClampValue(value);
    // The test uses the clamped value: with a range of 0 to 1 and the value at 1, SetValue(5)
    // clamps to 1 and ends here, so dragging past the end does not run the listeners again.
    if (v == value_) return;
    value_ = v;
    // Layout comes before the callback, so listeners find the fill and handle already at the new
    // value.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, normalized));
}

void Slider::SetMinValue(float value) {
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its relative position has moved: 5 in 0 to
    // 10 is 0.5, but 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const {
    return HasOwner() ? fillRect_.Get(gameObject()) : nullptr;
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_.Set(gameObject(), rect);
    UpdateVisuals();
}

RectTransform* Slider::HandleRect() const {
    return HasOwner() ? handleRect_.Get(gameObject()) : nullptr;
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_.Set(gameObject(), rect);
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = FillRect()) {
        Vector2 anchorMin{0.0f, 0.0f};
        Vector2 anchorMax{1.0f, 1.0f};
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled) {
            // The fill amount already shows the value, so the anchors stay at the full 0 to 1;
            // narrowing them too would shrink the fill twice.
            image->SetFillAmount(n);
        } else if (Reversed()) {
            anchorMin[axis] = 1.0f - n;
        } else {
            anchorMax[axis] = n;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = HandleRect()) {
        Vector2 anchorMin{0.0f, 0.0f};
        Vector2 anchorMax{1.0f, 1.0f};
        // Equal anchors pin the handle to one point along the axis, while it still spans the
        // parent across it. At n = 0.25 the point is 0.25, or 0.75 when reversed.
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

RectTransform* Slider::DragArea() const {
    const RectTransform* part = HandleRect();
    if (!part) part = FillRect();
    if (!part) return nullptr;
    // The parent is measured because the anchors are fractions of it, and because the part itself
    // moves or resizes with the value.
    GameObject* parent = part->gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool Slider::LocalInArea(const PointerEventData& data, Vector2& local) const {
    RectTransform* area = DragArea();
    if (!area) return false;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position,
                                                                  data.pressEventCamera(), local)) {
        return false;
    }
    local = local - area->GetRect().position();
    return true;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = DragArea();
    Vector2 local;
    if (!area || !LocalInArea(data, local)) return;
    const int axis = Axis();
    const float size = area->GetRect().size()[axis];
    if (size <= 0.0f) return;
    // With a size of 200, the finger at 150 and a grab offset of 10, t is 0.7; a reversed slider
    // stores 0.3.
    const float t = Mathf::Clamp01((local[axis] - grabOffset_[axis]) / size);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::PressWithoutJump(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Cleared before the early return, so a press that cannot be measured does not leave the
    // previous grab's offset behind.
    grabOffset_ = {};
    RectTransform* area = DragArea();
    Vector2 local;
    if (!MayDrag() || !area || !LocalInArea(data, local)) return;
    // Keep the finger's distance to where the value sits, so the first drag frame does not move it.
    const int axis = Axis();
    const float n = NormalizedValue();
    const float at = (Reversed() ? 1.0f - n : n) * area->GetRect().size()[axis];
    grabOffset_[axis] = local[axis] - at;
}

void Slider::OnPointerDown(PointerEventData& data) {
    const RectTransform* handle = HandleRect();
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position, data.pressEventCamera())) {
        PressWithoutJump(data);
        return;
    }
    Selectable::OnPointerDown(data);
    // A press off the handle keeps no offset, so the value goes straight to the finger.
    grabOffset_ = {};
    if (MayDrag()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (MayDrag()) UpdateDrag(data);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    // Needed even after Set, which skips the layout when the stored value is already within its
    // limits.
    UpdateVisuals();
}

}  // namespace engine

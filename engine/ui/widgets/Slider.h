// A value between min and max set by dragging a handle along a direction; fill and handle rects show it.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other) = default;

    float Value() const { return value_; }
    // Clamped (and rounded with whole numbers); listeners run when the value really changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    // Values snap to integers (half to even).
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    // The fill stretches from the start to the value (a filled image takes the value as fill amount); the
    // handle sits at the value inside its parent, which is the area a drag maps onto.
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    void SetFillRectPath(std::string path) { fillRect_.SetPath(std::move(path)); }
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);
    void SetHandleRectPath(std::string path) { handleRect_.SetPath(std::move(path)); }

    // Listeners get the new value: Add / Remove(token) / Clear.
    Action<float> onValueChanged;

    // A press on the handle grabs it where it is; elsewhere the handle jumps under the finger.
    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

    // Re-lays out the fill and handle for the value.
    void UpdateVisuals();

protected:
    // For overrides of OnPointerDown: presses without moving the handle; drags then move it by the finger's
    // travel.
    void PressWithoutJump(PointerEventData& data);
    // Moves the value to the finger (less the grab offset).
    void UpdateDrag(const PointerEventData& data);
    bool MayDrag() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    int Axis() const;
    bool Reversed() const;
    RectTransform* DragArea() const;
    // The finger in the drag area, from its lower-left corner; false when off the area's plane.
    bool LocalInArea(const PointerEventData& data, Vector2& local) const;

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    WidgetRef<RectTransform> fillRect_;
    WidgetRef<RectTransform> handleRect_;
    Vector2 grabOffset_;
};

}  // namespace engine

// A scroll view: a content rect moved inside a viewport by finger drags, with inertia and elastic edges.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/WidgetRef.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    // Unrestricted: the content goes anywhere. Elastic: it may be pulled past an edge and springs back.
    // Clamped: it stops at the edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    void SetContentPath(std::string path) { content_.SetPath(std::move(path)); }
    // The visible window; this object's rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    void SetViewportPath(std::string path) { viewport_.SetPath(std::move(path)); }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    // Seconds the elastic spring takes to bring the content back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    // With inertia the content keeps moving after a drag, its speed multiplied by the rate every second.
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    // Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // The content's anchored position; axes that do not scroll stay.
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);

    // Runs with the normalised position whenever the content or the view moved or resized.
    Action<Vector2> onValueChanged;

    bool Dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    // A drag mostly across the only scrolling direction goes to the nearest drag handler above instead.
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Box {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Box& o) const { return min == o.min && max == o.max; }
    };
    // The view and content boxes in the viewport's local space (content no smaller than the view).
    void UpdateBounds(Box& view, Box& content) const;
    static void ComputeBounds(const RectTransform& viewRect, const Rect& r, const RectTransform* contentRect,
                              Box& view, Box& content);
    Vector2 CalculateOffset(const Box& view, const Box& content, Vector2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& data, Vector2& local) const;
    void NotifyIfChanged();

    WidgetRef<RectTransform> content_;
    WidgetRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Box prevView_, prevContent_;
    bool hasPrev_ = false;
    // UpdateBounds' last answer and what it was computed from (a copy starts without one).
    struct BoundsCache {
        const RectTransform* view = nullptr;
        const RectTransform* content = nullptr;
        uint64_t layout = 0;
        uint64_t viewVersion = 0;
        uint64_t contentVersion = 0;
        Box viewBox, contentBox;
    };
    mutable BoundsCache bounds_;
};

}  // namespace engine

// Turns each frame's touches into pointer events: UI graphics first (topmost wins), else world colliders.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Graphic;

class EventSystem final : public EngineSystem {
public:
    // Drag threshold in pixels at the reference height; scaled by the screen height.
    static constexpr float kDragThresholdAtReference = 10.0f;
    static constexpr float kReferenceHeight = 720.0f;

    explicit EventSystem(Application& app);
    ~EventSystem() override;
    void RunPhase(FramePhase phase) override;

    // The current application's event system (created on first use).
    static EventSystem& Current();

    // Pixels a pointer must travel from its press before a drag begins.
    float DragThreshold() const;
    // Off: no pointer events at all (touches are ignored, pointers in flight are released quietly).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Off: a touch that hits no UI reaches nothing.
    bool WorldEventsEnabled() const { return worldEvents_; }
    void SetWorldEventsEnabled(bool enabled) { worldEvents_ = enabled; }

    // Everything under the screen point, topmost first: UI graphics by canvas and hierarchy order, then the
    // topmost world collider when no UI blocks.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    RaycastResult Raycast(Vector2 screenPoint) const;
    // True when a UI graphic that takes hits is under the point.
    bool IsPointerOverUI(Vector2 screenPoint) const;

    // The pointer of a finger that is down this frame, or null.
    const PointerEventData* Pointer(int fingerId) const;
    // The object the finger pressed (its press handler), or null.
    GameObject* PressedObject(int fingerId) const;

    // Runs the dispatch for the current touches now (benchmarks); the input phase calls it every frame.
    void Process();

private:
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void Release(PointerEventData& data);
    RaycastResult WorldRaycast(Vector2 screenPoint) const;
    bool Blocked(GameObject* go) const;
    void RaycastInto(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

    // The pointers of the fingers down, by finger id (ordered for determinism); a finger's pointer is taken
    // from the spares and goes back to them, so a press allocates nothing once a few have been made.
    struct PointerSlot {
        int finger = 0;
        std::unique_ptr<PointerEventData> data;
    };
    std::vector<PointerSlot> pointers_;
    std::vector<std::unique_ptr<PointerEventData>> spare_;
    PointerSlot* FindSlot(int finger);
    const PointerSlot* FindSlot(int finger) const;
    PointerEventData& AddPointer(int finger);
    // Takes the finger's pointer out of the list; null when it has none.
    std::unique_ptr<PointerEventData> TakePointer(int finger);
    void Recycle(std::unique_ptr<PointerEventData> data);
    // Buffers kept between frames so steady dispatch allocates nothing.
    std::vector<Touch> touches_;
    mutable std::vector<RaycastResult> hits_;
    std::vector<GameObject*> oldChain_, newChain_;
    bool processing_ = false, entering_ = false;  // a handler re-entering gets buffers of its own
    bool enabled_ = true;
    bool worldEvents_ = true;
};

}  // namespace engine

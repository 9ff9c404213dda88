// What one pointer (a finger) is doing, handed to every pointer handler.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A link to an object that reads empty once it is destroyed or has left the active hierarchy.
class ObjectLink {
public:
    ObjectLink() = default;
    ObjectLink(GameObject* go) : handle_(go), count_(go ? go->DeactivationCount() : 0) {}
    GameObject* Get() const {
        GameObject* go = handle_.Get();
        return go && go->DeactivationCount() == count_ ? go : nullptr;
    }

private:
    Handle<GameObject> handle_;
    uint32_t count_ = 0;
};

// The first thing under a pointer: a UI graphic or a world collider.
struct RaycastResult {
    ObjectLink object;
    Handle<Camera> camera;  // the camera it was seen through (null: overlay canvas)
    Vector3 worldPosition;  // the point on the graphic's plane or on the z = 0 plane
    bool isWorld = false;   // a 2D collider, not UI
    int sortingOrder = 0;
    int depth = 0;

    GameObject* gameObject() const { return object.Get(); }
    bool IsValid() const { return gameObject() != nullptr; }
};

class PointerEventData {
public:
    int pointerId = 0;       // the finger id
    Vector2 position;        // screen pixels now, origin bottom-left
    Vector2 delta;           // since the previous frame
    Vector2 pressPosition;   // where the press happened
    float clickTime = 0.0f;  // unscaled time of the last click
    int clickCount = 0;
    bool dragging = false;          // a drag began (past the threshold) and has not ended
    bool eligibleForClick = false;  // pressed and no drag began since
    bool useDragThreshold = true;   // a potential-drag handler may clear it to drag at once
    bool used = false;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    void Use() { used = true; }

    // The objects involved; empty once destroyed or deactivated.
    GameObject* pointerEnter() const { return enter_.Get(); }
    GameObject* pointerPress() const { return press_.Get(); }
    GameObject* rawPointerPress() const { return rawPress_.Get(); }  // what was hit, handler or not
    GameObject* pointerDrag() const { return drag_.Get(); }
    GameObject* lastPress() const { return lastPress_.Get(); }
    void SetPointerEnter(GameObject* go) { enter_ = go; }
    void SetPointerPress(GameObject* go) {
        if (go != pointerPress()) lastPress_ = press_;
        press_ = go;
    }
    void SetRawPointerPress(GameObject* go) { rawPress_ = go; }
    void SetPointerDrag(GameObject* go) { drag_ = go; }

    Camera* pressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }

private:
    ObjectLink enter_, press_, rawPress_, drag_, lastPress_;
};

}  // namespace engine

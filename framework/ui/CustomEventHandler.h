// Turns the pointer events of its object into optional callbacks.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace QV {

// Forwards each pointer event it receives to the std::function stored for that event. The engine
// calls the handler overrides, which all go through Call, and the owner's code fills the public
// fields at run time. The event is passed by reference, so a callback's changes to it are seen by
// whoever sent the event.
class CustomEventHandler final : public engine::Behaviour,
                                 public engine::IDragHandler,
                                 public engine::IEndDragHandler,
                                 public engine::IPointerClickHandler,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler,
                                 public engine::IPointerEnterHandler,
                                 public engine::IPointerExitHandler {
    ENGINE_COMPONENT(CustomEventHandler)
public:
    using Callback = std::function<void(engine::PointerEventData&)>;

    CustomEventHandler() = default;
    // The callbacks are copied too: one that captured a pointer still refers to the same object
    // when run from the copy.
    CustomEventHandler(const CustomEventHandler& other) = default;

    // Each runs with the event when set; an unset one ignores its event.
    Callback ActionDrag;
    Callback ActionEndDrag;
    Callback ActionPointerClick;
    Callback ActionPointerDown;
    Callback ActionPointerUp;
    Callback ActionPointerEnter;
    Callback ActionPointerExit;

    void OnDrag(engine::PointerEventData& data) override { Call(ActionDrag, data); }
    void OnEndDrag(engine::PointerEventData& data) override { Call(ActionEndDrag, data); }
    void OnPointerClick(engine::PointerEventData& data) override { Call(ActionPointerClick, data); }
    void OnPointerDown(engine::PointerEventData& data) override { Call(ActionPointerDown, data); }
    void OnPointerUp(engine::PointerEventData& data) override { Call(ActionPointerUp, data); }
    void OnPointerEnter(engine::PointerEventData& data) override { Call(ActionPointerEnter, data); }
    void OnPointerExit(engine::PointerEventData& data) override { Call(ActionPointerExit, data); }

private:
    static void Call(const Callback& callback, engine::PointerEventData& data) {
        // Calling an empty std::function would throw std::bad_function_call. The stored function
        // runs in place, not from a copy, so a callback must not replace or clear its own field
        // while it is running.
        if (callback) callback(data);
    }
};

// Registers the prefab name "CustomEventHandler" (no properties: the callbacks are set by code).
void RegisterCustomEventHandlerPrefabTypes();

}  // namespace QV

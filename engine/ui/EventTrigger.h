// Per-object lists of callbacks for pointer events, added and removed at run time; disabled = silent.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    InitializePotentialDrag
};

class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Action<PointerEventData&> callback;
    };

    EventTrigger() = default;
    // Copies start without entries: callbacks capture what they were added for, not the copy.
    EventTrigger(const EventTrigger& other) : Component(other) {}

    // Entries in order; several entries may share a type (all run, in order).
    std::vector<Entry>& Triggers() { return entries_; }
    // Adds a listener to the first entry of the type (making one); the token removes it.
    Action<PointerEventData&>::Token Add(EventTriggerType type, std::function<void(PointerEventData&)> fn);
    bool Remove(EventTriggerType type, Action<PointerEventData&>::Token token);
    // Drops every entry of the type; returns how many.
    int RemoveAll(EventTriggerType type);
    void Clear() { entries_.clear(); }

    void OnEnable() override;  // makes sure an event system runs

    void OnPointerEnter(PointerEventData& data) override { Fire(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override {
        Fire(EventTriggerType::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }

private:
    void Fire(EventTriggerType type, PointerEventData& data);
    std::vector<Entry> entries_;
};

}  // namespace engine

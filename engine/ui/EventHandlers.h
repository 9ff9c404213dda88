// Pointer-handler interfaces a component implements, and the dispatch that finds the one to call.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Called on press on the object that would be dragged, before any drag begins.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

namespace UiEvents {

// Live (active and enabled) components of the object implementing H, in component order.
template <class H>
std::vector<H*> HandlersOn(const GameObject& go) {
    std::vector<H*> out;
    for (const auto& c : go.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    }
    return out;
}

template <class H>
bool CanHandle(const GameObject& go) {
    for (const auto& c : go.Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// The nearest object, self first then ancestors, with a live H handler; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent()) {
        if (CanHandle<H>(*g)) return g;
    }
    return nullptr;
}

// Calls fn on every live H of the object; handlers added or removed by a call are seen by the next event.
template <class H, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    // The handlers are gathered before the first call; a few fit here without the heap.
    constexpr size_t kInline = 8;
    H* inlineHandlers[kInline];
    std::vector<H*> more;
    size_t count = 0;
    for (const auto& c : go->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) {
            if (count < kInline) {
                inlineHandlers[count] = h;
            } else {
                more.push_back(h);
            }
            ++count;
        }
    }
    ObjectLink link(go);
    for (size_t i = 0; i < count; ++i) {
        if (!link.Get()) break;  // a handler destroyed or deactivated the object
        fn(i < kInline ? *inlineHandlers[i] : *more[i - kInline]);
    }
    return count > 0;
}

// Execute on the nearest handler at or above the object; returns the object that handled it, or null.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, std::forward<Fn>(fn));
    return target;
}

}  // namespace UiEvents

}  // namespace engine

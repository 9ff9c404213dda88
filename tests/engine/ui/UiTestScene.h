// Small builders for UI tests: a canvas seen by the UI camera, rect elements, and a handler that logs events.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A root canvas at the game's reference (1280x720, match height), drawn by a fresh UI camera unless overlay.
inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", bool overlay = false, int order = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(engine::Camera::kUILayer);
    // Called for its effect: the object needs its RectTransform before the canvas and scaler are
    // added, and the returned reference is not used.
    engine::RectTransform::Of(*go);
    auto* canvas = go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>();
    // An overlay canvas is given no camera; the other mode needs one to be drawn and hit through.
    if (overlay) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    } else {
        engine::Camera* cam = nullptr;
        // A camera is looked up by object name first, so canvases made in one scene can share it.
        // CreateUI runs only when no such object is found or it has no Camera component.
        if (engine::GameObject* existing = engine::GameObject::Find("UICamera")) {
            cam = existing->GetComponent<engine::Camera>();
        }
        canvas->SetWorldCamera(cam ? cam : engine::Camera::CreateUI());
    }
    canvas->SetSortingOrder(order);
    return canvas;
}

// With equal anchors sizeDelta is the element's size; with spread anchors it is added to the
// anchored span, so -20 across a 400 wide parent gives 380. The object is parented on creation,
// and the returned pointer is good only as long as that object lives.
inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                       engine::Vector2 pivot, engine::Vector2 anchoredPosition,
                                       engine::Vector2 sizeDelta) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(engine::Camera::kUILayer);
    engine::RectTransform& r = engine::RectTransform::Of(*go);
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(sizeDelta);
    r.SetAnchoredPosition(anchoredPosition);
    return &r;
}

// A centred image of the given size at a position from the parent's centre.
inline engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size) {
    // Anchors and pivot all at one half make position the offset between the two centres: size
    // 10x10 at (0, 0) covers -5 to 5 on both axes.
    engine::RectTransform* r =
        MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return r->gameObject().AddComponent<engine::Image>();
}

// Logs every pointer event it gets as "event:object" into a shared list.
class EventLog final : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
    ENGINE_COMPONENT(EventLog)
public:
    // Without a list the component still implements the handlers, but records nothing.
    EventLog() = default;
    // The list belongs to the caller and must outlive this component, since only its address is
    // kept. Several logs may share one list, which then shows the order of events across objects.
    explicit EventLog(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(engine::PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { Add("click", d); }
    void OnPointerEnter(engine::PointerEventData& d) override { Add("enter", d); }
    void OnPointerExit(engine::PointerEventData& d) override { Add("exit", d); }

private:
    // An entry ends in the pointer id, so a press by pointer 0 on Img reads "down:Img#0" and
    // touches by different fingers can be told apart.
    void Add(const char* what, const engine::PointerEventData& d) {
        if (log_)
            log_->push_back(std::string(what) + ":" + gameObject().Name() + "#" +
                            std::to_string(d.pointerId));
    }
    std::vector<std::string>* log_ = nullptr;
};

// Also takes drags (so it is the drag target of what is under it).
class DragLog final : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
    ENGINE_COMPONENT(DragLog)
public:
    DragLog() = default;
    // As in EventLog, the list is borrowed from the caller and has to outlive the component.
    explicit DragLog(std::vector<std::string>* log) : log_(log) {}
    void OnBeginDrag(engine::PointerEventData&) override { Add("begindrag"); }
    void OnDrag(engine::PointerEventData& d) override {
        Add("drag");
        // Summed even when there is no list: deltas (3, 0) and (4, 2) add (7, 2). Nothing here
        // resets it, so a second drag adds to the first.
        total = total + d.delta;
    }
    void OnEndDrag(engine::PointerEventData&) override { Add("enddrag"); }
    engine::Vector2 total;

private:
    // Drag entries carry no pointer id, unlike those of EventLog: a drag on Img reads "drag:Img".
    void Add(const char* what) {
        if (log_) log_->push_back(std::string(what) + ":" + gameObject().Name());
    }
    std::vector<std::string>* log_ = nullptr;
};

}  // namespace uitest

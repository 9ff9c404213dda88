// Pointer dispatch, one pointer per finger in press order. Per frame and finger: raycast, then press or
// release, enter/exit, and the drag (which begins past the threshold and cancels the press and its click).
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Turns the frame's touches into pointer events on game objects. In the Input phase Process first
// releases fingers that are gone, then raycasts per touch and hands the result to ProcessPress,
// ProcessMove and ProcessDrag, which call handlers through UiEvents. A gesture's state (pressed,
// dragged and entered object) lives in one PointerEventData held by the finger's slot in pointers_
// and goes back to spare_ on release. Handlers can re-enter the system, so the shared scratch
// lists are used by the outermost call only and nested calls bring their own.
constexpr float kDoubleClickSeconds = 0.3f;

// Self and ancestors, nearest first.
void Chain(GameObject* go, std::vector<GameObject*>& out) {
    // A null go leaves the list empty, so entering from nothing or leaving to nothing needs no
    // special case in HandleEnterExit.
    out.clear();
    for (GameObject* g = go; g; g = g->Parent()) out.push_back(g);
}

}  // namespace

EventSystem::EventSystem(Application& app) {
    app.RegisterPhase(FramePhase::Input, this);
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() {
    return Application::Current()->GetSystem<EventSystem>();
}

void EventSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Input) Process();
}

float EventSystem::DragThreshold() const {
    // Scales linearly with screen height, so a drag takes the same share of the screen at any
    // resolution: at twice kReferenceHeight the threshold is twice kDragThresholdAtReference.
    return kDragThresholdAtReference * static_cast<float>(Screen::Height()) / kReferenceHeight;
}

// Switching off drops the held pointers without sending up, end-drag or exit. Their data moves to
// spare_ instead of being freed, so a handler that switches the system off still holds a live
// PointerEventData when it returns.
void EventSystem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled_) return;
    for (PointerSlot& slot : pointers_) Recycle(std::move(slot.data));
    pointers_.clear();
}

EventSystem::PointerSlot* EventSystem::FindSlot(int finger) {
    // Casting const away is sound here because this overload runs only on a non-const EventSystem.
    return const_cast<PointerSlot*>(std::as_const(*this).FindSlot(finger));
}

const EventSystem::PointerSlot* EventSystem::FindSlot(int finger) const {
    // Relies on pointers_ being sorted by ascending finger id. With fingers 0 and 2 held, a search
    // for 1 stops at 2, and the id check below turns that into null.
    auto it = std::lower_bound(pointers_.begin(), pointers_.end(), finger,
                               [](const PointerSlot& s, int f) { return s.finger < f; });
    return it != pointers_.end() && it->finger == finger ? &*it : nullptr;
}

// The finger must not have a slot yet, since a second one would be inserted beside it; Process
// takes the old one out first. The returned reference survives later inserts and erases because
// slots own their data through a pointer.
PointerEventData& EventSystem::AddPointer(int finger) {
    std::unique_ptr<PointerEventData> data;
    if (spare_.empty()) {
        data = std::make_unique<PointerEventData>();
    } else {
        data = std::move(spare_.back());
        spare_.pop_back();
        *data = PointerEventData{};
    }
    // Inserting at the lower bound keeps the order that the binary searches depend on.
    auto it = std::lower_bound(pointers_.begin(), pointers_.end(), finger,
                               [](const PointerSlot& s, int f) { return s.finger < f; });
    return *pointers_.insert(it, PointerSlot{finger, std::move(data)})->data;
}

// Removes the slot and hands its data to the caller, or returns null when the finger has none.
std::unique_ptr<PointerEventData> EventSystem::TakePointer(int finger) {
    auto it = std::lower_bound(pointers_.begin(), pointers_.end(), finger,
                               [](const PointerSlot& s, int f) { return s.finger < f; });
    if (it == pointers_.end() || it->finger != finger) return nullptr;
    std::unique_ptr<PointerEventData> data = std::move(it->data);
    pointers_.erase(it);
    return data;
}

void EventSystem::Recycle(std::unique_ptr<PointerEventData> data) {
    // Null is accepted, so the result of TakePointer can be passed straight in.
    if (data) spare_.push_back(std::move(data));
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> out;
    RaycastInto(screenPoint, out);
    return out;
}

// Fills out with the topmost hit first, which lets Raycast simply take the front element.
void EventSystem::RaycastInto(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    out.clear();
    Application* app = Application::Current();
    if (CanvasSystem* canvases = app ? app->FindSystem<CanvasSystem>() : nullptr) {
        const std::vector<CanvasSystem::Batch>& batches = canvases->Batches();
        // Batches and their graphics are stored bottom to top, so both loops run backwards.
        for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
            Camera* cam = b->canvas->RootCanvas().EventCamera();
            // One frozen projection for the whole batch: no game code runs inside this loop.
            if (cam) cam->BeginProjectionBatch();
            // The decrement happens inside the test: three graphics give 2, 1, 0, and an empty
            // batch ends at once without wrapping the unsigned index.
            for (size_t i = b->graphics.size(); i-- > 0;) {
                const Graphic* g = b->graphics[i];
                if (!g || !g->RaycastTarget() || !g->IsActiveAndEnabled() || g->Depth() < 0) continue;
                if (!canvases->GroupState(*b, i).blocksRaycasts) continue;
                if (!g->Raycast(screenPoint, cam)) continue;
                if (!canvases->PassesFilters(*b, i, screenPoint, cam)) continue;
                RaycastResult r;
                r.object = &g->gameObject();
                r.camera = cam;
                r.sortingOrder = b->canvas->SortingOrder();
                r.depth = g->Depth();
                Vector3 world;
                // When the point cannot be projected onto the rectangle the hit still counts; only
                // worldPosition keeps its default.
                if (const RectTransform* rect = g->GetRectTransform();
                    rect && RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, cam,
                                                                                     world)) {
                    r.worldPosition = world;
                }
                out.push_back(r);
            }
            if (cam) cam->EndProjectionBatch();
        }
    }
    // Colliders are tried only when no graphic was hit. A graphic in a non-interactable group is
    // still a hit here, since Blocked is asked later, so it keeps the touch from reaching the
    // world behind it.
    if (out.empty() && worldEvents_) {
        RaycastResult world = WorldRaycast(screenPoint);
        if (world.IsValid()) out.push_back(world);
    }
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
    // hits_ is a buffer reused between calls; the result is returned by value, so the next raycast
    // cannot change it.
    RaycastInto(screenPoint, hits_);
    return hits_.empty() ? RaycastResult{} : hits_.front();
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) const {
    const RaycastResult r = Raycast(screenPoint);
    return r.IsValid() && !r.isWorld;
}

RaycastResult EventSystem::WorldRaycast(Vector2 screenPoint) const {
    RaycastResult result;
    Camera* main = Camera::Main();
    if (!main) return result;
    const Vector3 point = main->ScreenToWorldOnZ0(screenPoint);
    const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({point.x, point.y});
    // Topmost: drawn colliders above undrawn ones, then by sorting layer and order; ties keep the first.
    const Collider2D* best = nullptr;
    std::tuple<int, int, int> bestKey{-1, 0, 0};
    for (const Collider2D* c : hits) {
        const Renderer* r = c->gameObject().GetComponent<Renderer>();
        // Tuples compare left to right: (1, 1, 0) beats (1, 0, 9) because the layer decides before
        // the order, and both beat an undrawn collider's (0, 0, 0).
        const std::tuple<int, int, int> key = r && r->IsActiveAndEnabled()
                                                  ? std::make_tuple(1, r->SortingLayerID(), r->SortingOrder())
                                                  : std::make_tuple(0, 0, 0);
        if (!best || key > bestKey) {
            best = c;
            bestKey = key;
        }
    }
    if (!best) return result;
    result.object = &best->gameObject();
    result.camera = main;
    result.worldPosition = point;
    result.isWorld = true;
    result.sortingOrder = std::get<2>(bestKey);
    return result;
}

// The data goes back to spare_ when the finger is released and may then serve another finger, so
// callers should not keep the pointer beyond the gesture.
const PointerEventData* EventSystem::Pointer(int fingerId) const {
    const PointerSlot* slot = FindSlot(fingerId);
    return slot ? slot->data.get() : nullptr;
}

// Also null once a drag owned by another object has cancelled the press.
GameObject* EventSystem::PressedObject(int fingerId) const {
    const PointerEventData* data = Pointer(fingerId);
    return data ? data->pointerPress() : nullptr;
}

bool EventSystem::Blocked(GameObject* go) const {
    return go && !CanvasGroup::Resolve(*go).interactable;
}

void EventSystem::Process() {
    if (!enabled_) return;
    // A copy: handlers may feed input.
    std::vector<Touch> own;
    // A handler that feeds input can bring control back here while the outer loop still walks
    // touches_; the nested call then fills its own list instead of overwriting that one.
    const bool nested = processing_;
    std::vector<Touch>& touches = nested ? own : touches_;
    touches = Input::Current().Touches();
    processing_ = true;
    // Puts back the value found on entry, so a nested call leaves processing_ true for the outer
    // one, on whichever path the function is left.
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{processing_, nested};
    // Fingers that vanished without an end (multi-touch switched off, input reset) are released where they
    // were.
    for (size_t i = 0; i < pointers_.size();) {
        const int finger = pointers_[i].finger;
        const bool present = std::any_of(touches.begin(), touches.end(),
                                         [&](const Touch& t) { return t.fingerId == finger; });
        if (present) {
            ++i;
            continue;
        }
        // The slot is taken out before handlers run, so a nested Process no longer finds this
        // finger and cannot release it twice. Position and raycast are still those of its last
        // touch.
        std::unique_ptr<PointerEventData> data = TakePointer(finger);
        data->delta = {};
        ProcessPress(*data, false, true);
        Recycle(std::move(data));
    }
    for (const Touch& touch : touches) {
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerSlot* slot = FindSlot(touch.fingerId);
        // An end with no slot belongs to a gesture already finished or dropped, for instance by
        // SetEnabled(false).
        if (!slot && !pressed && released) continue;
        if (slot && pressed) {
            // A new press on a finger still held: finish the old gesture first.
            std::unique_ptr<PointerEventData> old = TakePointer(touch.fingerId);
            ProcessPress(*old, false, true);
            Recycle(std::move(old));
            slot = nullptr;
        }
        // A finger first seen in mid-touch gets a slot too, but without a press: it can enter and
        // exit objects, yet has no press or drag target.
        PointerEventData& data = slot ? *slot->data : AddPointer(touch.fingerId);
        data.pointerId = touch.fingerId;
        data.position = touch.position;
        data.delta = pressed ? Vector2{} : touch.deltaPosition;
        data.used = false;
        // Raycast once per touch, before any handler runs; the press, move and drag steps below
        // work from this result.
        data.pointerCurrentRaycast = Raycast(touch.position);
        if (pressed) data.pressPosition = touch.position;

        if (pressed || released) ProcessPress(data, pressed, released);
        if (!released) {
            if (!pressed) ProcessMove(data);
            // Runs in the press frame as well, so a handler that cleared useDragThreshold during
            // the press starts its drag at once.
            ProcessDrag(data);
        } else {
            // Looks the finger up again because a handler may already have removed its slot;
            // TakePointer then gives null, which Recycle ignores.
            Recycle(TakePointer(touch.fingerId));
        }
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject();
    // A non-interactable graphic counts as nothing under the finger. World hits skip the canvas
    // group check.
    if (over && !data.pointerCurrentRaycast.isWorld && Blocked(over)) over = nullptr;

    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        // Set before OnInitializePotentialDrag is called below, so that handler can turn the
        // threshold off for this gesture.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        HandleEnterExit(data, over);

        GameObject* press = UiEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not presses still becomes the pressed object;
        // otherwise its click test on release could not succeed.
        if (!press) press = UiEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::UnscaledTime();
        if (press && press == data.lastPress() && now - data.clickTime < kDoubleClickSeconds) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.SetPointerPress(press);
        data.SetRawPointerPress(over);

        // Searched separately from the press target, so the two may differ: a button inside a
        // draggable list takes the press while the list becomes the drag target.
        GameObject* drag = UiEvents::GetEventHandler<IDragHandler>(over);
        data.SetPointerDrag(drag);
        if (drag) {
            UiEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }

    if (released) {
        GameObject* press = data.pointerPress();
        // The up goes to the object that was pressed, even when the finger has since moved off it.
        UiEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = UiEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to find the same object that took the press, and no drag to
        // have begun in between.
        if (press && press == clickHandler && data.eligibleForClick) {
            UiEvents::Execute<IPointerClickHandler>(press,
                                                    [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        if (GameObject* drag = data.pointerDrag(); drag && data.dragging) {
            UiEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        // Cleared only after the up, click and end-drag calls, so those handlers can still read
        // the gesture's state.
        data.eligibleForClick = false;
        data.dragging = false;
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
        data.SetPointerDrag(nullptr);
        // Moving to null sends exit to the entered object and its ancestors, since the finger no
        // longer hovers anywhere.
        HandleEnterExit(data, nullptr);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject();
    if (over && !data.pointerCurrentRaycast.isWorld && Blocked(over)) over = nullptr;
    HandleEnterExit(data, over);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag();
    if (!drag) return;
    if (!data.dragging) {
        const float threshold = DragThreshold();
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100
        // against 100 and counts as past.
        const bool past = !data.useDragThreshold ||
                          (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
        if (!past) return;
        UiEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after OnBeginDrag, so that handler still sees dragging as false. From here on the
        // release sends an end-drag and no click.
        data.dragging = true;
        data.eligibleForClick = false;
        if (!data.pointerDrag()) return;  // the handler took its object away
    }
    // A drag owned by something else than the pressed object cancels the press.
    if (GameObject* press = data.pointerPress(); press && press != data.pointerDrag()) {
        UiEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    // A finger held still during a drag sends no OnDrag.
    if (data.IsPointerMoving()) {
        UiEvents::Execute<IDragHandler>(data.pointerDrag(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter();
    if (old == newEnter) return;
    std::vector<GameObject*> ownOld, ownNew;
    // An enter or exit handler may cause another enter/exit pass; the nested one uses its own
    // lists so the chains being walked here stay intact.
    const bool nested = entering_;
    std::vector<GameObject*>& oldChain = nested ? ownOld : oldChain_;
    std::vector<GameObject*>& newChain = nested ? ownNew : newChain_;
    Chain(old, oldChain);
    Chain(newEnter, newChain);
    entering_ = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{entering_, nested};
    // Objects in both chains stay entered.
    auto inChain = [](const std::vector<GameObject*>& chain, GameObject* go) {
        return std::find(chain.begin(), chain.end(), go) != chain.end();
    };
    // Stored before any handler runs, so a nested pass starts from the new object and does not
    // repeat this change.
    data.SetPointerEnter(newEnter);
    for (GameObject* go : oldChain) {
        // Everything above the first shared ancestor is shared too, so the walk can stop. Moving
        // from A to its sibling B under P exits A and enters B, while P hears nothing.
        if (inChain(newChain, go)) break;
        UiEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Enters run nearest first as well, so a child is told before its parent.
    for (GameObject* go : newChain) {
        if (inChain(oldChain, go)) break;
        UiEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

// Ends the gesture with the raycast already stored in data; the finger's slot is left in place.
void EventSystem::Release(PointerEventData& data) {
    ProcessPress(data, false, true);
}

}  // namespace engine

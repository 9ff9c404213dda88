// Event trigger entries: listeners run in entry order; a snapshot keeps removals during a call safe.
#include "engine/ui/EventTrigger.h"

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Action<PointerEventData&>::Token EventTrigger::Add(EventTriggerType type,
                                                   std::function<void(PointerEventData&)> fn) {
    for (Entry& e : entries_) {
        if (e.eventID == type) return e.callback.Add(std::move(fn));
    }
    entries_.push_back({type, {}});
    return entries_.back().callback.Add(std::move(fn));
}

bool EventTrigger::Remove(EventTriggerType type, Action<PointerEventData&>::Token token) {
    for (Entry& e : entries_) {
        if (e.eventID == type && e.callback.Remove(token)) return true;
    }
    return false;
}

int EventTrigger::RemoveAll(EventTriggerType type) {
    return static_cast<int>(std::erase_if(entries_, [type](const Entry& e) { return e.eventID == type; }));
}

void EventTrigger::OnEnable() {
    if (Application* app = Application::Current()) app->GetSystem<EventSystem>();
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    // Callbacks may add or drop entries: copy the matching actions first.
    std::vector<Action<PointerEventData&>> matching;
    for (const Entry& e : entries_) {
        if (e.eventID == type) matching.push_back(e.callback);
    }
    for (Action<PointerEventData&>& action : matching) action.Invoke(data);
}

}  // namespace engine

// Timer handle and facade: thin forwards to the current application's TimerManager.
#include "engine/timer/Timer.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/TimerManager.h"

namespace engine {

// Passes each handle call to the manager that issued the handle, and gives a fixed answer when
// there is none: done, not fired, not cancelled, zero times. TimerOwner stores ids and a
// deactivation count at registration instead of a pointer, and Alive compares them with the
// present state. The Timers facade starts from the current application and logs an error without
// one, except Count, which quietly returns 0.
TimerOwner::TimerOwner(const GameObject* object) {
    if (!object) return;
    bound = true;
    target = object->Id();
    this->object = object->Id();
    deactivations = object->DeactivationCount();
}

TimerOwner::TimerOwner(const Component* component) {
    if (!component) return;
    // Set before the HasOwner check, so a component without an object does not pass for an unbound
    // owner, which would always be alive.
    bound = true;
    target = component->Id();
    if (component->HasOwner()) {
        object = component->gameObject().Id();
        deactivations = component->gameObject().DeactivationCount();
    } else {
        Log::Error("Timer owner: the component is not on an object; the timer ends at once.");
    }
}

bool TimerOwner::Alive() const {
    if (!bound) return true;
    // For a component, target and object differ: the component can be destroyed while its object
    // lives on, so both ids must still resolve.
    if (!Object::Resolve(target)) return false;
    const auto* go = static_cast<const GameObject*>(Object::Resolve(object));
    // Comparing counts also catches a deactivation that was undone: registered at count 3,
    // switched off and on again gives 4, and the timer still ends.
    return go && go->DeactivationCount() == deactivations;
}

void Timer::Cancel() const {
    if (TimerManager* m = TimerManager::Of(*this)) m->Cancel(*this);
}
void Timer::Pause() const {
    if (TimerManager* m = TimerManager::Of(*this)) m->SetPaused(*this, true);
}
void Timer::Resume() const {
    if (TimerManager* m = TimerManager::Of(*this)) m->SetPaused(*this, false);
}
bool Timer::IsDone() const {
    TimerManager* m = TimerManager::Of(*this);
    return !m || m->IsDone(*this);
}
bool Timer::HasFired() const {
    TimerManager* m = TimerManager::Of(*this);
    return m && m->HasFired(*this);
}
bool Timer::IsCancelled() const {
    TimerManager* m = TimerManager::Of(*this);
    return m && m->IsCancelled(*this);
}
bool Timer::IsPaused() const {
    TimerManager* m = TimerManager::Of(*this);
    return m && m->IsPaused(*this);
}
bool Timer::IsOwnerDestroyed() const {
    TimerManager* m = TimerManager::Of(*this);
    return m && m->IsOwnerDestroyed(*this);
}
float Timer::GetTimeElapsed() const {
    TimerManager* m = TimerManager::Of(*this);
    return m ? m->Elapsed(*this) : 0.0f;
}
float Timer::GetTimeRemaining() const {
    TimerManager* m = TimerManager::Of(*this);
    // Both terms concern the current period: 2 s into a 5 s period leaves 3. A fired one-shot
    // leaves 0, since its elapsed time is reported as its duration.
    return m ? m->Duration(*this) - m->Elapsed(*this) : 0.0f;
}
float Timer::Duration() const {
    TimerManager* m = TimerManager::Of(*this);
    return m ? m->Duration(*this) : 0.0f;
}

namespace {
TimerManager* Manager(const char* what) {
    Application* app = Application::Current();
    if (!app) {
        Log::Error(std::string("Timers::") + what + " needs a running application.");
        return nullptr;
    }
    return &app->GetSystem<TimerManager>();
}
}  // namespace

Timer Timers::Register(float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate,
                       bool looped, bool useRealTime, TimerOwner owner, TimerScope scope) {
    TimerManager* m = Manager("Register");
    // Without an application the callbacks are dropped and never run; the empty handle returned
    // reads as done.
    if (!m) return {};
    return m->Register(duration, std::move(onComplete), std::move(onUpdate), looped, useRealTime, owner,
                       scope);
}

void Timers::CancelAll(TimerScope scope) {
    if (TimerManager* m = Manager("CancelAll")) m->CancelAll(scope);
}
void Timers::PauseAll(TimerScope scope) {
    if (TimerManager* m = Manager("PauseAll")) m->PauseAll(scope);
}
void Timers::ResumeAll(TimerScope scope) {
    if (TimerManager* m = Manager("ResumeAll")) m->ResumeAll(scope);
}
size_t Timers::Count() {
    Application* app = Application::Current();
    TimerManager* m = app ? app->FindSystem<TimerManager>() : nullptr;
    return m ? m->Count() : 0;
}

}  // namespace engine

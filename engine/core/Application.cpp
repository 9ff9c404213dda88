// Frame order: input, fixed steps, frame hooks, routines, tweens, timers, animation, late hooks, render,
// end-of-frame routines, destroys. See DESIGN.md "The frame".
#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
// Runs behaviours and systems through a frame while their own hooks may change the scene. New
// behaviours wait in a side list until an admitting loop merges them by execution order and runs
// pending starts; systems run between those loops through the phase lists they registered in.
// Removing a behaviour nulls its slot and queued destroys wait for a flush, so a running loop
// keeps valid indices.
Application* g_current = nullptr;
}

std::string ApplicationInfo::PlatformFolder() const {
    switch (platform) {
        case PlatformKind::Android: return "Android";
        case PlatformKind::IPhone: return "IOS";
        case PlatformKind::Desktop: return "Windows64";
    }
    return "Windows64";
}

Application::Application() : input_(std::make_unique<Input>()) {
    previous_ = g_current;
    // Set before the scene manager is built, so code reached from its constructor already finds
    // this application through Current().
    g_current = this;
    scenes_ = std::make_unique<SceneManager>();
}

Application::~Application() {
    // Cleared first, so hooks that run during teardown see IsPlaying() as false. Scenes go before
    // systems because dying objects may still use a system.
    playing_ = false;
    scenes_->DestroyAllNow();
    scenes_.reset();
    while (!systems_.empty()) {
        EngineSystem* system = systems_.back().system.get();
        // The phase lists and the slot hold raw pointers, so both are cleared before pop_back
        // destroys the system.
        UnregisterSystem(system);
        slots_[systems_.back().slot] = nullptr;
        systems_.pop_back();
    }
    g_current = previous_;
}

Application* Application::Current() { return g_current; }

size_t Application::NextSystemSlot() {
    // One counter serves all applications, so a system type has the same slot index in each of
    // them.
    static std::atomic<size_t> next{0};
    return next++;
}

void Application::RegisterPhase(FramePhase phase, EngineSystem* system) {
    phases_[static_cast<int>(phase)].push_back(system);
}

void Application::UnregisterSystem(EngineSystem* system) {
    for (auto& list : phases_) list.erase(std::remove(list.begin(), list.end(), system), list.end());
}

void Application::RunPhase(FramePhase phase) {
    auto& list = phases_[static_cast<int>(phase)];
    // The size is read again on each pass, so a system that registers for this phase while it runs
    // is still reached.
    for (size_t i = 0; i < list.size(); ++i) list[i]->RunPhase(phase);
}

void Application::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->serial_ = nextSerial_++;
    newBehaviours_.push_back(behaviour);
}

void Application::UnregisterBehaviour(Behaviour* behaviour) {
    // Nulls the slot instead of erasing it, because a hook loop may be walking this list by index;
    // CompactBehaviours removes the gap later.
    for (auto& b : behaviours_) {
        if (b == behaviour) {
            b = nullptr;
            behavioursDirty_ = true;
        }
    }
    std::erase(newBehaviours_, behaviour);
    for (auto& b : startQueue_) {
        if (b == behaviour) b = nullptr;
    }
}

void Application::QueueStart(Behaviour* behaviour) {
    // Together the two flags keep a behaviour from being queued twice or started again.
    if (behaviour->started_ || behaviour->queuedForStart_) return;
    behaviour->queuedForStart_ = true;
    startQueue_.push_back(behaviour);
}

size_t Application::BehaviourCount() const {
    size_t n = newBehaviours_.size();
    for (const Behaviour* b : behaviours_) n += b != nullptr;
    return n;
}

void Application::MergeNewBehaviours() {
    if (newBehaviours_.empty()) return;
    for (Behaviour* b : newBehaviours_) {
        int order = b->ExecutionOrder();
        // upper_bound inserts after equal orders, which keeps creation order among them: with
        // orders 0, 0, 10, a new 0 goes to index 2.
        auto pos = std::upper_bound(behaviours_.begin(), behaviours_.end(), order,
                                    [](int o, const Behaviour* other) { return other && o < other->ExecutionOrder(); });
        // Null slots break the ordering predicate; compact first when there are any.
        behaviours_.insert(pos, b);
    }
    newBehaviours_.clear();
}

void Application::CompactBehaviours() {
    if (!behavioursDirty_) return;
    std::erase(behaviours_, nullptr);
    behavioursDirty_ = false;
}

void Application::RunStarts() {
    // Starts may create behaviours that want a start too: index loop over a growing list.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        // Cleared before the active test, so a behaviour that is inactive now leaves the queue and
        // can be queued again later.
        b->queuedForStart_ = false;
        if (b->started_ || !b->IsActiveAndEnabled()) continue;
        // Set before the call, so a QueueStart made from inside Start returns at once.
        b->started_ = true;
        b->Start();
    }
    startQueue_.clear();
}

template <class Fn>
void Application::ForEachLiveBehaviour(Fn&& fn, bool admitNew) {
    // Only an outermost loop may compact, merge and start, since a nested one would shift the
    // indices of the loop around it. Compacting comes first because the merge searches a list
    // without gaps.
    if (iterating_ == 0 && admitNew) {
        CompactBehaviours();
        MergeNewBehaviours();
        RunStarts();
    }
    ++iterating_;
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // Tested right before each call, because an earlier hook in the same loop may have removed
        // or disabled this behaviour.
        if (b && b->started_ && b->IsActiveAndEnabled()) fn(*b);
    }
    --iterating_;
}

void Application::Tick(float dt) {
    // Hooks below must find this application through Current() even if another one was current;
    // the earlier value is put back at the end.
    Application* outer = g_current;
    g_current = this;
    // The first frame's measured delta includes start-up time: it reports one fixed step instead.
    if (dt <= 0.0f || firstFrame_) dt = clock_.fixedDeltaTime;
    firstFrame_ = false;

    clock_.frameCount++;
    clock_.unscaledDeltaTime = dt;
    // With a timeScale of 0 no step time builds up, while Update and LateUpdate still run.
    clock_.deltaTime = dt * clock_.timeScale;
    clock_.unscaledTime += dt;
    clock_.realtimeSinceStartup += dt;
    clock_.time += clock_.deltaTime;

    // 1. Input.
    input_->BeginFrame();
    RunPhase(FramePhase::Input);

    // 2. Fixed steps from scaled time, capped so a slow frame slows the game instead of bursting.
    clock_.stepAccumulator += static_cast<double>(clock_.deltaTime);
    const double step = clock_.fixedDeltaTime;
    int steps = 0;
    // The small tolerance lets a sum that rounding left just under a step count as a whole one.
    // With a step of 0.02, a frame of 0.05 runs two steps, if the cap allows, and carries 0.01
    // over.
    while (clock_.stepAccumulator + 1e-7 >= step && steps < clock_.maxStepsPerFrame) {
        clock_.stepAccumulator -= step;
        ++steps;
        clock_.inFixedStep = true;
        clock_.fixedTime += clock_.fixedDeltaTime;
        ForEachLiveBehaviour([](Behaviour& b) { b.FixedUpdate(); }, true);
        RunPhase(FramePhase::PhysicsStep);
        RunPhase(FramePhase::PhysicsContacts);
        RunPhase(FramePhase::StepRoutines);
        clock_.inFixedStep = false;
    }
    // At the cap, a backlog of more than one step is dropped; kept, it would make the following
    // frames run extra steps to catch up.
    if (steps == clock_.maxStepsPerFrame && clock_.stepAccumulator > step) clock_.stepAccumulator = 0.0;
    // The tolerance above can take slightly more than was stored, leaving a tiny negative rest.
    if (clock_.stepAccumulator < 0.0) clock_.stepAccumulator = 0.0;

    // 3. Frame hooks (the framework root runs first through its execution order).
    ForEachLiveBehaviour([](Behaviour& b) { b.Update(); }, true);

    // 4. Routines, tweens, timers, animation.
    RunPhase(FramePhase::FrameRoutines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Timers);
    RunPhase(FramePhase::Animation);

    // 5. Late hooks.
    // Behaviours created from here on join next frame.
    ForEachLiveBehaviour([](Behaviour& b) { b.LateUpdate(); }, false);
    RunPhase(FramePhase::Late);

    // 6. Render.
    RunPhase(FramePhase::Render);

    // 7. End of frame.
    RunPhase(FramePhase::EndOfFrame);
    FlushDestroys();
    scenes_->CollectUnloaded();
    g_current = outer ? outer : this;
}

void Application::SetPaused(bool paused) {
    paused_ = paused;
    // Admits nobody: behaviours that are still waiting to join, not yet started or inactive miss
    // this call.
    ForEachLiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); }, false);
    onPause.Invoke(paused);
}

void Application::Quit() {
    if (quitRequested_) return;
    // Set before the hooks run, so a hook that calls Quit again does not start a second round.
    quitRequested_ = true;
    ForEachLiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); }, false);
    onQuit.Invoke();
}

// Stores the id, not the pointer: an object queued twice or already gone by the flush resolves to
// null and is skipped.
void Application::QueueDestroy(GameObject* object) { destroyObjects_.push_back(object->Id()); }
void Application::QueueDestroy(Component* component) { destroyComponents_.push_back(component->Id()); }

void Application::FlushDestroys() {
    // Destroy hooks may destroy more: loop until both queues are empty.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        std::vector<ObjectId> components;
        // Swapping empties the member queue first, so destroys queued by a hook land there for the
        // next pass and leave the vector being walked alone.
        components.swap(destroyComponents_);
        for (ObjectId id : components) {
            if (Object* c = Object::Resolve(id)) GameObject::DestroyComponentNow(static_cast<Component*>(c));
        }
        std::vector<ObjectId> objects;
        objects.swap(destroyObjects_);
        for (ObjectId id : objects) {
            if (Object* o = Object::Resolve(id)) GameObject::DestroyNow(static_cast<GameObject*>(o));
        }
    }
}

}  // namespace engine

// The engine loop: one Tick(dt) advances one frame in a fixed order of phases.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class SceneManager;
class Input;

// Phases of a frame, in the order they run. Systems register for the phases they need.
enum class FramePhase {
    Input,           // touches become this frame's touches and are routed (UI first, then world)
    PhysicsStep,     // per fixed step, after the behaviours' step hooks
    PhysicsContacts, // per fixed step, buffered contact and trigger callbacks
    StepRoutines,    // per fixed step, routines waiting for the step
    FrameRoutines,   // after frame hooks: routines waiting for a frame or for seconds
    Tweens,          // tweens and delayed calls
    Timers,
    Animation,       // clip and animator players
    Late,            // after late hooks: constraints
    Render,          // visibility and render
    EndOfFrame,      // routines waiting for the end of the frame
    Count
};

// A service owned by the application that runs at one or more phases.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void RunPhase(FramePhase phase) = 0;
};

enum class PlatformKind { Android, IPhone, Desktop };

struct ApplicationInfo {
    std::string productName = "partygames";
    std::string version = "1.0.0";
    PlatformKind platform = PlatformKind::Desktop;
    // Folder name of the platform's resources.
    std::string PlatformFolder() const;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application being ticked (the last one constructed and still alive).
    static Application* Current();

    // Advances one frame by dt seconds of real time.
    void Tick(float dt);

    Clock& GetClock() { return clock_; }
    SceneManager& Scenes() { return *scenes_; }
    Input& GetInput() { return *input_; }
    ApplicationInfo& Info() { return info_; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Delivers the application pause to every live behaviour and to the pause listeners.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    Action<bool> onPause;
    // Runs the quit hooks once; the host loop stops after this frame.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    Action<> onQuit;
    bool IsPlaying() const { return playing_; }

    // A system created on first use; systems are destroyed after every object, newest first.
    template <class T>
    T& GetSystem() {
        if (T* found = FindSystem<T>()) return *found;
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        const size_t slot = SystemSlot<T>();
        if (slots_.size() <= slot) slots_.resize(slot + 1, nullptr);
        slots_[slot] = &ref;
        systems_.push_back({slot, std::move(system)});
        return ref;
    }
    template <class T>
    T* FindSystem() {
        // A slot per system type: found by index, not by comparing type names.
        const size_t slot = SystemSlot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    void RegisterPhase(FramePhase phase, EngineSystem* system);
    void UnregisterSystem(EngineSystem* system);

    // Object lifecycle plumbing used by GameObject and Component.
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Runs pending destroys now (end of frame, and teardown).
    void FlushDestroys();
    size_t BehaviourCount() const;

private:
    void RunPhase(FramePhase phase);
    void MergeNewBehaviours();
    void RunStarts();
    void CompactBehaviours();
    template <class Fn>
    void ForEachLiveBehaviour(Fn&& fn, bool admitNew);

    struct SystemEntry {
        size_t slot;
        std::unique_ptr<EngineSystem> system;
    };
    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }

    Clock clock_;
    ApplicationInfo info_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<SystemEntry> systems_;
    std::vector<EngineSystem*> slots_;  // by system slot; null when not created
    std::vector<EngineSystem*> phases_[static_cast<int>(FramePhase::Count)];

    std::vector<Behaviour*> behaviours_;     // sorted by (execution order, creation); null = removed
    std::vector<Behaviour*> newBehaviours_;  // joined at the next phase boundary
    std::vector<Behaviour*> startQueue_;
    std::vector<ObjectId> destroyObjects_;
    std::vector<ObjectId> destroyComponents_;
    int iterating_ = 0;  // nested behaviour loops must not reshuffle the list
    uint64_t nextSerial_ = 1;
    bool behavioursDirty_ = false;

    Application* previous_ = nullptr;
    int targetFrameRate_ = 60;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool playing_ = true;
    bool firstFrame_ = true;
};

}  // namespace engine

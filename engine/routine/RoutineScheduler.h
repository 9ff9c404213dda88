// The routine service: resumes routines at the step, frame and end-of-frame phases, in start order, and ends
// them with their behaviour's object. Routines is the facade over the current application's scheduler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler final : public EngineSystem {
public:
    explicit RoutineScheduler(Application& app);
    ~RoutineScheduler() override;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void RunPhase(FramePhase phase) override;

    // Runs the routine up to its first wait; refused (with a warning, the routine destroyed unrun) when the
    // behaviour's object is not active in the hierarchy.
    RoutineHandle Start(Behaviour& owner, Routine routine, std::string_view name);
    bool Stop(const RoutineHandle& handle);
    // Stops the owner's routines started with this name; returns how many.
    int Stop(const Behaviour& owner, std::string_view name);
    int StopAll(const Behaviour& owner);
    bool IsRunning(const RoutineHandle& handle) const;
    // Routines started and not yet ended.
    size_t Count() const { return live_; }

    static RoutineScheduler* Of(const RoutineHandle& handle);

    // Called by the waits and the promise from inside a running routine.
    void Suspend(Routine::Handle current, WaitKind kind, float seconds,
                 const std::function<bool()>* predicate);
    void Fail(uint32_t slot, std::exception_ptr error);

private:
    struct Record {
        Routine::Handle root;
        Routine::Handle current;  // innermost suspended routine (a nested one while it runs)
        ObjectId owner;
        uint32_t deactivations = 0;
        uint32_t generation = 0;
        std::string name;
        const std::function<bool()>* predicate = nullptr;
        double elapsed = 0.0;
        float seconds = 0.0f;
        int sinceFrame = 0;  // frame the wait began in
        int dueFrame = 0;
        uint64_t dueStep = 0;
        WaitKind kind = WaitKind::NextFrame;
        bool live = false;
        bool running = false;
        bool suspended = false;  // a known wait was registered by the last resume
        bool failed = false;
    };

    bool OwnerAlive(const Record& record) const;
    void Resume(uint32_t index);
    void Kill(uint32_t index);
    // Ends the record's wait, keeping the per-phase waiting counts true.
    void ClearWait(Record& record);
    // Destroys the coroutine frame; last, since its destructors may start or stop routines.
    static void DestroyFrame(Record& record);
    void FramePass();
    void StepPass();
    void EndOfFramePass();
    // Resumes each due routine waiting for a fixed step or the end of frame; ends those whose owner went.
    void ResumeWaiting(WaitKind kind);
    void Collect();
    uint32_t TakeSlot();

    Application& app_;
    uint32_t serial_;
    std::deque<Record> records_;   // stable addresses while routines start others
    std::vector<uint32_t> order_;  // records in start order; dead ones leave at the next collection
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    size_t waitingStep_ = 0;
    size_t waitingEnd_ = 0;
    uint64_t steps_ = 0;      // step-routine phases run so far
    int endOfFrameDone_ = 0;  // last frame whose end-of-frame phase began
    bool dirty_ = false;
    bool tearingDown_ = false;
};

// The current application's routines.
class Routines {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine, std::string_view name = {});
    static bool Stop(const RoutineHandle& handle);
    static int Stop(const Behaviour& owner, std::string_view name);
    static int StopAll(const Behaviour& owner);
    static size_t Count();
};

}  // namespace engine

// One owner for everything a match starts: tweens, timers, delayed calls on game and real time, routines
// and pooled entities. Stop, Again, Exit and shutdown end them all, so nothing fires into the next match.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace QV::Main {

class SpawnPool;

// Which clock a delayed call counts: game time stops in a pause, real time does not.
enum class MatchTime : int { Game, Real };

class MatchScope {
public:
    // Keeps what the match started elsewhere; End kills, cancels or stops it.
    engine::Tween Keep(engine::Tween tween);
    engine::Timer Keep(engine::Timer timer);
    engine::RoutineHandle Keep(engine::RoutineHandle routine);
    // The pool's live entities are hidden at End. The pool must outlive the scope or be let go.
    void Keep(SpawnPool& pool);
    void LetGo(SpawnPool& pool);

    // Calls back once after delay seconds. Bound to an object, it dies when the object is hidden or
    // destroyed.
    engine::Tween After(float delay, std::function<void()> callback, MatchTime time = MatchTime::Game,
                        engine::GameObject* boundTo = nullptr);
    // Calls back every period seconds until the match ends (or the bound object goes).
    engine::Timer Every(float period, std::function<void()> callback, MatchTime time = MatchTime::Game,
                        const engine::GameObject* boundTo = nullptr);
    // Starts a routine on owner and keeps it.
    engine::RoutineHandle Start(engine::Behaviour& owner, engine::Routine routine);

    // Holds the tweens and timers kept, real-time ones too (a pause of the game's time holds only the
    // rest); what is kept while held starts held. Routines follow game time.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }

    // Ends everything kept and starts a new generation; callbacks of an ended match never run.
    void End();
    // Counts a match's generation up on each End (a callback may check it is still its own).
    std::uint32_t Generation() const { return generation_; }
    // Tweens, timers and routines still alive, and the pools' live entities.
    int LiveCount();

private:
    std::function<void()> Guarded(std::function<void()> callback) const;
    void Prune();

    std::vector<engine::Tween> tweens_;
    std::vector<engine::Timer> timers_;
    std::vector<engine::RoutineHandle> routines_;
    std::vector<SpawnPool*> pools_;
    std::uint32_t generation_ = 1;
    bool paused_ = false;
    // Each match's generation, shared with its callbacks so a stale one sees the change.
    std::shared_ptr<std::uint32_t> current_ = std::make_shared<std::uint32_t>(1);
};

}  // namespace QV::Main

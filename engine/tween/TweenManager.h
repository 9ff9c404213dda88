// The service that owns and advances every tween and sequence, once per frame at the tween phase.
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenManager final : public EngineSystem {
  public:
    explicit TweenManager(Application& app);
    ~TweenManager() override;
    void RunPhase(FramePhase phase) override;

    // The current application's manager. Get creates it (null, logged, without an application); Find never
    // creates.
    static TweenManager* Get();
    static TweenManager* Find();

    // A new tween (or sequence) that advances from the next frame.
    TweenId Create(std::unique_ptr<TweenPlugin> plugin, double duration, bool sequence = false);
    // The same over a plugin of type P built in the record's own storage: no allocation in a reused slot.
    template <class P, class... Args>
    TweenId Emplace(double duration, Args&&... args) {
        const TweenId id = Create(nullptr, duration);
        records_[id.index].plugin.Emplace<P>(std::forward<Args>(args)...);
        return id;
    }
    // Emplace on the current application's manager, guarded by target (optional); empty without one.
    template <class P, class... Args>
    static Tween CreateTween(const Object* target, double duration, Args&&... args) {
        TweenManager* m = Get();
        if (!m) return Tween{};
        Tween tween{m->Emplace<P>(duration, std::forward<Args>(args)...)};
        if (target) tween.SetTarget(target);
        return tween;
    }
    // The live record, or null once killed.
    TweenRecord* Lookup(TweenId id);

    void Kill(TweenId id, bool complete);
    void Complete(TweenId id);
    void Restart(TweenId id);
    void Goto(TweenId id, double time, bool andPlay);

    // Sequence building (only before the sequence starts); false with a logged error otherwise.
    bool Insert(TweenId sequence, double at, TweenId child);
    bool InsertCallback(TweenId sequence, double at, std::function<void()> callback, bool first);
    bool Prepend(TweenId sequence, double interval);

    // Kills of top-level tweens by key; each returns how many were killed.
    int KillTarget(ObjectId target, bool complete);
    int KillId(int64_t id, bool complete);
    int KillAll(bool complete);
    int KillScope(TweenScope scope, bool complete);
    // Top-level tweens and sequences (children count with their sequence).
    int ActiveCount() const;
    int PlayingCount() const;

  private:
    using Member = TweenRecord::Callback TweenRecord::*;

    void Advance(TweenId id, TweenRecord* r, double dt);
    bool Forward(TweenId id, double dt);
    // record is id's live record.
    bool Render(TweenId id, TweenRecord& record);
    void Drive(TweenId sequence, double to);
    void Rewind(TweenId id);
    void RewindChildren(TweenId sequence);
    void SetChildTime(TweenId id, double time);
    void Dispose(TweenId id, bool silent);
    void Fire(TweenId id, Member member);
    void FireItem(const std::function<void()>& callback);
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    void FreeKilled();
    bool LinkAlive(const TweenRecord& r) const;

    Application& app_;
    std::deque<TweenRecord> records_;  // a deque keeps references stable while callbacks create tweens
    std::vector<uint32_t> order_;      // creation order of live slots: the update order
    std::vector<uint32_t> free_;
    int callbackDepth_ = 0;
    int silent_ = 0;      // > 0: callbacks are suppressed (rewinds, Goto)
    int noAutoKill_ = 0;  // > 0: completion keeps the tween (Goto)
    bool killedPending_ = false;
};

}  // namespace engine

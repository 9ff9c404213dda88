// Track-based playback of skeleton animations: set, queue, clear, and start/complete/end events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

class SkeletonData;

// One animation placed on a track. Keep the shared pointer, not a capture of it inside its own callbacks.
class TrackEntry {
public:
    int TrackIndex() const { return trackIndex_; }
    const std::string& AnimationName() const { return animation_; }
    float Duration() const { return duration_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds since the entry started, growing across loops.
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float time) { trackTime_ = time; }
    // Time within the animation (wrapped when looping, held at the end otherwise).
    float AnimationTime() const;
    // For a queued entry: the previous entry's track time at which this one starts.
    float Delay() const { return delay_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    bool Started() const { return started_; }
    // True once a non-looping entry reached its end, or a looping one finished a loop.
    bool IsComplete() const { return completions_ > 0; }
    int CompleteCount() const { return completions_; }
    // The entry queued after this one, if any.
    std::shared_ptr<TrackEntry> Next() const { return next_.lock(); }

    Action<TrackEntry&> onStart;
    Action<TrackEntry&> onComplete;  // every loop end, or the one end of a non-looping entry
    Action<TrackEntry&> onEnd;       // replaced, cleared or followed by the next entry

private:
    friend class AnimationState;
    int trackIndex_ = 0;
    std::string animation_;
    float duration_ = 0.0f;
    bool loop_ = false;
    float trackTime_ = 0.0f;
    float delay_ = 0.0f;
    float timeScale_ = 1.0f;
    bool started_ = false;
    bool ended_ = false;
    int completions_ = 0;
    std::weak_ptr<TrackEntry> next_;
};

// Events fire from Update only (never inside the call that caused them): entry listeners first, then the
// state's. An entry starts at the first Update after it becomes current, at track time 0 (or the overflow
// past its delay).
class AnimationState {
public:
    static constexpr int kMaxTracks = 32;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }

    // Replaces the track's current entry and drops its queue; null (logged) for an unknown animation or
    // track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // Queues after the track's last entry. delay <= 0 starts it when the previous ends (a looping one: at the
    // end of its current loop), plus the delay. On an empty track it becomes current after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances every track by delta × time scale and fires the events that came due.
    void Update(float delta);

    Action<TrackEntry&> onStart;
    Action<TrackEntry&> onComplete;
    Action<TrackEntry&> onEnd;

private:
    enum class EventType { Start, Complete, End };
    struct Pending {
        EventType type;
        std::shared_ptr<TrackEntry> entry;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        float startDelay = 0.0f;  // an entry added to an empty track waits this long
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view animation, bool loop);
    Track* TrackAt(int track, bool create);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void AdvanceTrack(Track& track, float delta);
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    float timeScale_ = 1.0f;
    bool draining_ = false;
};

}  // namespace engine

// Track playback: entry start, loop completions, queued hand-over with the overflow time, buffered events.
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Frame sums of 1/60 drift by a few ulps: an end this close counts as reached.
constexpr float kSlack = 1e-4f;
// Bounds the completions one looping entry can report per update: a 0.01 s animation advanced by
// 10 s crosses about 1000 loop ends but adds 256.
constexpr int kMaxCompletionsPerUpdate = 256;
}  // namespace

float TrackEntry::AnimationTime() const {
    // Keeps a zero duration away from fmod, which would return NaN.
    if (duration_ <= 0.0f) return 0.0f;
    if (loop_) {
        // Agrees with the completions: a loop end reached within the slack has wrapped.
        const float local = std::fmod(std::max(trackTime_, 0.0f), duration_);
        // With a duration of 1 and a track time of 1.99995, the remainder 0.99995 is within the
        // slack of the end, so the result is 0, matching the completion AdvanceTrack has already
        // counted.
        return duration_ - local <= kSlack ? 0.0f : local;
    }
    return std::clamp(trackTime_, 0.0f, duration_);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Drops entries and buffered events without raising End. Called from a handler, it also finishes
// the running drain, because the loop there re-reads the emptied list's size.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    tracks_.clear();
    pending_.clear();
}

// Checks everything before a track is touched, so a failed set or add leaves playback as it was.
// Name and duration are copied, so an entry a caller still holds does not depend on the data
// staying loaded.
std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("Skeleton animation: track " + std::to_string(track) + " is out of range");
        return nullptr;
    }
    const SkeletonAnimationInfo* info = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!info) {
        std::string message = "Skeleton animation: no animation '";
        message += animation;
        message += "' in '";
        message += data_ ? data_->Name() : std::string("<no skeleton data>");
        message += "'; ignored";
        Log::Error(message);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex_ = track;
    entry->animation_ = info->name;
    entry->duration_ = info->duration;
    entry->loop_ = loop;
    return entry;
}

// Using track 5 first creates empty tracks 0 to 5. Growth may move the tracks, so a returned
// pointer is good only until the next resize.
AnimationState::Track* AnimationState::TrackAt(int track, bool create) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    if (static_cast<size_t>(track) >= tracks_.size()) {
        if (!create) return nullptr;
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    return &tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    auto entry = MakeEntry(track, animation, loop);
    if (!entry) return nullptr;
    // MakeEntry has already range-checked the index, so this cannot be null.
    Track& t = *TrackAt(track, true);
    if (t.current) EndEntry(t.current);
    t.queue.clear();  // never-started entries leave without events
    t.current = entry;
    t.startDelay = 0.0f;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop,
                                                         float delay) {
    auto entry = MakeEntry(track, animation, loop);
    if (!entry) return nullptr;
    Track& t = *TrackAt(track, true);
    const std::shared_ptr<TrackEntry>& last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        t.current = entry;
        t.startDelay = std::max(delay, 0.0f);
        entry->delay_ = t.startDelay;
        return entry;
    }
    // The delay becomes a point on the previous entry's track time. For a 2 s loop at track time
    // 3, a delay of 0 gives 2 * (1 + 1) = 4, and -0.5 gives 3.5. A non-looping entry already held
    // past its end, say at 2.5 of 2, gives 2.5, so the new one follows at the next advance.
    if (delay <= 0.0f) {
        const float d = last->duration_;
        if (d > 0.0f) {
            delay += last->loop_ ? d * (1.0f + std::floor((last->trackTime_ + kSlack) / d))
                                 : std::max(d, last->trackTime_);
        } else {
            delay += last->trackTime_;
        }
    }
    entry->delay_ = delay;
    // Must come before the push: last may refer into the queue, and push_back can reallocate it.
    last->next_ = entry;
    t.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    if (t->current) EndEntry(t->current);
    t->current.reset();
    t->queue.clear();
    t->startDelay = 0.0f;
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::Update(float delta) {
    delta *= timeScale_;
    Drain();  // ends caused by calls since the last update
    // Advancing only buffers events, so no handler can run and resize the tracks while one is held
    // by reference.
    for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(tracks_[i], delta);
    Drain();
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    // An entry that never raised Start raises no End, and the flag limits it to one End.
    if (!entry->started_ || entry->ended_) return;
    entry->ended_ = true;
    pending_.push_back({EventType::End, entry});
}

void AnimationState::AdvanceTrack(Track& track, float delta) {
    std::shared_ptr<TrackEntry> cur = track.current;
    if (!cur) return;
    const float d = cur->duration_;
    // The starting update consumes no time: the entry stays at track time 0 and first advances on
    // the next update.
    if (!cur->started_) {
        if (track.startDelay > 0.0f) {
            track.startDelay -= delta * cur->timeScale_;
            if (track.startDelay > kSlack) return;
            track.startDelay = 0.0f;
        }
        cur->started_ = true;
        pending_.push_back({EventType::Start, cur});
        // A zero-length entry completes as it starts; if looping, it then completes again on each
        // later update.
        if (d <= 0.0f) {
            ++cur->completions_;
            pending_.push_back({EventType::Complete, cur});
        }
        return;
    }

    const float before = cur->trackTime_;
    cur->trackTime_ += delta * cur->timeScale_;
    const float after = cur->trackTime_;
    if (d > 0.0f) {
        if (cur->loop_) {
            // Going from 0.9 to 2.1 with a duration of 1 gives floors 0 and 2, so two completions.
            // Slack goes on both sides so that an end counted early at 0.99995 is not counted
            // again next time.
            const float loopsBefore = std::floor((before + kSlack) / d);
            const float loopsAfter = std::floor((after + kSlack) / d);
            const int n = std::min(static_cast<int>(loopsAfter - loopsBefore), kMaxCompletionsPerUpdate);
            for (int i = 0; i < n; ++i) {
                ++cur->completions_;
                pending_.push_back({EventType::Complete, cur});
            }
        } else if (cur->completions_ == 0 && after + kSlack >= d) {
            cur->completions_ = 1;
            pending_.push_back({EventType::Complete, cur});
        }
    } else if (cur->loop_) {
        ++cur->completions_;
        pending_.push_back({EventType::Complete, cur});
    }

    // One long step can pass through several entries. At track time 1.3, a next entry with delay
    // 1.0 starts at 0.3; if the one after it has delay 0.2, that starts at 0.1.
    while (!track.queue.empty()) {
        std::shared_ptr<TrackEntry> next = track.queue.front();
        if (cur->trackTime_ + kSlack < next->delay_) break;
        track.queue.erase(track.queue.begin());
        // The slack can let the hand-over happen just before the delay, hence the clamp to 0.
        const float overflow = std::max(cur->trackTime_ - next->delay_, 0.0f);
        EndEntry(cur);
        track.current = next;
        next->started_ = true;
        next->trackTime_ = overflow;
        pending_.push_back({EventType::Start, next});
        cur = next;
    }
}

void AnimationState::Drain() {
    // An Update made inside a handler returns here, and the outer loop delivers what it buffered.
    if (draining_) return;
    draining_ = true;
    // Handlers may set or clear animations: their events join this same drain.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Copied because a handler may grow or clear the list; the copy also keeps the entry alive
        // through its callbacks.
        Pending p = pending_[i];
        TrackEntry& e = *p.entry;
        switch (p.type) {
            case EventType::Start:
                e.onStart.Invoke(e);
                onStart.Invoke(e);
                break;
            case EventType::Complete:
                e.onComplete.Invoke(e);
                onComplete.Invoke(e);
                break;
            case EventType::End:
                e.onEnd.Invoke(e);
                onEnd.Invoke(e);
                break;
        }
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace engine
